// The command line of kiris-diagram: what to read, what to write and how;
// a command line that cannot be run never reaches the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/words.h"

namespace kiris::diagram {

enum class output_format { svg, csv, json, html, text };
// plain: ',' between fields, '.' in numbers; turkish: ';' and a decimal comma.
enum class csv_style { plain, turkish };

// How the inputs are read: by their names (a name ending in .toml is a beam
// file, any other an answers file, standard input answers), or all as
// answers or all as beam files.
enum class input_kind { by_name, answers, beam };

struct diagram_options {
  std::vector<std::string> inputs;  // none, or "-": standard input
  input_kind input = input_kind::by_name;
  std::string output;  // empty: standard output ("-" on the command line)
  output_format format = output_format::svg;
  language lang = language::turkish;
  csv_style style = csv_style::plain;
  int points = 101;
  int only_case = 0;  // 0: every case
};

struct parsed_command_line {
  std::optional<diagram_options> options;  // empty: nothing to run
  int exit_status = 0;                     // when there is nothing to run
};

// Parses argv; --help and --version print and give status 0, a usage error
// prints one line on standard error and gives status 2. Numbers are read in
// decimal, and every argument after "--" is a file.
parsed_command_line parse_command_line(int argc, char** argv);

}  // namespace kiris::diagram
