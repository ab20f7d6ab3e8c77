// y is continuous at a hinge, so either side gives it; θ is taken on both.
#include "analysis/hinge_values.h"

namespace kiris::diagram {

std::vector<hinge_values> values_at_hinges(const beam_solution& s) {
  std::vector<hinge_values> values;
  for (const double x : s.hinges) {
    values.push_back({x, s.value(quantity::deflection, x, side::right),
                      s.value(quantity::slope, x, side::left),
                      s.value(quantity::slope, x, side::right)});
  }
  return values;
}

}  // namespace kiris::diagram
