// The table beside the plots: the reactions, the end slopes, y at x_b and
// the extremes, each with its x, in four significant digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/beam_extrema.h"
#include "text/words.h"
#include "writers/shared/case_writer.h"
#include "writers/svg/svg_elements.h"

namespace kiris::diagram {

// The digits of a value a student checks hand work against: 18.88, not 18.9.
inline constexpr int table_digits = 4;

// "en büyük |V|: V = −3.333 kN, x = 0 m": an extreme of a magnitude written
// as the value it is, with its sign.
struct named_unit {
  std::string_view symbol;
  std::string_view unit;
};
std::string extreme_text(std::string_view words, const located_value& v, named_unit name);

// The table's lines, top to bottom: a heading starts a group.
struct table_line {
  std::string text;
  bool heading = false;
};
std::vector<table_line> table_lines(const drawn_case& drawn, const page_words& words);

void draw_table(svg_elements& svg, const drawn_case& drawn, const page_words& words);

}  // namespace kiris::diagram
