#pragma once
// A program that writes the department's files only at one step (the title
// selection's control record) holds them for writing for that step alone:
// a reader that is in keeps the step out, with a message that names it.
#include <string>

#include "form/session.h"

namespace ft {

class WritingHold {
 public:
  // Holds the department for writing, where the run holds it at all.
  explicit WritingHold(Session& session);
  // Back to reading.
  ~WritingHold();
  WritingHold(const WritingHold&) = delete;
  WritingHold& operator=(const WritingHold&) = delete;

  // Whether a reader keeps the writing out; Readers() names them.
  bool Refused() const { return refused_; }
  const std::string& Readers() const { return readers_; }

 private:
  Session& session_;
  bool refused_ = false;
  bool held_ = false;
  std::string readers_;
};

}  // namespace ft
