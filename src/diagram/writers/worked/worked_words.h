// The words of the worked solution in Turkish and English: the steps'
// titles, the sentences with their places for numbers ({0}, {1}, ... and
// {s} for a load's or support's symbol, {list} for all arguments), and the
// names of the results.
#pragma once

#include <string_view>

#include "text/labels.h"
#include "worked/worked_solution.h"

namespace kiris::diagram {

struct worked_words {
  std::string_view document;  // the document's title
  std::string_view load_case;
  std::string_view quantity;  // the results table's headings
  std::string_view position;
  std::string_view value;
  std::string_view unit;
  std::string_view language_tag;  // html's lang
};

const worked_words& worked_words_for(language lang);
std::string_view step_title(language lang, step_kind kind);
std::string_view note_text(language lang, const note& n);
std::string_view support_words(language lang, support_kind kind);
std::string_view result_name(language lang, result_kind kind);

}  // namespace kiris::diagram
