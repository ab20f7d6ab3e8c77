// The words of every document, in Turkish as kiris's dialogue is, or in
// English: one table per language, both holding the same entries.
#pragma once

#include <string_view>

namespace kiris::diagram {

enum class language { turkish, english };

struct page_words {
  std::string_view load_case;  // followed by the case number
  std::string_view shear;
  std::string_view moment;
  std::string_view slope;
  std::string_view deflection;
  std::string_view reactions;
  std::string_view largest;
  std::string_view smallest;
  std::string_view span;
  std::string_view abscissa;
  std::string_view off_beam;  // said of an x_b that lies outside the beam
  std::string_view no_case;
  // The sense of a couple, written after its magnitude.
  std::string_view clockwise;
  std::string_view counter_clockwise;
  std::string_view document;  // the worked solution's title
  std::string_view quantity;  // the results table's headings
  std::string_view value;
  std::string_view unit;
  std::string_view language_tag;  // html's lang
  // A beam of a known section: its drawing, its stresses and its checks.
  std::string_view cross_section;
  std::string_view bending_stress;
  std::string_view shear_stress;
  std::string_view checks;
  std::string_view holds;
  std::string_view does_not_hold;
  // The table's hinges: y there, and θ on either side of its jump.
  std::string_view hinges;
  std::string_view left;
  std::string_view right;
};

const page_words& words_for(language lang);

// The sense of a couple of the sign `moment` has, clockwise when positive;
// none for a zero couple.
std::string_view couple_sense(double moment, const page_words& words);

}  // namespace kiris::diagram
