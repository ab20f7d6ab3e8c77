// The worked solution's own words in Turkish and English: the steps'
// titles, the sentences with their places for numbers ({0}, {1}, ... and
// {s} for a load's or support's symbol, {list} for all arguments), and the
// names of the results and of a section's parts.
#pragma once

#include <string_view>

#include "text/words.h"
#include "worked/worked_solution.h"

namespace kiris::diagram {

std::string_view step_title(language lang, step_kind kind);
std::string_view note_text(language lang, const note& n);
std::string_view support_words(language lang, support_kind kind);
std::string_view result_name(language lang, result_kind kind);
// A section's part as a table of parts names it.
std::string_view part_name(language lang, section::part_kind kind);
std::string_view table_part_heading(language lang);

}  // namespace kiris::diagram
