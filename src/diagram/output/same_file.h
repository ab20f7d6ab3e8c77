// Whether the output would be written over one of the inputs: the same
// file, whatever names and links lead to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kiris::diagram {

// The first of `inputs` ("-": standard input) that is the regular file
// `output` names, as it names it in messages; none when the output is no
// regular file yet, or none of them.
std::optional<std::string> input_at_output(const std::vector<std::string>& inputs,
                                           const std::string& output);

}  // namespace kiris::diagram
