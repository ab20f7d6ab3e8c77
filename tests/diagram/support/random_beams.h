// Beams of random supports and loads, the same for every test that asks
// with the same seed.
#pragma once

#include <cmath>
#include <random>

#include "model/beam.h"

namespace kiris::diagram {

// A beam of random supports (cantilevers fixed at either end, propped
// cantilevers pinned or fixed at 0, overhangs, fixed ends, several spans) and random loads of
// every kind: point loads standing on supports among them, and trapezoids
// of no area; its numbers in hundredths, or unrounded, with all the digits
// a double has, when asked.
inline beam random_beam(std::mt19937& random, bool unrounded = false) {
  std::uniform_real_distribution<double> unit(0, 1);
  const auto rounded = [unrounded](double v) { return unrounded ? v : std::round(v * 100) / 100; };
  beam b;
  b.length = rounded(1 + 9 * unit(random));
  b.e = 200;
  b.i = 8e-5;
  b.x_b = rounded(b.length * unit(random));
  switch (random() % 8) {
    case 0:
      b.supports = {{0, support_kind::pin}, {b.length, support_kind::roller}};
      break;
    case 1:
      b.supports = {{rounded(b.length * 0.3 * unit(random)), support_kind::pin},
                    {rounded(b.length * (0.6 + 0.4 * unit(random))), support_kind::roller}};
      break;
    case 2:
      b.supports = {{0, support_kind::fixed}};
      break;
    case 3:
      b.supports = {{0, support_kind::fixed}, {b.length, support_kind::roller}};
      break;
    case 4:
      b.supports = {{0, support_kind::fixed}, {b.length, support_kind::fixed}};
      break;
    case 5:
      // Fixed where C₁ is not simply 0: the slope's condition has terms.
      b.supports = {{b.length, support_kind::fixed}};
      break;
    case 6:
      // Pinned at 0, where C₂ is 0, and fixed at the far end, whose own
      // rows would give C₂ only to their rounding.
      b.supports = {{0, support_kind::pin}, {b.length, support_kind::fixed}};
      break;
    default:
      b.supports = {{0, support_kind::pin},
                    {rounded(b.length * (0.3 + 0.4 * unit(random))), support_kind::roller},
                    {b.length, support_kind::roller}};
      break;
  }
  const int count = 1 + static_cast<int>(random() % 5);
  for (int k = 0; k < count; ++k) {
    load l;
    const double from = rounded(b.length * unit(random));
    switch (random() % 4) {
      case 0: {
        // A third of them on a support, where the support takes them whole.
        const double x = random() % 3 == 0 ? b.supports[random() % b.supports.size()].x : from;
        l = {load_kind::point, x, x, rounded(40 * unit(random) - 10), 0};
        break;
      }
      case 1:
        l = {load_kind::moment, from, from, rounded(30 * unit(random) - 15), 0};
        break;
      default: {
        const double to = rounded(from + (b.length - from) * unit(random));
        if (to <= from) {
          continue;
        }
        const double w1 = rounded(20 * unit(random) - 4);
        const auto shape = random() % 4;
        const double w2 = shape == 0 ? w1 : shape == 1 ? -w1 : rounded(20 * unit(random) - 4);
        l = {load_kind::distributed, from, to, w1, w2};
        break;
      }
    }
    l.value_to = l.kind == load_kind::distributed ? l.value_to : l.value;
    b.loads.push_back(l);
  }
  return b;
}

}  // namespace kiris::diagram
