/*
 * Names support k, counted from zero: a letter below 26 (0 gives A), otherwise S and k + 1 (26
 * gives S27); a quantity joins the name with an underscore.
 */
#include "text/support_names.h"

namespace kiris::diagram {

std::string support_name(std::size_t k) {
  constexpr std::size_t letters = 26;
  if (k < letters) {
    return std::string(1, static_cast<char>('A' + k));
  }
  std::string name = "S";
  name += std::to_string(k + 1);
  return name;
}

std::string support_symbol(std::string_view quantity, std::size_t k) {
  std::string symbol{quantity};
  symbol += '_';
  symbol += support_name(k);
  return symbol;
}

}  // namespace kiris::diagram
