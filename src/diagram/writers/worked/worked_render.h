// The worked solution's equations and sentences as the two documents show
// them: plain text pieces that wrap between terms, and MathML.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/words.h"
#include "worked/math_expression.h"
#include "worked/worked_solution.h"

namespace kiris::diagram {

// One unbreakable stretch of an equation: a side's term with its sign, or
// "= " and the next side's first term. Text breaks inside a fraction's
// parenthesised numerator as well; MathML keeps a fraction whole.
struct equation_piece {
  std::string text;
  std::string mathml;
  std::size_t columns = 0;  // of its text, the width a line is filled by
};

std::vector<equation_piece> equation_pieces(const equation& eq, bool markup);

// A node alone, at `operand_digits` for its operands.
std::string plain_math(const math_node& node, int operand_digits = 4);
std::string markup_math(const math_node& node, int operand_digits = 4);

// A sentence with its places filled: text for the terminal, or html with
// each number or symbol as inline MathML.
std::string plain_note(language lang, const note& n);
std::string html_note(language lang, const note& n);

}  // namespace kiris::diagram
