// What no beam file needs, refused before the parser sees it: a beam file
// is written by hand and holds a few dozen short lines, while a long file
// or a key nested thousands deep costs the parser memory and stack without
// bound.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kiris::diagram {

inline constexpr std::size_t beam_file_most_bytes = std::size_t{64} * 1024;

// A key or table header nests one level for each dot in it, and no line
// can hold a deeper one than it holds dots outside its strings and
// comments; a number's decimal point is counted too.
inline constexpr int beam_file_most_dots_in_a_line = 64;

// The first limit the text goes beyond, as "name: ..." or "name:line: ...".
std::optional<std::string> beyond_beam_file_limits(std::string_view text, const std::string& name);

}  // namespace kiris::diagram
