// The options through CLI11, which gives --help its layout; the values are
// taken as text and read here, so that a number is always decimal and every
// bad value gets one short line naming its option and what it takes.
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "text/messages.h"

namespace kiris::diagram {

namespace {

constexpr const char* version_text = "kiris-diagram " KIRIS_VERSION;

// A usage error: one line on standard error.
struct usage_error {
  std::string message;
};

[[noreturn]] void refuse(const std::string& option, message takes, const std::string& given) {
  throw usage_error{say(message::takes_not, {option, say(takes), given})};
}

// Decimal digits alone, as a person writes a count: "010" is ten, and a
// sign, a base prefix, a point or a blank is refused.
int whole_number(const std::string& text, int least, int most, const std::string& option,
                 message takes) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (text.empty() || text.front() == '-' || failure != std::errc{} || stop != end ||
      value < least || value > most) {
    refuse(option, takes, text);
  }
  return value;
}

// A name in any mix of cases: SVG is svg.
template <typename Value>
std::optional<Value> lookup(const std::map<std::string, Value>& names, const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto found = names.find(lower);
  if (found == names.end()) {
    return std::nullopt;
  }
  return found->second;
}

template <typename Value>
Value member(const std::map<std::string, Value>& names, const std::string& text,
             const std::string& option, message takes) {
  const std::optional<Value> found = lookup(names, text);
  if (!found) {
    refuse(option, takes, text);
  }
  return *found;
}

// Without --format the output's name says what it holds: -o cozum.html is
// html. A name without an extension (or standard output) keeps the default.
output_format format_of_output(const std::string& output, output_format otherwise) {
  const std::string extension = std::filesystem::path(output).extension().string();
  if (output == "-" || extension.empty()) {
    return otherwise;
  }
  const std::optional<output_format> format = lookup<output_format>({{".svg", output_format::svg},
                                                                     {".csv", output_format::csv},
                                                                     {".json", output_format::json},
                                                                     {".html", output_format::html},
                                                                     {".txt", output_format::text}},
                                                                    extension);
  if (!format) {
    refuse("--output", message::takes_output_name, output);
  }
  return *format;
}

// The parser's own refusals, in the language of the messages: the two that
// a user meets, an argument it does not know and an option without its
// value; any other keeps the parser's words.
std::string parser_error_text(const CLI::Error& error) {
  std::string text = error.what();
  const std::string_view said = text;
  for (const auto& [words, id] :
       {std::pair{std::string_view{"The following argument was not expected: "},
                  message::argument_not_expected},
        std::pair{std::string_view{"The following arguments were not expected: "},
                  message::arguments_not_expected}}) {
    if (said.starts_with(words)) {
      return say(id, {said.substr(words.size())});
    }
  }
  // "--case: 1 required N missing"
  const std::size_t colon = said.find(": ");
  const std::size_t count_end = said.find(" required ");
  if (colon != std::string_view::npos && count_end != std::string_view::npos && count_end > colon &&
      said.ends_with(" missing")) {
    const std::size_t type_begin = count_end + std::string_view{" required "}.size();
    const std::size_t type_end = said.size() - std::string_view{" missing"}.size();
    if (type_begin < type_end) {
      return say(message::option_value_missing,
                 {said.substr(0, colon), said.substr(colon + 2, count_end - colon - 2),
                  said.substr(type_begin, type_end - type_begin)});
    }
  }
  return text;
}

// The messages' language is known before the options are parsed, so that
// a refusal of any of them is in it: the last --lang before "--", and
// Turkish when it is not one the program knows.
language language_asked(int argc, char** argv) {
  language lang = language::turkish;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "--") {
      break;
    }
    std::string_view value;
    if (argument == "--lang" && k + 1 < argc) {
      value = argv[++k];
    } else if (argument.starts_with("--lang=")) {
      value = argument.substr(7);
    } else {
      continue;
    }
    lang = lookup<language>({{"en", language::english}}, std::string{value})
               .value_or(language::turkish);
  }
  return lang;
}

}  // namespace

