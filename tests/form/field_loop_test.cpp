#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "form/form.h"

namespace ft {
namespace {

TEST(FieldLoop, StepsBackAndLeavesOnF1) {
  ScriptedConsole console;
  Form form(console);
  std::vector<int> visited;
  // Field 3 steps back once (to 2), then field 3 again ends with F1.
  int calls = 0;
  const LoopEnd end = RunFieldLoop(form, 5, [&](int field) {
    visited.push_back(field);
    form.EntryStatus = 0;
    if (field == 3 && calls++ == 0) {
      form.EntryStatus = StatusBackspace;
      StepBack(form);
    } else if (field == 3) {
      form.EntryStatus = StatusF1;
    }
  });
  EXPECT_EQ(end, LoopEnd::F1);
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 2, 3}));
}

}  // namespace
}  // namespace ft
