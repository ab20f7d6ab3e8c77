// Round tick values for an axis: steps of 1, 2 or 5 times a power of ten,
// covering the data and zero, and their labels, written from whole numbers.
#pragma once

#include <string>

namespace kiris::diagram {

struct axis_ticks {
  double first = 0;  // the lowest tick, at or below the data
  double step = 1;
  int count = 2;              // ticks first, first + step, ..., the last at or above the data
  long long first_index = 0;  // first = first_index · step
  int step_digit = 1;         // step = step_digit · 10^step_exponent, step_digit 1, 2 or 5
  int step_exponent = 0;

  double last() const { return first + step * (count - 1); }
  double at(int k) const { return first + step * k; }
  // Tick k's value as a drawing writes it: in fixed notation with the
  // decimals every tick needs (0.5 steps give 0.0, 0.5, 1.0), or, for ticks
  // of 10^7 and more or steps below 10^-6, in scientific notation (2×10³⁰),
  // computed from whole numbers so that no rounding shows.
  std::string label(int k) const;
};

// About `wanted` intervals over [lo, hi]; with `with_zero` the range is
// widened to hold 0. An empty or non-finite range gets the ticks of [-1, 1].
axis_ticks choose_ticks(double lo, double hi, int wanted, bool with_zero);

}  // namespace kiris::diagram
