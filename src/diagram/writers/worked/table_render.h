// A table of the worked solution as the two documents show it: aligned
// plain text within the text's width, or an html table.
#pragma once

#include <string>

#include "text/words.h"
#include "worked/worked_solution.h"

namespace kiris::diagram {

// Lines, each starting with `indent` and ending in '\n'. Columns that do not
// fit beside each other go into a block of their own below, each block
// repeating the rows' index and name.
std::string text_table(language lang, const table& t, std::string_view indent);

std::string html_table(language lang, const table& t);

}  // namespace kiris::diagram
