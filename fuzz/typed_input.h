// The fuzzer's bytes as standard input: what a user typed, with byte 04, the
// terminal's end-of-file key, reporting the end of input once while reading
// goes on; and, taken from the bytes themselves, how the input arrives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "value_input_model.h"

namespace kiris::fuzzing {

inline constexpr char end_of_file_key = '\x04';

struct typed_input {
  std::vector<std::string> chunks;  // as fake_system delivers them
  testing::model_input model;       // the same input as the read requests see it
  // How a second run takes it in: the bytes per read of standard input, and
  // the state of the output, which must change nothing that is read.
  std::size_t read_size = 1;
  bool interactive_output = false;
  bool input_waits = false;
};

typed_input typed_input_of(const std::uint8_t* data, std::size_t size);

}  // namespace kiris::fuzzing
