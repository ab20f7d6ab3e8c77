// Round tick values for an axis: steps of 1, 2 or 5 times a power of ten,
// covering the data and zero.
#pragma once

namespace kiris::diagram {

struct axis_ticks {
  double first = 0;  // the lowest tick, at or below the data
  double step = 1;
  int count = 2;     // ticks first, first + step, ..., the last at or above the data
  int decimals = 0;  // the digits after the point that every tick value needs

  double last() const { return first + step * (count - 1); }
  double at(int k) const { return first + step * k; }
};

// About `wanted` intervals over [lo, hi]; with `with_zero` the range is
// widened to hold 0. An empty or non-finite range gets the ticks of [-1, 1].
axis_ticks choose_ticks(double lo, double hi, int wanted, bool with_zero);

}  // namespace kiris::diagram
