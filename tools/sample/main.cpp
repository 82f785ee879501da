// firetrain-sample: makes a consistent sample department.
#include <cstdio>

int main() {
  std::puts("firetrain-sample: not built yet");
  return 0;
}
