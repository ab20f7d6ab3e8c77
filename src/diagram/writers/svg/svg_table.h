// The table beside the plots: the reactions, the end slopes, y at x_b and
// the extremes, each with its x, and the limits' checks of a known section,
// in the digits of the worked solution on the same page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/beam_extrema.h"
#include "text/words.h"
#include "writers/shared/case_writer.h"
#include "writers/svg/svg_elements.h"

namespace kiris::diagram {

// "en büyük M: M = −3.333 kNm, x = 0 m": an extreme written as the value it
// is, with its sign.
struct named_unit {
  std::string_view symbol;
  std::string_view unit;
};
std::string extreme_text(std::string_view words, const located_value& v, named_unit name);

// Support k's force, "R_A = 37.50 kN", upward when positive.
std::string reaction_text(std::size_t k, double force);

// Support k's couple as its magnitude and its sense in words, "M_A = 45.00
// kNm counter-clockwise", so no sign contradicts the drawn arrow.
std::string couple_text(std::size_t k, double moment, const page_words& words);

// The table's lines, top to bottom: a heading starts a group.
struct table_line {
  std::string text;
  bool heading = false;
};
std::vector<table_line> table_lines(const drawn_case& drawn, const page_words& words);

void draw_table(svg_elements& svg, const drawn_case& drawn, const page_words& words);

}  // namespace kiris::diagram
