#include "app/dispatcher.h"

#include <optional>

#include "app/registry.h"
#include "console/scripted_console.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "outside/recsort/recsort.h"
#include "records/leftovers.h"
#include "records/replacements.h"
#include "storage/department_lock.h"
#include "storage/fault.h"
#include "storage/replace.h"

namespace ft {

namespace {

// A fault that ends the run is shown on the message line until a key is
// pressed, so that the user reads it before the screen is gone; the run's
// closing line repeats it on standard error. line is fitted to the row
// already, its request for a key included.
void ShowFault(Session& session, std::string line) {
  line.resize(ScreenColumns, ' ');
  WriteAt(session.console, 24, 1, line);
  try {
    session.console.ReadKey();
  } catch (const KeysRanOut&) {
    // A script that has no key left ends here all the same.
  }
}

// Where a program waited: the screen by its identifier, or, on a screen
// without one, the prompt it showed.
std::string WaitingPlace(const std::string& screen, const std::string& prompt) {
  if (!screen.empty()) return "on screen " + screen;
  if (!prompt.empty()) return "at \"" + prompt + "\"";
  return "on a blank screen";
}

// Whatever program starts, a replacement of data files that a killed run
// left half done is completed before anything reads them. A journal that
// is not the system's own is never obeyed: it is told once, on the message
// line and at the end of the run. False when a journal was refused.
bool CompleteJournal(Session& session, RunResult& result, bool& journalTold) {
  try {
    CompleteInterruptedReplacement(session.dir, SystemReplacements());
    return true;
  } catch (const JournalRefused& e) {
    if (!journalTold) {
      journalTold = true;
      result.notices.push_back(e.what());
      ShowFault(session, FitMessage(e.what(), " - PRESS ANY KEY"));
      ClearForHandOver(session.console);
    }
    return false;
  }
}

// Holds the department for the program about to start: for writing where
// it writes, for reading (readers let in) where it does not. False where a
// reader keeps a program that writes out: the user is told, naming the
// reader, and the program is not started.
bool HoldFor(Session& session, const std::string& name, RunResult& result) {
  if (session.department == nullptr || !session.department->Held()) return true;
  const bool writes = WritesDepartment(name);
  try {
    session.department->Hold(writes ? DepartmentAccess::Writing : DepartmentAccess::Reading);
    return true;
  } catch (const FolderInUse& e) {
    const std::string readers = HoldersNamed(e.Holders());
    result.notices.push_back(name + " was not started: the department is read by " + readers);
    ShowFault(session, FitMessage(name + " NOT STARTED - READ BY " + readers, " - PRESS ANY KEY"));
    ClearForHandOver(session.console);
    return false;
  }
}

// The first program of a run, once the journal is done with: what stopped
// runs left beside the files goes (not while a refused journal may still
// name them), and a sort that a stopped run had asked for is done again
// before anything else, the chain of programs going on from it as it would
// have.
std::string FirstProgram(Session& session, bool journalObeyed, std::string asked) {
  if (!journalObeyed) return asked;
  RemoveStoppedRunLeftovers(session.dir);
  if (SortToResume(session.dir)) return "RECSORT";
  return asked;
}

}  // namespace

namespace {

// What lasts across the programs of one run.
struct RunState {
  RunResult result;
  bool journalTold = false;
  bool starting = true;
};

// Whether the start of a run may write: held for writing, or held not at
// all; where a reader is in, what the start completes and removes waits
// for a later start, and nothing is said.
bool StartMayWrite(Session& session) {
  if (session.department == nullptr || !session.department->Held()) return true;
  try {
    session.department->Hold(DepartmentAccess::Writing);
    return true;
  } catch (const FolderInUse&) {
    return false;
  }
}

// Ends the printing of a run that stops, a fault of the printer then being
// told no more.
void EndPrinting(Session& session) {
  try {
    session.printer.EndRun();
  } catch (const Fault&) {
  }
}

// The result of a program that stopped the run with a fault.
void Stopped(Session& session, RunResult& result, const std::string& name, const Fault& e) {
  result.exitStatus = 1;
  result.message = name + " stopped: " + e.what();
  const auto* fileFault = dynamic_cast<const FileFault*>(&e);
  if (fileFault != nullptr && fileFault->DataUnchanged()) {
    result.message += "; the data files are unchanged";
  }
  EndPrinting(session);
  ShowFault(session, FaultLine(name, e));
}

// Runs the program name (or, at the start of the run, the one the start
// leads to) and returns the program it hands over to; std::nullopt when
// the run ends here, with the result told in state.
std::optional<std::string> RunOne(Session& session, RunState& state, std::string name) {
  RunResult& result = state.result;
  try {
    if (state.starting) {
      state.starting = false;
      const bool obeyed =
          StartMayWrite(session) && CompleteJournal(session, result, state.journalTold);
      name = FirstProgram(session, obeyed, std::move(name));
    } else {
      CompleteJournal(session, result, state.journalTold);
    }
    if (!HoldFor(session, name, result)) {
      // Back to the menu the user came from.
      return std::string(MenuOf(name));
    }
    result.started.push_back(name);
    session.printer.BeginRun(name);
    const HandOver next = FindProgram(name)(session);
    session.printer.EndRun();
    return next.program;
  } catch (const KeysRanOut& e) {
    result.exitStatus = 3;
    result.message = "the scripted keys ran out while " + name + " waited for a key " +
                     WaitingPlace(e.Screen(), e.Prompt());
  } catch (const RunAbandoned& e) {
    result.exitStatus = 1;
    result.message = name + " " + e.what();
  } catch (const Fault& e) {
    Stopped(session, result, name, e);
    return std::nullopt;
  }
  EndPrinting(session);
  return std::nullopt;
}

}  // namespace

RunResult RunPrograms(Session& session, std::string first) {
  RunState state;
  session.mainMenu = first == EndOfRunProgram;
  std::string name = std::move(first);
  while (!name.empty()) {
    if (FindProgram(name) == nullptr) {
      state.result.exitStatus = 1;
      state.result.message = "\"" + name + "\" is not a program of the system; nothing was started";
      break;
    }
    const std::optional<std::string> next = RunOne(session, state, std::move(name));
    if (!next) break;
    // The program's files were closed as it returned; the next one starts
    // on a cleared screen.
    ClearForHandOver(session.console);
    name = *next;
  }
  return state.result;
}

}  // namespace ft
