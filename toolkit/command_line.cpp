/*
 * Turns a tool's words into CLI11's help and version output, and CLI11's parse exceptions into an
 * exit status. SetUpTool has to run before ParseToolCommandLine, because the parse relies on the
 * formatter, footer and version flag it sets on the app. Help and version go to out with status 0;
 * a refusal goes through Refuse to err with status 2.
 */
#include "toolkit/command_line.h"

#include <memory>
#include <string>

#include "records/shown_text.h"

namespace ft {

namespace {

// The usage line says the interface as it is, then what the program does.
class HelpFormatter : public CLI::Formatter {
 public:
  explicit HelpFormatter(const ToolText& text) : text_(text) {}

  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override {
    // Returning here also leaves out the footer, even when one was set.
    if (text_.description == nullptr) return text_.usage;
    return CLI::Formatter::make_help(app, std::move(name), mode);
  }
  std::string make_description(const CLI::App*) const override { return ""; }
  std::string make_usage(const CLI::App*, std::string) const override {
    return std::string(text_.usage) + "\n" + text_.description + "\n";
  }

 private:
  // The copy holds only pointers, so the strings must live as long as the formatter.
  ToolText text_;
};

}  // namespace

void SetUpTool(CLI::App& app, const ToolText& text) {
  app.set_version_flag("--version", std::string(text.name) + " " + FT_VERSION,
                       "Print the version and exit");
  app.formatter(std::make_shared<HelpFormatter>(text));
  if (text.footer != nullptr) app.footer(text.footer);
}

std::optional<ExitNow> ParseToolCommandLine(CLI::App& app, const ToolText& text, int argc,
                                            const char* const* argv, std::ostream& out,
                                            std::ostream& err) {
  // CallForHelp and CallForVersion derive from ParseError, so their handlers must stand first, or
  // --help would end as a refusal.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return ExitNow{0};
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    return ExitNow{0};
  } catch (const CLI::ParseError& e) {
    // The error quotes the command line, which may hold anything.
    return Refuse(text, err, e.what());
  }
  return std::nullopt;
}

ExitNow Refuse(const ToolText& text, std::ostream& err, const std::string& why) {
  err << text.name << ": " << Escaped(why) << "\n" << text.usage;
  return ExitNow{2};
}

}  // namespace ft
