#pragma once
// A scripted console that keeps the screen of every pause: the apology of
// a diskette read, the message a program shows before its hand-over. A
// script does not wait for a pause, so a test sees those screens only here.
#include <chrono>
#include <string>
#include <vector>

#include "console/scripted_console.h"
#include "tests/support/screen.h"

namespace ft::test {

class PausingConsole : public ScriptedConsole {
 public:
  struct Paused {
    std::chrono::milliseconds duration;
    std::string screen;
  };
  void Pause(std::chrono::milliseconds duration) override {
    if (duration.count() > 0) pauses.push_back({duration, ScreenText()});
  }
  std::vector<Paused> pauses;
  // The screen of the last pause (before the last hand-over); empty when
  // there was no pause.
  std::string LastPause() const { return pauses.empty() ? "" : pauses.back().screen; }
  // Its message line, without trailing blanks.
  std::string LastMessage() const { return MessageLine(LastPause()); }
};

}  // namespace ft::test
