// A solved beam as plain data: the reactions, the bending moment written in
// singularity brackets with the origin of every term, the linear system the
// unknowns came from, the constants of the elastic curve and the polynomial
// of each segment; values at any x on either side of a jump.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "model/beam.h"

namespace kiris::diagram {

// Which side of a jump a value is taken on: at a load's own abscissa the
// load counts on the right side and not on the left.
enum class side { left, right };

enum class quantity {
  shear,       // V, kN, dM/dx
  moment,      // M, kNm, positive in sagging
  slope,       // θ, mrad, the slope of the deflected shape with upward positive
  deflection,  // y, mm, positive downward
};

// c · <x − a>^n / n! in the bending moment, kNm: n = 0 a couple, 1 a force,
// 2 the uniform part of a distributed load, 3 its linearly varying part,
// −1 a hinge's jump of EI·θ.
// The bracket is zero left of a (and at a for n = 0 on the left side). A
// term that stops is zero again from `until` on (past it on the left side);
// n below 0 raises into θ and v only, as a load's higher moments about its
// end do.
struct bracket_term {
  double c = 0;
  double a = 0;
  int n = 0;
  double until = std::numeric_limits<double>::infinity();
};

// What put a term into M(x): a load (its index in beam::loads), a
// support's force or moment reaction (its index in beam::supports), or a
// hinge's jump of EI·θ (its index in beam::hinges).
enum class term_source { load, support_force, support_moment, hinge_jump };

struct sourced_term {
  bracket_term term;
  term_source source = term_source::load;
  std::size_t index = 0;
};

// A reaction in the order of the supports: the force upward, the moment of a
// fixed support a couple on the beam with the sign of an applied moment
// (clockwise positive), so a cantilever fixed at 0 under a downward tip load
// P at L has moment −P·L. A rotational spring's couple is k_rotation·θ with
// the same sign: the beam turning counterclockwise (θ > 0) meets a
// clockwise couple.
struct reaction {
  double x = 0;
  support_kind kind = support_kind::pin;
  double force = 0;              // kN
  std::optional<double> moment;  // kNm, a fixed support's or a rotational spring's
  double settlement = 0;         // m, downward: y there is this, not 0
  bool rotational_spring = false;
};

// One unknown of the linear system: a support's force or moment (support is
// its index), a hinge's jump of EI·θ from its left to its right (support is
// then the hinge's index in beam::hinges), or a constant of integration.
enum class unknown_kind { force, moment, hinge_jump, c1, c2 };
struct unknown {
  unknown_kind kind = unknown_kind::force;
  std::size_t support = 0;
};

// One row: ΣF = 0 over the whole beam, ΣM = 0 about x (a couple clockwise
// positive, an upward force right of x counting negative), at support
// `support` (at x) v = 0 or θ = 0, with EI·θ = ∫M dx + C1 and
// EI·v = ∫∫M + C1·x + C2, or M = 0 at hinge `support`, summed from the left.
// A spring's deflection row is EI·v + (EI/k)·R = 0, a settled support's
// EI·v = −EI·δ, a rotational spring's slope row EI·θ − (EI/k_rotation)·M = 0.
// Σ coefficients[k] · unknown k = rhs, in kN, kNm, kN·m² and kN·m³; the
// loads' part is on the right-hand side.
enum class condition_kind {
  force_balance,
  moment_balance,
  zero_deflection,
  zero_slope,
  hinge_moment
};
struct condition {
  condition_kind kind = condition_kind::force_balance;
  double x = 0;
  std::size_t support = 0;  // for zero_deflection and zero_slope; the hinge for hinge_moment
  std::vector<double> coefficients;
  double rhs = 0;
};

struct linear_system {
  std::vector<unknown> unknowns;
  std::vector<condition> rows;   // as many as unknowns
  std::vector<double> solution;  // the unknowns' values, in their order
};

// Between two neighbouring breakpoints every quantity is one polynomial in
// u = x − from: value = Σ c[k] · u^k, in the quantity's own units.
struct segment {
  double from = 0;
  double to = 0;
  std::array<std::array<double, 6>, 4> poly{};  // indexed by quantity
  // A segment on which too many terms are on for its values to be summed
  // term by term takes them from poly, which was carried from the segments
  // before it and rounded once, and bounds their rounding by the magnitudes'
  // polynomial: Σ |c| · (u + from − a)^m / m! over the same terms.
  bool carried = false;
  std::array<std::array<double, 6>, 4> magnitude{};  // when carried
};

// A value and the bound on its rounding error, both from one sum, and the
// sum itself before the value was settled to zero, as raw_value gives it.
struct bounded_value {
  double value = 0;
  double bound = 0;
  double raw = 0;
};

// A value's parts added up, and their magnitudes: a bound on its rounding.
struct term_sum {
  double total = 0;
  double magnitude = 0;
};

struct beam_solution {
  double length = 0;  // m
  double ei = 0;      // E · 10^6 · I, kN·m², the beam's own
  std::vector<reaction> reactions;
  int indeterminacy = 0;  // the reactions beyond what statics decides
  // Every term of M(x) with its origin, the loads' first, then the
  // reactions' in the order of the supports.
  std::vector<sourced_term> terms;
  // What values are computed from: the same M(x) summed per (a, n, until),
  // in the order of their first term, zero sums left out. A load that stands
  // on a support goes straight into it, so the two never cancel in a sum. A
  // linearly varying load is written here as its own brackets up to its end
  // and, past it, as its resultant and higher moments about that end, so
  // that its effect keeps its digits however short it is.
  std::vector<bracket_term> combined;
  // What θ and v are raised from on a beam whose segments have their own
  // E·I: EI₀·κ, EI₀ = ei the beam's own, as curvature_terms writes it,
  // summed per bracket. Empty on a beam of one E·I, whose θ and v are
  // raised from combined.
  std::vector<bracket_term> curvature;
  double c1 = 0;  // kN·m², EI times the slope at x = 0
  double c2 = 0;  // kN·m³, EI times the upward deflection at x = 0
  linear_system system;
  std::vector<double> hinges;  // m, in the order of beam::hinges
  // 0, the length, the supports, the hinges, the loads' positions and ends,
  // sorted, each once.
  std::vector<double> breakpoints;
  std::vector<segment> segments;  // one between each two breakpoints

