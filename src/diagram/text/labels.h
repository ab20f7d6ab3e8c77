// The texts of a drawing, in Turkish as kiris's dialogue is, or in English;
// both sets hold the same labels.
#pragma once

#include <string_view>

namespace kiris::diagram {

enum class language { turkish, english };

struct labels {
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
};

const labels& labels_for(language lang);

}  // namespace kiris::diagram
