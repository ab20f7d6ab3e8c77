#include "beam/elastic_curve.h"

#include <array>
#include <cfloat>

#include "beam/curve_powers.h"

namespace kiris::beam {

// Results that are not assigned to a named variable are held in single
// precision too: each float operation below rounds to float, and only the
// cubes and fourth powers pass through double.
static_assert(FLT_EVAL_METHOD == 0, "float expressions must be evaluated in float");

namespace {

// The load terms of the elastic curve at the abscissa x.
float r1_term(const analysis_variables& v, float x) {
  return cube(x) * (v.r1 / 6.0F);
}

float p_term(const analysis_variables& v, float x) {
  const float distance = x - v.x_p;
  return cube(distance) * (v.t_y / 6.0F);
}

float mo_term(const analysis_variables& v, float x) {
  const float distance = x - v.x_mo;
  return (v.mo / 2.0F) * (distance * distance);
}

float w_start_term(const analysis_variables& v, float x) {
  const float distance = x - v.x_w1;
  return fourth(distance) * (v.w / 24.0F);
}

float w_end_term(const analysis_variables& v, float x) {
  const float distance = x - v.x_w2;
  return fourth(distance) * (v.w / 24.0F);
}

}  // namespace

void compute_reactions(analysis_variables& v) {
  v.a_t = v.e * v.i;
  v.payda = (v.k_b * v.a_t) * 1000.0F;
  v.py2 = v.a_t * 1000.0F;
  v.x_w2 = v.x_w1 + v.x_wm;
  v.c2 = 0.0F;
  // The distributed load acts as its resultant x_wm*w at its midpoint.
  v.r1 = ((v.k_b - v.x_p) * v.t_y) / v.k_b - v.mo / v.k_b +
         ((v.x_wm * v.w) * (v.k_b - (v.x_w1 + v.x_w2) / 2.0F)) / v.k_b;
  v.r2 = (v.t_y * v.x_p) / v.k_b + v.mo / v.k_b +
         ((v.x_wm * v.w) * (v.x_w1 + v.x_w2)) / (2.0F * v.k_b);
}

std::optional<load_combination> find_load_combination(const analysis_variables& v) {
  // A NaN position or x_b is neither at-or-left of x_b nor right of it.
  // Every comparison is made, with no branch on each: a position that is
  // a NaN is rare, and the order of the others changes from case to case.
  const std::array<float, 4> positions{v.x_p, v.x_mo, v.x_w1, v.x_w2};
  bool ordered = true;
  for (const float position : positions) {
    ordered = ordered & ((position <= v.x_b) | (position > v.x_b));
  }
  if (!ordered) {
    return std::nullopt;
  }
  load_combination active;
  active.p = v.x_p <= v.x_b;
  active.mo = v.x_mo <= v.x_b;
  active.w_start = v.x_w1 <= v.x_b;
  active.w_end = v.x_w2 <= v.x_b;
  return active;
}

void compute_c1(analysis_variables& v) {
  v.x = v.k_b;
  // Every load term enters, whatever the combination: this is the condition
  // that the curve passes through zero at x = k_b.
  v.c1 = (((((p_term(v, v.x) - r1_term(v, v.x)) - mo_term(v, v.x)) + w_start_term(v, v.x)) -
           w_end_term(v, v.x)) -
          v.c2) /
         v.payda;
}

void compute_deflection(analysis_variables& v, const load_combination& active) {
  v.x = v.x_b;
  // An inactive load is left out of the sum, not added as zero: its term
  // may be a NaN, and adding a zero would also lose the sign of a zero sum.
  float sum = r1_term(v, v.x);
  if (active.p) {
    sum = sum - p_term(v, v.x);
  }
  if (active.mo) {
    sum = sum + mo_term(v, v.x);
  }
  if (active.w_start) {
    sum = sum - w_start_term(v, v.x);
  }
  if (active.w_end) {
    sum = sum + w_end_term(v, v.x);
  }
  v.y = -((sum / v.py2 + v.c1 * v.x_b) + v.c2);
}

}  // namespace kiris::beam
