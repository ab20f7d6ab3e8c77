// Which of a quantity's unit names a unit written in a beam file stands
// for: an exponent as a superscript, after ^ or as a plain digit, and the
// letters in any case where no two of the names differ by case alone.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kiris::diagram {

// The index into `names` of the one `written` spells, or none.
std::optional<std::size_t> unit_named(std::span<const std::string_view> names,
                                      std::string_view written);

// For a message that lists the names: how their exponents may be written
// instead, as " (² also written 2 or ^2)", or nothing when they hold none.
std::string other_spellings(std::span<const std::string_view> names);

}  // namespace kiris::diagram
