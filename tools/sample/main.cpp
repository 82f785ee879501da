// firetrain-sample: makes a consistent sample department.
#include <iostream>

#include "tools/sample/run.h"

int main(int argc, char** argv) { return ft::sampler::RunSample(argc, argv, std::cout, std::cerr); }