  double span() const { return length; }

  // The terms q is raised from: combined, or for θ and v the curvature.
  std::span<const bracket_term> terms_of(quantity q) const;

  // The value at x (0 <= x <= length). Sums that cancel down to their
  // rounding error are returned as 0, and so are y at a support and θ at a
  // fixed one, which their conditions hold at zero (not y at a spring or a
  // settled support, nor θ at a rotational spring).
  double value(quantity q, double x, side from) const;
  // The same without that settling, for root searches that need every sign.
  double raw_value(quantity q, double x, side from) const;
  // A bound on the rounding error of value(q, x, from), in its units.
  double rounding_bound(quantity q, double x, side from) const;
  // value and rounding_bound together, for the price of one.
  bounded_value bounded(quantity q, double x, side from) const;
  // raw_value and bounded summed over `part` alone: a part of combined, in
  // its order, that holds every term on at x gives the same bits, as a term
  // that is off adds nothing to either sum. θ and v of a beam with a
  // curvature of its own are summed over the whole of it.
  double raw_value_over(std::span<const bracket_term> part, quantity q, double x, side from) const;
  bounded_value bounded_over(std::span<const bracket_term> part, quantity q, double x,
                             side from) const;
  // A sum of q's parts at x bounded and settled to zero as bounded()
  // settles its own.
  bounded_value settled(quantity q, double x, term_sum sum) const;
};

}  // namespace kiris::diagram
