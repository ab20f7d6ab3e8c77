// The tick step is the smallest of 1, 2 and 5 times a power of ten that
// covers the range in at most the wanted number of intervals.
#include "writers/svg/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/number_text.h"

namespace kiris::diagram {

std::string axis_ticks::label(int k) const {
  std::string text;
  const long long digits = (first_index + k) * step_digit;
  const double largest = std::max(std::fabs(first), std::fabs(last()));
  if (step_exponent < -6 || largest >= 1e7) {
    append_scientific(text, {digits, step_exponent});
  } else {
    std::string fixed;
    append_fixed(fixed, at(k), std::max(0, -step_exponent));
    append_with_minus_sign(text, fixed);
  }
  return text;
}

axis_ticks choose_ticks(double lo, double hi, int wanted, bool with_zero) {
  if (with_zero) {
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
  }
  if (!(std::isfinite(lo) && std::isfinite(hi)) || !(hi > lo)) {
    const double centre = std::isfinite(lo) ? lo : 0;
    const double half = centre == 0 ? 1 : std::fabs(centre) / 2;
    lo = centre - half;
    hi = centre + half;
  }
  const double raw_step = (hi - lo) / wanted;
  const int exponent = static_cast<int>(std::floor(std::log10(raw_step)));
  const double power = std::pow(10.0, exponent);
  axis_ticks ticks;
  constexpr std::array<int, 6> factors{1, 2, 5, 10, 20, 50};
  for (int factor : factors) {
    ticks.step = factor * power;
    // A tick within a millionth of a step of the data counts as reaching it,
    // so 10 with a step of 2 is not pushed on to 12 by rounding.
    const double slack = ticks.step * 1e-6;
    const double first = std::floor((lo + slack) / ticks.step);
    const double last = std::ceil((hi - slack) / ticks.step);
    if (last - first <= wanted || factor == factors.back()) {
      ticks.first_index = std::llround(first);
      ticks.first = first * ticks.step;
      ticks.count = static_cast<int>(last - first) + 1;
      ticks.step_digit = factor >= 10 ? factor / 10 : factor;
      ticks.step_exponent = factor >= 10 ? exponent + 1 : exponent;
      break;
    }
  }
  return ticks;
}

}  // namespace kiris::diagram
