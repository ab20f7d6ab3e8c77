// A section as a beam file describes it: a shape's name and its dimensions,
// or a rolled profile's name; checked, with every fault said in words.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "section/section_properties.h"

namespace kiris::diagram::section {

struct section_request {
  std::string shape;                         // "rectangle", "I", …, or "IPE 300"
  std::map<std::string, double> dimensions;  // m, by key: "h", "b", "tw", …
};

struct section_answer {
  std::optional<section_properties> section;  // none when there are errors
  std::vector<std::string> errors;
};

// Rejects an unknown shape or profile (naming the nearest names), a
// dimension the shape does not take, one missing, or not positive and
// finite, a web wider than the flange, flanges or walls that leave no room
// inside, fillets too large to fit, and a wall thicker than half the tube.
section_answer section_of(const section_request& request);

}  // namespace kiris::diagram::section
