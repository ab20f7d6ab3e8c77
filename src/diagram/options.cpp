// The options through CLI11, which gives --help its layout and every usage
// error its message; kiris-diagram only maps the values.
#include "diagram/options.h"

#include <CLI/CLI.hpp>
#include <map>

namespace kiris::diagram {

namespace {

// KIRIS_VERSION must expand to a string literal, because it is joined to the literal before it at
// compile time.
constexpr const char* version_text = "kiris-diagram " KIRIS_VERSION;

}  // namespace

parsed_command_line parse_command_line(int argc, char** argv) {
  CLI::App app{
      "Draws the shear force, bending moment, slope and deflection of every load case of kiris\n"
      "answers files (eleven answers and a pause value per case) and of beam files (TOML).",
      "kiris-diagram"};
  diagram_options options;
  // The keys are lowercase. The ignore_case transforms below rewrite whatever the user typed to
  // these exact keys, so each at() lookup further down finds its entry.
  const std::map<std::string, output_format> formats{{"svg", output_format::svg},
                                                     {"csv", output_format::csv},
                                                     {"json", output_format::json},
                                                     {"html", output_format::html},
                                                     {"text", output_format::text}};
  const std::map<std::string, language> languages{{"tr", language::turkish},
                                                  {"en", language::english}};
  // The names alone are accepted: a map's values would be taken as numbers too.
  std::string format_name = "svg";
  std::string language_name = "tr";
  // "auto" becomes input_kind::by_name: a .toml file is read as a beam, any other input as
  // answers.
  std::string input_name = "auto";
  app.add_option("files", options.inputs,
                 "Answers files and beam files (.toml), each its cases in order; standard input "
                 "when left out or -");
  app.add_option("--input", input_name,
                 "auto (the default: a .toml file is a beam, any other input answers), answers "
                 "or beam")
      ->transform(CLI::IsMember({"auto", "answers", "beam"}, CLI::ignore_case))
      ->type_name("KIND");
  app.add_option("-o,--output", options.output,
                 "Write to FILE, whole or not at all, instead of standard output")
      ->type_name("FILE");
  app.add_option("-f,--format", format_name,
                 "svg (the default), csv, json, or the worked solution as html or text")
      ->transform(CLI::IsMember({"svg", "csv", "json", "html", "text"}, CLI::ignore_case))
      ->type_name("FORMAT");
  app.add_option("--lang", language_name,
                 "Language of the drawing and the worked solution: tr (the default) or en")
      ->transform(CLI::IsMember({"tr", "en"}, CLI::ignore_case))
      ->type_name("LANG");
  // The range requires at least two rows, so the evenly spaced rows can reach from one support to
  // the other.
  app.add_option("--points", options.points,
                 "Rows per case in csv, evenly spaced from support to support (default 101)")
      ->check(CLI::Range(2, 1'000'000))
      ->type_name("N");
  app.add_option("--case", options.only_case, "Draw case N alone")
      ->check(CLI::PositiveNumber)
      ->type_name("N");
  // CLI11 reports --version and --help by throwing a ParseError whose exit code is 0. They
  // therefore leave through the catch below with status 0 and no options.
  app.set_version_flag("--version", version_text);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // app.exit prints the help, the version or the usage error and returns CLI11's code. Every
    // non-zero code is turned into 2, and the caller gets no options to run with.
    const int status = app.exit(error);
    return {std::nullopt, status == 0 ? 0 : 2};
  }
  // at() finds each name here because the IsMember transforms admitted only these keys.
  options.format = formats.at(format_name);
  options.lang = languages.at(language_name);
  const std::map<std::string, input_kind> kinds{
      {"auto", input_kind::by_name}, {"answers", input_kind::answers}, {"beam", input_kind::beam}};
  options.input = kinds.at(input_name);
  return {options, 0};
}

}  // namespace kiris::diagram
