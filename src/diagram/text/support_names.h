// One name per support on every page: the drawing, its table and the worked
// solution all call the supports A, B, C, ... from the left end's order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kiris::diagram {

// Support k's letter: A, B, ..., Z, then S27, S28 for a beam with more.
std::string support_name(std::size_t k);

// A quantity of support k as the plain text of every document writes it:
// R_A, M_B.
std::string support_symbol(std::string_view quantity, std::size_t k);

}  // namespace kiris::diagram
