// Beams of random supports and loads, the same for every test that asks
// with the same seed.
#pragma once

#include <algorithm>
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

// A random beam made flexible: some supports on springs, some held by a
// rotational spring, some settled, and up to two hinges, sometimes with a
// roller added to carry them; many such beams are mechanisms, which
// check_beam tells.
inline beam random_flexible_beam(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  const auto rounded = [](double v) { return std::round(v * 100) / 100; };
  beam b = random_beam(random);
  const int hinges = static_cast<int>(random() % 3);
  if (hinges > 0 && random() % 2 == 0) {
    const double x = rounded(b.length * (0.2 + 0.6 * unit(random)));
    b.supports.push_back({x, support_kind::roller});
  }
  for (int k = 0; k < hinges; ++k) {
    b.hinges.push_back({rounded(b.length * (0.1 + 0.8 * unit(random)))});
  }
  for (support& s : b.supports) {
    const bool fixed = s.kind == support_kind::fixed;
    switch (random() % 6) {
      case 0:
        if (!fixed) {
          s.kind = support_kind::spring;
          s.k = rounded(500 + 20000 * unit(random));
        }
        break;
      case 1:
        if (!fixed) {
          s.k_rotation = rounded(500 + 20000 * unit(random));
        }
        break;
      case 2:
        s.settlement = rounded(20 * unit(random)) / 1000;
        break;
      default:
        break;
    }
  }
  std::sort(b.supports.begin(), b.supports.end(),
            [](const support& l, const support& r) { return l.x < r.x; });
  std::sort(b.hinges.begin(), b.hinges.end(),
            [](const hinge& l, const hinge& r) { return l.x < r.x; });
  return b;
}

}  // namespace kiris::diagram
