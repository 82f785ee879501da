#pragma once
// The command line of a tool, on CLI11, as every tool lays it out: --help
// gives the usage as it is, what the tool does, the options and the exit
// statuses; --version the tool's name and version; an option refused is
// told on one line, escaped, with the usage behind it.
#include <optional>
#include <ostream>
#include <string>

#if __has_include(<CLI/CLI.hpp>)
#include <CLI/CLI.hpp>
#else
#error "CLI11 not found: install the Debian package libcli11-dev"
#endif

#include "toolkit/exit_now.h"

namespace ft {

// The words of a tool's help. A tool whose usage lists its options itself
// has no description: its help is then the usage alone.
struct ToolText {
  const char* name;         // "firetrain-export"
  const char* usage;        // "usage: firetrain-export ...\n", told after a refusal too
  const char* description;  // what the tool does, or nullptr
  const char* footer;       // the exit statuses, or nullptr
};

// Gives the app the tool's help layout, its footer and --version. The
// tool then adds its own options.
void SetUpTool(CLI::App& app, const ToolText& text);

// Parses the command line; std::nullopt when the tool's work goes on.
std::optional<ExitNow> ParseToolCommandLine(CLI::App& app, const ToolText& text, int argc,
                                            const char* const* argv, std::ostream& out,
                                            std::ostream& err);

// An option refused after the parse: "<tool>: <why>" escaped, and the
// usage; the exit status 2.
ExitNow Refuse(const ToolText& text, std::ostream& err, const std::string& why);

}  // namespace ft
