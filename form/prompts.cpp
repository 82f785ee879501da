#include "form/prompts.h"

#include "form/entry.h"
#include "form/layout.h"

namespace ft {

namespace {

// Marks where a shortened message was cut.
constexpr std::string_view Ellipsis = "...";

// Every word that is a path in folders ("/data/dept/PRINTER.TXT") as
// ".../" and its last name; the other words as they are.
std::string ShortenPaths(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    // An opening mark before the path stays: "(/data/A)" becomes "(.../A)".
    const std::size_t opening = word.find_first_not_of("(\"'[");
    if (opening != std::string_view::npos && opening > 0) {
      out += word.substr(0, opening);
      word.remove_prefix(opening);
    }
    const std::size_t slash = word.rfind('/');
    // Only where the folders take more room than ".../".
    if (slash != std::string_view::npos && slash > Ellipsis.size() && slash + 1 < word.size()) {
      out += std::string(Ellipsis) + "/" + std::string(word.substr(slash + 1));
    } else {
      out += word;
    }
    if (end == text.size()) break;
    out += ' ';
    start = end + 1;
  }
  return out;
}

}  // namespace

std::string FitMessage(std::string_view text, std::string_view tail) {
  const auto width = static_cast<std::size_t>(ScreenColumns);
  if (text.size() + tail.size() <= width) return std::string(text) + std::string(tail);
  if (tail.size() + Ellipsis.size() >= width) return std::string(tail.substr(0, width));
  // First a path is shown by its last name, ".../PRINTER.TXT".
  const std::string shorter = ShortenPaths(text);
  if (shorter.size() + tail.size() <= width) return shorter + std::string(tail);
  // Then the text ends after its last whole word that leaves room for the
  // mark and the tail.
  const std::size_t room = width - tail.size() - Ellipsis.size();
  std::size_t end = 0;
  for (std::size_t i = 1; i <= room && i < shorter.size(); ++i) {
    if (shorter[i] == ' ' && shorter[i - 1] != ' ') end = i;
  }
  if (end == 0) return shorter.substr(0, room) + std::string(Ellipsis) + std::string(tail);
  // A separator left at the end goes: "NOT PRINTED..." rather than "NOT PRINTED -...".
  while (end > 1 && std::string_view(" -:;,").find(shorter[end - 1]) != std::string_view::npos) {
    --end;
  }
  return shorter.substr(0, end) + std::string(Ellipsis) + std::string(tail);
}

std::string PrinterFaultMessage(std::string_view head, const PrinterFault& fault) {
  const std::string text = std::string(head) + fault.what();
  const std::string& kept = fault.KeptFile();
  if (kept.empty()) return FitMessage(text);
  // The cause is what the user needs to act on: the kept file's name gives
  // way first, to its number ("...-001.TXT"), then to a shorter wording,
  // before the cause is cut.
  const std::size_t dash = kept.rfind('-');
  const std::string number =
      dash == std::string::npos ? kept : std::string(Ellipsis) + kept.substr(dash);
  const std::string tails[] = {" - KEPT IN " + kept, " - KEPT IN " + number, " - KEPT " + number};
  const auto width = static_cast<std::size_t>(ScreenColumns);
  for (const std::string& candidate : {text, ShortenPaths(text)}) {
    for (const std::string& tail : tails) {
      if (candidate.size() + tail.size() <= width) return candidate + tail;
    }
  }
  return FitMessage(text, tails[2]);
}

std::string FaultLine(std::string_view program, const Fault& fault) {
  constexpr std::string_view Tail = " - PRESS ANY KEY";
  const auto* fileFault = dynamic_cast<const FileFault*>(&fault);
  if (fileFault != nullptr && fileFault->DiskFull() && !fileFault->File().empty()) {
    const std::string unchanged = fileFault->DataUnchanged() ? " - DATA FILES UNCHANGED" : "";
    return FitMessage("DISK FULL - " + fileFault->File() + " NOT WRITTEN",
                      unchanged + std::string(Tail));
  }
  return FitMessage(std::string(program) + " stopped: " + fault.what(), Tail);
}

void ShowMessage(Form& form, std::string_view text) {
  WriteAt(form.console, 24, 1, FitMessage(text));
}

std::string AskYesNo(Form& form, int row, int column) {
  // Function keys, Enter alone, lower case and Backspace all ask again.
  // Backspace in the answer has stepped CurrentField back meanwhile, so once
  // the answer is given the field loop takes up the field before it.
  for (;;) {
    std::string previous;
    std::string answer = EnterText(form, row, column, 1, previous);
    if (answer == "Y" || answer == "N") return answer;
  }
}

void ShowWaitNotice(Form& form) {
  form.console.Clear();
  form.console.PlaceCursor(1, 1, Cursor::Hidden);
  WriteAt(form.console, 12, 36, "PLEASE WAIT");
  // Shown at once: the work that follows reads no key for a while.
  form.console.Refresh();
}

}  // namespace ft
