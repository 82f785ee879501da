// The step loop the diskette programs share.
#include "diskette/steps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ft {
namespace {

enum class Step { Drive, Date, Copy, End };

TEST(Steps, EachStepLeadsToTheNextUntilOneHandsOver) {
  std::string walked;
  const auto mark = [&](char step, NextStep<Step> next) {
    walked += step;
    return next;
  };
  int dates = 0;
  const std::vector<StepHandler<Step>> steps{
      {Step::Drive, [&] { return mark('D', Step::Date); }},
      // The date goes back to the drive the first time.
      {Step::Date, [&] { return mark('T', ++dates == 1 ? Step::Drive : Step::Copy); }},
      {Step::Copy, [&] { return mark('C', Step::End); }},
      {Step::End, [&] { return mark('E', HandOver{"UTILMENU"}); }},
  };
  EXPECT_EQ(RunSteps(Step::Drive, steps).program, "UTILMENU");
  EXPECT_EQ(walked, "DTDTCE");

  // A run may start at any step, and any step may hand over.
  walked.clear();
  const std::vector<StepHandler<Step>> resumed{
      {Step::Copy, [&] { return mark('C', HandOver{"RECSORT"}); }},
      {Step::End, [&] { return mark('E', HandOver{"UTILMENU"}); }},
  };
  EXPECT_EQ(RunSteps(Step::Copy, resumed).program, "RECSORT");
  EXPECT_EQ(walked, "C");
}

TEST(Steps, AStepWithoutAHandlerIsAFaultOfTheProgram) {
  const std::vector<StepHandler<Step>> steps{{Step::Drive, [] { return Step::Copy; }}};
  EXPECT_THROW(RunSteps(Step::Drive, steps), std::logic_error);
}

}  // namespace
}  // namespace ft
