// The names nearest a mistyped one, for a message that suggests them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kiris::diagram::section {

// The fewest single-character insertions, deletions and substitutions that
// turn one text into the other, letter case aside.
std::size_t edit_distance(std::string_view a, std::string_view b);

// Up to `count` of `names` nearest `typed`, nearest first, ties in the
// names' order: those at most one edit farther than the nearest.
std::vector<std::string> nearest_names(std::string_view typed, std::span<const std::string> names,
                                       std::size_t count = 3);

// `names` as a reader sees them: "IPE 270", "IPE 300" or "IPE 330".
std::string quoted_choice(const std::vector<std::string>& names);

}  // namespace kiris::diagram::section
