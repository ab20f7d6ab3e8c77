// Beams the analysis tests solve: a beam over given supports and loads, an
// answers case, random beams of a given number of supports and loads, each
// solved as the program solves them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/solve_beam.h"
#include "model/beam.h"
#include "model/load_case.h"

namespace kiris::diagram {

constexpr double e_gpa = 200;
constexpr double i_m4 = 1e-4;
constexpr double ei = e_gpa * 1e6 * i_m4;  // kN·m²
constexpr double mm = 1000;                // m to mm, and rad to mrad

inline beam beam_over(double length, std::vector<support> supports, std::vector<load> loads) {
  beam b;
  b.length = length;
  b.e = e_gpa;
  b.i = i_m4;
  b.supports = std::move(supports);
  b.loads = std::move(loads);
  return b;
}

inline load point(double x, double p) {
  return {load_kind::point, x, x, p, p};
}
inline load couple(double x, double m) {
  return {load_kind::moment, x, x, m, m};
}
inline load spread(double from, double to, double w_from, double w_to) {
  return {load_kind::distributed, from, to, w_from, w_to};
}

inline beam_solution solved(const beam& b) {
  EXPECT_EQ(check_beam(b), std::vector<std::string>{});
  solve_outcome outcome = solve_beam(b);
  EXPECT_TRUE(outcome.solution) << outcome.problem;
  return outcome.solution ? std::move(*outcome.solution) : beam_solution{};
}

struct expected_reaction {
  double force;
  std::optional<double> moment;
};

inline load_case answers_of(double span) {
  load_case beam;
  beam.k_b = span;
  beam.e = e_gpa;
  beam.i = i_m4;
  beam.x_b = span / 2;
  return beam;
}

// An answers case solved as the program solves it.
inline beam_solution solved(const load_case& answers) {
  solve_outcome outcome = solve_beam(beam_of(answers));
  EXPECT_TRUE(outcome.solution) << outcome.problem;
  return outcome.solution ? std::move(*outcome.solution) : beam_solution{};
}

struct beam_shape {
  int supports;
  int loads;
};

// A beam of random supports and loads; `fixed_ends` of 0, 1 or 2 fixes that
// many of its end supports.

inline beam random_beam(std::mt19937_64& random, beam_shape shape) {
  const int supports = shape.supports;
  const int loads = shape.loads;
  std::uniform_real_distribution<double> unit(0, 1);
  beam b = beam_over(1 + 9 * unit(random), {}, {});
  std::vector<double> xs;
  while (static_cast<int>(xs.size()) < supports) {
    const double x = std::round(b.length * unit(random) * 100) / 100;
    if (std::find(xs.begin(), xs.end(), x) == xs.end() && x <= b.length) {
      xs.push_back(x);
    }
  }
  std::sort(xs.begin(), xs.end());
  for (double x : xs) {
    const auto kind = unit(random) < 0.3   ? support_kind::fixed
                      : unit(random) < 0.5 ? support_kind::pin
                                           : support_kind::roller;
    b.supports.push_back({x, kind});
  }
  for (int k = 0; k < loads; ++k) {
    const double x = b.length * unit(random);
    switch (k % 3) {
      case 0:
        b.loads.push_back(point(x, 40 * unit(random) - 20));
        break;
      case 1:
        b.loads.push_back(couple(x, 40 * unit(random) - 20));
        break;
      default:
        b.loads.push_back(spread(x, x + (b.length - x) * (0.05 + 0.95 * unit(random)),
                                 20 * unit(random) - 10, 20 * unit(random) - 10));
        break;
    }
  }
  return b;
}

}  // namespace kiris::diagram
