// A beam file: one beam written by hand in TOML, with numbers bare in the
// units of kiris's questions or as strings with their unit, read into a
// beam with every quantity converted once, or every fault said in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/beam.h"

namespace kiris::diagram {

struct beam_file_result {
  std::optional<beam> parsed;       // empty when the file is bad
  std::vector<std::string> errors;  // each "name:line:column: ..." or "name:line: ..."
};

// `name` is how messages call the file. Faults of syntax, keys, types and
// units are errors here; whether the beam can stand is check_beam's.
beam_file_result read_beam_file(std::string_view text, const std::string& name);

}  // namespace kiris::diagram
