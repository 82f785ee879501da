// The key-script parser of --keys: any bytes give keys or the one refusal
// (std::invalid_argument) whose message is printable and short; every key is
// one the console can deliver; plain typed text is its own keys; and keys
// written back as a script, in the names the parser takes, parse to the same
// keys, which a ScriptedConsole then delivers in order.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "console/latin1.h"
#include "console/scripted_console.h"
#include "fuzz/support/fuzz_support.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

// The keys with a name of their own (the others are typed, or CTRL-A..Z).
constexpr std::pair<const char*, int> Named[] = {
    {"F1", KeyF1},         {"F2", KeyF2},     {"F3", KeyF3},       {"F4", KeyF4},
    {"F5", KeyF5},         {"F6", KeyF6},     {"F7", KeyF7},       {"F8", KeyF8},
    {"F9", KeyF9},         {"F10", KeyF10},   {"ENTER", KeyEnter}, {"BS", KeyBackspace},
    {"ESC", KeyEscape},    {"UP", KeyUp},     {"DOWN", KeyDown},   {"LEFT", KeyLeft},
    {"RIGHT", KeyRight},   {"HOME", KeyHome}, {"END", KeyEnd},     {"PGUP", KeyPageUp},
    {"PGDN", KeyPageDown},
};

// The keys as a script: a brace as "{{}", a key with a name by its name, the
// other control characters as CTRL-A..Z where they have one, the other
// characters as typed, and a character outside ASCII as one such character.
std::string Script(const std::vector<int>& keys) {
  std::string script;
  for (int key : keys) {
    if (key == '{') {
      script += "{{}";
      continue;
    }
    bool named = false;
    for (const auto& [name, code] : Named) {
      if (code == key) {
        script += std::string("{") + name + "}";
        named = true;
        break;
      }
    }
    if (named) continue;
    if (key >= 1 && key <= 26) {
      script += std::string("{CTRL-") + static_cast<char>('A' + key - 1) + "}";
    } else if (key == KeyOutsideLatin1) {
      script += "\xE2\x82\xAC";
    } else if (key == KeyOther) {
      script += "\xC2\x85";  // a C1 control, which no field takes
    } else if (key >= 0xA0 && key <= 0xFF) {
      script += Latin1ToUtf8(static_cast<unsigned char>(key));
    } else if (key >= 0 && key < 0x80) {
      script.push_back(static_cast<char>(key));
    } else {
      Fail("the key script gave key " + std::to_string(key) + ", which no script can hold");
    }
  }
  return script;
}

bool Deliverable(int key) {
  return (key >= 0 && key < 0x80) || (key >= KeyUp && key <= KeyPageDown) || key == KeyOther ||
         (key >= 0xA0 && key <= 0xFF) || key == KeyOutsideLatin1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  std::vector<int> keys;
  try {
    keys = ParseKeyScript(text);
  } catch (const std::invalid_argument& refused) {
    const std::string message = refused.what();
    for (char c : message) Check(c >= ' ' && c <= '~', "a refusal's message is printable");
    Check(message.size() < 100, "a refusal's message is short");
    return 0;
  }
  Check(keys.size() <= text.size(), "no more keys than characters");
  for (int key : keys) Check(Deliverable(key), "every key is one the console can deliver");

  bool typed = true;  // printable characters only, no brace
  for (char c : text) typed = typed && c >= ' ' && c <= '~' && c != '{';
  if (typed) {
    Check(keys.size() == text.size(), "typed text gives a key for each character");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      Check(keys[i] == static_cast<unsigned char>(text[i]), "typed text is its own keys");
    }
  }

  const std::string script = Script(keys);
  std::vector<int> again;
  try {
    again = ParseKeyScript(script);
  } catch (const std::invalid_argument& refused) {
    Fail("the keys written back as \"" + Printable(script) + "\" are refused: " + refused.what());
  }
  if (again != keys) Fail("the keys written back as \"" + Printable(script) + "\" parse to others");
  Check(Script(again) == script, "keys written back are written back the same way again");

  ScriptedConsole console;
  console.AddKeys(script);
  Check(console.KeysLeft() == keys.size(), "the console queues every key");
  // A character the files cannot hold is refused by the console, never delivered.
  for (int key : keys) {
    if (key != KeyOutsideLatin1)
      Check(console.ReadKey() == key, "the console delivers the keys in order");
  }
  try {
    console.ReadKey();
    Fail("the console delivers a key the script does not hold");
  } catch (const KeysRanOut&) {
  }
  return 0;
}