parsed_command_line parse_command_line(int argc, char** argv) {
  CLI::App app{
      "Draws the shear force, bending moment, slope and deflection of every load case of kiris\n"
      "answers files (eleven answers and a pause value per case) and of beam files (TOML).",
      "kiris-diagram"};
  // A file name is never an option, on Windows too: "/tmp/x.txt" is a file.
  app.allow_windows_style_options(false);
  // As with most programs, an option given twice takes its last value.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return "kiris-diagram: " + say(message::see_help, {parser_error_text(error)}) + "\n";
  });
  set_message_language(language_asked(argc, argv));
  diagram_options options;
  std::string output = "-";
  std::string format_name = "svg";
  std::string language_name = "tr";
  std::string style_name = "plain";
  std::string points = "101";
  std::string only_case;
  std::string input_name = "auto";
  app.add_option("files", options.inputs,
                 "Answers files and beam files (.toml), each its cases in order; standard input "
                 "when left out or -")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->type_name("FILE");
  app.add_option("-o,--output", output,
                 "Write to FILE, whole or not at all, instead of standard output (or -)")
      ->type_name("FILE");
  app.add_option("-f,--format", format_name,
                 "svg, csv, json, or the worked solution as html or text; by default the "
                 "extension of -o FILE (.svg, .csv, .json, .html, .txt), else svg")
      ->type_name("FORMAT");
  app.add_option("--lang", language_name,
                 "Language of the documents and the messages: tr (the default) or en")
      ->type_name("LANG");
  app.add_option("--input", input_name,
                 "auto (the default: a .toml file is a beam, any other input answers), answers "
                 "or beam")
      ->type_name("KIND");
  app.add_option("--csv-style", style_name,
                 "plain (the default), or tr: ; between fields and a decimal comma, as a "
                 "spreadsheet set to Turkish reads csv")
      ->type_name("STYLE");
  app.add_option("--points", points,
                 "Rows per case in csv, evenly spaced from end to end of the beam (default 101)")
      ->type_name("N");
  app.add_option("--case", only_case, "Draw case N alone")->type_name("N");
  app.set_version_flag("--version", version_text);
  try {
    app.parse(argc, argv);
    for (const std::string& input : options.inputs) {
      if (input.empty()) {
        refuse("FILE", message::takes_file_or_standard_input, input);
      }
    }
    if (output.empty()) {
      refuse("--output", message::takes_file_or_standard_output, output);
    }
    options.input = member<input_kind>({{"auto", input_kind::by_name},
                                        {"answers", input_kind::answers},
                                        {"beam", input_kind::beam}},
                                       input_name, "--input", message::takes_input_kind);
    options.output = output == "-" ? "" : output;
    options.format = member<output_format>({{"svg", output_format::svg},
                                            {"csv", output_format::csv},
                                            {"json", output_format::json},
                                            {"html", output_format::html},
                                            {"text", output_format::text}},
                                           format_name, "--format", message::takes_format);
    if (app.count("--format") == 0) {
      options.format = format_of_output(output, options.format);
    }
    options.lang = member<language>({{"tr", language::turkish}, {"en", language::english}},
                                    language_name, "--lang", message::takes_language);
    options.style = member<csv_style>({{"plain", csv_style::plain}, {"tr", csv_style::turkish}},
                                      style_name, "--csv-style", message::takes_csv_style);
    options.points = whole_number(points, 2, 1'000'000, "--points", message::takes_points);
    if (app.count("--case") != 0) {
      options.only_case = whole_number(only_case, 1, std::numeric_limits<int>::max(), "--case",
                                       message::takes_case_number);
    }
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return {std::nullopt, status == 0 ? 0 : 2};
  } catch (const usage_error& error) {
    std::fprintf(stderr, "kiris-diagram: %s\n", error.message.c_str());
    return {std::nullopt, 2};
  }
  return {options, 0};
}

}  // namespace kiris::diagram
