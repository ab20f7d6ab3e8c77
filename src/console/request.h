// What an input or output statement tells the error report about itself:
// the statement number and the stream, named as the locus line names them.
#pragma once

#include <string_view>

namespace kiris::console {

// Every statement of the program carries the same source file name.
inline constexpr std::string_view source_file_name = "D:\\Tavrinel - Run";

struct stream_unit {
  int number;
  std::string_view name;
};

inline constexpr stream_unit input_unit{5, "stdin"};

struct request {
  int statement_number;
  stream_unit unit;
};

}  // namespace kiris::console
