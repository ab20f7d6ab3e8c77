// The bending moment written with singularity brackets, the reactions and
// the two constants of the elastic curve solved together from equilibrium
// and the supports' conditions by a pivoting LU decomposition, refined
// against the system written to twice double precision; every value is
// then a short sum of combined terms.
#include "analysis/beam_solution.h"

#include <Eigen/LU>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analysis/twofold.h"
#include "text/messages.h"

namespace kiris::diagram {

namespace {

// E in GPa and I in m^4: EI in kN·m² is E · 10^6 · I.
constexpr double kilonewtons_per_gigapascal = 1e6;

int derivative_shift(quantity q) {
  switch (q) {
    case quantity::shear:
      return -1;
    case quantity::moment:
      return 0;
    case quantity::slope:
      return 1;
    case quantity::deflection:
      return 2;
  }
  return 0;
}

// u^n / n! for n from 0 to 5, by products.
std::array<double, 6> bracket_powers(double u) {
  std::array<double, 6> powers{1, u, 0, 0, 0, 0};
  for (std::size_t n = 2; n < powers.size(); ++n) {
    powers[n] = powers[n - 1] * u / static_cast<double>(n);
  }
  return powers;
}

// <x − a>^m / m!, zero left of a and, for m = 0, at a on the left side.
double bracket(double x, double a, int m, side from) {
  if (m < 0) {
    return 0;
  }
  const bool active = from == side::right ? x >= a : x > a;
  return active ? bracket_powers(x - a)[static_cast<std::size_t>(m)] : 0;
}

// A term's bracket raised by `shift`, zero where the term has stopped.
double bracket(double x, const bracket_term& t, int shift, side from) {
  const bool stopped = from == side::right ? x >= t.until : x > t.until;
  return stopped ? 0 : bracket(x, t.a, t.n + shift, from);
}

// The terms a load puts into M(x). A distributed load's intensity, taken on
// past its end, is taken off again there.
void add_load_terms(const load& l, std::size_t index, std::vector<sourced_term>& terms) {
  auto add = [&](double c, double a, int n) {
    terms.push_back({{c, a, n}, term_source::load, index});
  };
  switch (l.kind) {
    case load_kind::point:
      add(-l.value, l.x, 1);
      return;
    case load_kind::moment:
      add(l.value, l.x, 0);
      return;
    case load_kind::distributed:
      break;
  }
  add(-l.value, l.x, 2);
  add(l.value_to, l.to, 2);
  if (l.value_to != l.value) {
    const double rate = (l.value_to - l.value) / (l.to - l.x);
    add(-rate, l.x, 3);
    add(rate, l.to, 3);
  }
}

// The terms a load's values are computed from. A linearly varying load's
// brackets from its start would cancel past its end, by as much as the rate
// Δw/d is large: they stop there, and past the end the load acts by its
// moments about the end b, μj = ∫ w(t) (b − t)^j dt, exact for any length d:
// M gains −μ0·<x − b> − μ1 and each integral the next moment.
void add_exact_load_terms(const load& l, std::vector<bracket_term>& terms) {
  if (l.kind != load_kind::distributed || l.value == l.value_to) {
    std::vector<sourced_term> plain;
    add_load_terms(l, 0, plain);
    for (const sourced_term& t : plain) {
      terms.push_back(t.term);
    }
    return;
  }
  const double d = l.to - l.x;
  terms.push_back({-l.value, l.x, 2, l.to});
  terms.push_back({-(l.value_to - l.value) / d, l.x, 3, l.to});
  // μj = d^(j+1) (w_b + (j + 1) w_a) / ((j + 1)(j + 2)), divided by j!.
  double power = d;
  double factorial = 1;
  for (int j = 0; j < 4; ++j) {
    const double moment = power * (l.value_to + (j + 1) * l.value) / ((j + 1) * (j + 2));
    terms.push_back({-moment / factorial, l.to, 1 - j});
    power *= d;
    factorial *= j + 1;
  }
}

// Terms summed per (a, n, until) in the order of their first term; sums of
// zero left out. Terms of distinct brackets keep their order, and so a sum
// over them its rounding.
std::vector<bracket_term> combine(const std::vector<bracket_term>& terms) {
  std::vector<bracket_term> combined;
  for (const bracket_term& t : terms) {
    const auto same = std::find_if(combined.begin(), combined.end(), [&](const bracket_term& c) {
      return c.a == t.a && c.n == t.n && c.until == t.until;
    });
    if (same == combined.end()) {
      combined.push_back(t);
    } else {
      same->c += t.c;
    }
  }
  std::erase_if(combined, [](const bracket_term& t) { return t.c == 0; });
  return combined;
}

// Σ c · <x − a>^(n + shift) / (n + shift)! over the terms, on the right side.
double raised_sum(const std::vector<bracket_term>& terms, double x, int shift) {
  double total = 0;
  for (const bracket_term& t : terms) {
    total += t.c * bracket(x, t, shift, side::right);
  }
  return total;
}

// The unknowns' coefficients of one support's reaction at x in a row that
// raises M by `shift`: its force is <x − x_k>^1, its moment <x − x_k>^0.
void reaction_coefficients(const beam& b, const std::vector<unknown>& unknowns, double x, int shift,
                           std::vector<double>& row) {
  for (std::size_t k = 0; k < unknowns.size(); ++k) {
    const unknown& u = unknowns[k];
    const double at = b.supports[u.support].x;
    if (u.kind == unknown_kind::force) {
      row[k] = bracket(x, at, 1 + shift, side::right);
    } else if (u.kind == unknown_kind::moment) {
      row[k] = bracket(x, at, shift, side::right);
    }
  }
}

// How many metres' powers a row's equation and an unknown carry: the system
// is solved in units of the length, so no column dwarfs another.
int row_power(condition_kind kind) {
  switch (kind) {
    case condition_kind::force_balance:
      return 0;
    case condition_kind::moment_balance:
      return 1;
    case condition_kind::zero_slope:
      return 2;
    case condition_kind::zero_deflection:
      return 3;
  }
  return 0;
}

int unknown_power(unknown_kind kind) {
  switch (kind) {
    case unknown_kind::force:
      return 0;
    case unknown_kind::moment:
      return 1;
    case unknown_kind::c1:
      return 2;
    case unknown_kind::c2:
      return 3;
  }
  return 0;
}

// x^0 to x^5 by products: the same bits on every platform.
std::array<double, 6> powers_of(double x) {
  std::array<double, 6> powers{1, 0, 0, 0, 0, 0};
  for (std::size_t k = 1; k < powers.size(); ++k) {
    powers[k] = powers[k - 1] * x;
  }
  return powers;
}

// <x − a>^m / m! on the right side, to twice double precision.
twofold exact_bracket(double x, double a, int m) {
  if (m < 0 || x < a) {
    return {};
  }
  const twofold u = two_sum(x, -a);
  twofold power{1, 0};
  for (int k = 1; k <= m; ++k) {
    power = power * u / k;
  }
  return power;
}

// raised_sum to twice double precision.
twofold exact_raised_sum(const std::vector<bracket_term>& terms, double x, int shift) {
  twofold total;
  for (const bracket_term& t : terms) {
    if (x < t.until) {
      total = total + twofold{t.c, 0} * exact_bracket(x, t.a, t.n + shift);
    }
  }
  return total;
}

// The system's coefficients and right-hand sides again, to twice double
// precision. Supports close together make the system ill-conditioned, and
// then the roundings of its entries, not only of its residuals, would cost
// the reactions their digits. The loads' part comes from their terms alone:
// past the beam's end their shear is −ΣF and their moment about x = length
// is M there, so that every row sees the loads alike.
struct exact_rows {
  std::vector<std::vector<twofold>> coefficients;
  std::vector<twofold> rhs;
};

exact_rows exact_system(const beam& b, const linear_system& system,
                        const std::vector<bracket_term>& loads) {
  const std::size_t n = system.unknowns.size();
  exact_rows exact{std::vector<std::vector<twofold>>(n, std::vector<twofold>(n)),
                   std::vector<twofold>(n)};
  const twofold force = -exact_raised_sum(loads, b.length, -1);
  const twofold end_moment = exact_raised_sum(loads, b.length, 0);
  for (std::size_t r = 0; r < n; ++r) {
    const condition& row = system.rows[r];
    std::vector<twofold>& a = exact.coefficients[r];
    const int shift = row.kind == condition_kind::zero_deflection ? 2 : 1;
    for (std::size_t c = 0; c < n; ++c) {
      const unknown& u = system.unknowns[c];
      const double at = b.supports[u.support].x;
      const bool is_force = u.kind == unknown_kind::force;
      switch (row.kind) {
        case condition_kind::force_balance:
          a[c] = {is_force ? 1.0 : 0.0, 0};
          break;
        case condition_kind::moment_balance:
          a[c] = is_force ? two_sum(row.x, -at)
                          : twofold{u.kind == unknown_kind::moment ? 1.0 : 0.0, 0};
          break;
        case condition_kind::zero_deflection:
        case condition_kind::zero_slope:
          if (u.kind == unknown_kind::c1) {
            a[c] = {shift == 2 ? row.x : 1, 0};
          } else if (u.kind == unknown_kind::c2) {
            a[c] = {shift == 2 ? 1.0 : 0.0, 0};
          } else {
            a[c] = exact_bracket(row.x, at, (is_force ? 1 : 0) + shift);
          }
          break;
      }
    }
    switch (row.kind) {
      case condition_kind::force_balance:
        exact.rhs[r] = force;
        break;
      case condition_kind::moment_balance:
        exact.rhs[r] = -(end_moment + force * two_sum(b.length, -row.x));
        break;
      case condition_kind::zero_deflection:
      case condition_kind::zero_slope:
        exact.rhs[r] = -exact_raised_sum(loads, row.x, shift);
        break;
    }
  }
  return exact;
}

// rhs − (a_hi + a_lo)·x, each row summed to twice double precision, so that
// only the final rounding is lost.
Eigen::VectorXd exact_residual(const Eigen::MatrixXd& a_hi, const Eigen::MatrixXd& a_lo,
                               const Eigen::VectorXd& x, const Eigen::VectorXd& rhs_hi,
                               const Eigen::VectorXd& rhs_lo) {
  Eigen::VectorXd residual(rhs_hi.size());
  for (Eigen::Index r = 0; r < rhs_hi.size(); ++r) {
    twofold sum{rhs_hi(r), rhs_lo(r)};
    for (Eigen::Index c = 0; c < x.size(); ++c) {
      sum = sum - two_product(a_hi(r, c), x(c)) - two_product(a_lo(r, c), x(c));
    }
    residual(r) = sum.hi + sum.lo;
  }
  return residual;
}

// C(m, j)
double choose(int m, int j) {
  double result = 1;
  for (int k = 1; k <= j; ++k) {
    result = result * (m - j + k) / k;
  }
  return result;
}

struct sum {
  double total;
  double magnitude;  // the sum of the parts' magnitudes, a bound on rounding
};

sum sum_terms(const beam_solution& s, quantity q, double x, side from) {
  const int shift = derivative_shift(q);
  double total = 0;
  double magnitude = 0;
  for (const bracket_term& t : s.combined) {
    const double part = t.c * bracket(x, t, shift, from);
    total += part;
    magnitude += std::fabs(part);
  }
  if (shift >= 1) {
    const double part = s.c1 * bracket_powers(x)[static_cast<std::size_t>(shift - 1)];
    total += part;
    magnitude += std::fabs(part);
  }
  if (shift == 2) {
    total += s.c2;
    magnitude += std::fabs(s.c2);
  }
  return {total, magnitude};
}

// In the units of the quantity.
sum evaluate(const beam_solution& s, quantity q, double x, side from) {
  const sum raw = sum_terms(s, q, x, from);
  switch (q) {
    case quantity::slope:
      return {raw.total / s.ei * 1000, raw.magnitude / s.ei * 1000};
    case quantity::deflection:
      return {-raw.total / s.ei * 1000, raw.magnitude / s.ei * 1000};
    default:
      return raw;
  }
}

// A few roundings of each term at most: anything within 64 units of the last
// place of the terms' magnitude is a cancellation to zero.
constexpr double noise = 64 * std::numeric_limits<double>::epsilon();

// Each quantity's polynomial on [from, to], in u = x − from.
segment segment_of(const beam_solution& s, double from, double to) {
  segment seg{from, to, {}};
  for (quantity q : {quantity::shear, quantity::moment, quantity::slope, quantity::deflection}) {
    auto& poly = seg.poly[static_cast<std::size_t>(q)];
    const int shift = derivative_shift(q);
    auto add_power = [&](double c, double d, int m) {
      // c (u + d)^m / m!
      double factorial = 1;
      for (int k = 2; k <= m; ++k) {
        factorial *= k;
      }
      for (int j = 0; j <= m; ++j) {
        poly[static_cast<std::size_t>(j)] +=
            c * choose(m, j) * powers_of(d)[static_cast<std::size_t>(m - j)] / factorial;
      }
    };
    for (const bracket_term& t : s.combined) {
      const int m = t.n + shift;
      if (m >= 0 && t.a <= from && from < t.until) {
        add_power(t.c, from - t.a, m);
      }
    }
    if (shift >= 1) {
      add_power(s.c1, from, shift - 1);
    }
    if (shift == 2) {
      poly[0] += s.c2;
    }
    const double scale = q == quantity::slope        ? 1000 / s.ei
                         : q == quantity::deflection ? -1000 / s.ei
                                                     : 1;
    for (double& c : poly) {
      c *= scale;
    }
  }
  return seg;
}

}  // namespace

double beam_solution::raw_value(quantity q, double x, side from) const {
  return evaluate(*this, q, x, from).total;
}

double beam_solution::value(quantity q, double x, side from) const {
  // What a support holds is zero there by its condition, whatever rounding
  // the solved reactions carry.
  for (const reaction& r : reactions) {
    if (r.x == x &&
        (q == quantity::deflection || (q == quantity::slope && r.kind == support_kind::fixed))) {
      return 0;
    }
  }
  const sum s = evaluate(*this, q, x, from);
  return std::fabs(s.total) <= noise * s.magnitude ? 0 : s.total;
}

double beam_solution::rounding_bound(quantity q, double x, side from) const {
  return noise * evaluate(*this, q, x, from).magnitude;
}

solve_outcome solve_beam(const beam& b) {
  beam_solution s;
  s.length = b.length;
  s.ei = b.e * kilonewtons_per_gigapascal * b.i;

  // A point load on a support, or a couple on a fixed one, goes straight
  // into that support and bends nothing: the support meets a downward load
  // with as large an upward force, a couple with the opposite couple.
  std::vector<double> direct_force(b.supports.size(), 0);
  std::vector<double> direct_moment(b.supports.size(), 0);
  std::vector<bracket_term> bending;  // the other loads' terms
  std::vector<const load*> bending_loads;
  for (std::size_t k = 0; k < b.loads.size(); ++k) {
    const load& l = b.loads[k];
    add_load_terms(l, k, s.terms);
    bool direct = false;
    for (std::size_t j = 0; j < b.supports.size() && !direct; ++j) {
      if (b.supports[j].x != l.x) {
        continue;
      }
      if (l.kind == load_kind::point) {
        direct_force[j] += l.value;
        direct = true;
      } else if (l.kind == load_kind::moment && b.supports[j].kind == support_kind::fixed) {
        direct_moment[j] -= l.value;
        direct = true;
      }
    }
    if (!direct) {
      bending_loads.push_back(&l);
      add_exact_load_terms(l, bending);
    }
  }
  const std::vector<bracket_term> loads_combined = combine(bending);

  linear_system& system = s.system;
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    system.unknowns.push_back({unknown_kind::force, k});
    if (b.supports[k].kind == support_kind::fixed) {
      system.unknowns.push_back({unknown_kind::moment, k});
    }
  }
  const std::size_t reaction_count = system.unknowns.size();
  s.indeterminacy = static_cast<int>(reaction_count) - 2;
  system.unknowns.push_back({unknown_kind::c1, 0});
  system.unknowns.push_back({unknown_kind::c2, 0});
  const std::size_t n = system.unknowns.size();
  const std::size_t c1_column = n - 2;
  const std::size_t c2_column = n - 1;

  auto new_row = [&](condition_kind kind, double x, std::size_t support) -> condition& {
    system.rows.push_back({kind, x, support, std::vector<double>(n, 0), 0});
    return system.rows.back();
  };
  {
    condition& row = new_row(condition_kind::force_balance, 0, 0);
    for (std::size_t k = 0; k < reaction_count; ++k) {
      row.coefficients[k] = system.unknowns[k].kind == unknown_kind::force ? 1 : 0;
    }
    for (const load* l : bending_loads) {
      row.rhs += resultant_of(*l).force;
    }
  }
  {
    const double p = b.supports.front().x;
    condition& row = new_row(condition_kind::moment_balance, p, 0);
    for (std::size_t k = 0; k < reaction_count; ++k) {
      const unknown& u = system.unknowns[k];
      row.coefficients[k] = u.kind == unknown_kind::force ? p - b.supports[u.support].x : 1;
    }
    for (const load* l : bending_loads) {
      row.rhs -= moment_about(*l, p);
    }
  }
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    const double x = b.supports[k].x;
    condition& row = new_row(condition_kind::zero_deflection, x, k);
    reaction_coefficients(b, system.unknowns, x, 2, row.coefficients);
    row.coefficients[c1_column] = x;
    row.coefficients[c2_column] = 1;
    row.rhs = -raised_sum(loads_combined, x, 2);
    if (b.supports[k].kind == support_kind::fixed) {
      condition& slope = new_row(condition_kind::zero_slope, x, k);
      reaction_coefficients(b, system.unknowns, x, 1, slope.coefficients);
      slope.coefficients[c1_column] = 1;
      slope.rhs = -raised_sum(loads_combined, x, 1);
    }
  }

  // In units of about the length (a power of two, so the scaling is exact)
  // the coefficients of a well-posed beam are of one order.
  const double unit_length = std::ldexp(1.0, std::ilogb(b.length));
  const auto size = static_cast<Eigen::Index>(n);
  const exact_rows exact = exact_system(b, system, loads_combined);
  Eigen::MatrixXd a_hi(size, size);
  Eigen::MatrixXd a_lo(size, size);
  Eigen::VectorXd rhs_hi(size);
  Eigen::VectorXd rhs_lo(size);
  std::vector<double> column_scale(n);
  for (std::size_t c = 0; c < n; ++c) {
    column_scale[c] =
        powers_of(unit_length)[static_cast<std::size_t>(unknown_power(system.unknowns[c].kind))];
  }
  for (std::size_t r = 0; r < n; ++r) {
    const double row_scale =
        1 / powers_of(unit_length)[static_cast<std::size_t>(row_power(system.rows[r].kind))];
    const auto i = static_cast<Eigen::Index>(r);
    for (std::size_t c = 0; c < n; ++c) {
      const twofold& entry = exact.coefficients[r][c];
      const double scale = column_scale[c] * row_scale;
      a_hi(i, static_cast<Eigen::Index>(c)) = entry.hi * scale;
      a_lo(i, static_cast<Eigen::Index>(c)) = entry.lo * scale;
    }
    rhs_hi(i) = exact.rhs[r].hi * row_scale;
    rhs_lo(i) = exact.rhs[r].lo * row_scale;
  }
  if (!a_hi.allFinite() || !a_lo.allFinite() || !rhs_hi.allFinite() || !rhs_lo.allFinite()) {
    return {std::nullopt, say(message::loads_too_large)};
  }
  // The checks have made sure that the supports hold the beam, so the
  // system is regular however close they stand: every pivot that is not
  // zero counts, however small beside the largest.
  Eigen::FullPivLU<Eigen::MatrixXd> lu(a_hi);
  lu.setThreshold(std::numeric_limits<double>::min());
  Eigen::VectorXd scaled = lu.solve(rhs_hi);
  // Refined against residuals of the entries to twice double precision, the
  // unknowns come out to about their last bit even where supports close
  // together make the system ill-conditioned, with the same bits on every
  // platform.
  for (int step = 0; step < 8; ++step) {
    const Eigen::VectorXd correction = lu.solve(exact_residual(a_hi, a_lo, scaled, rhs_hi, rhs_lo));
    if (!correction.allFinite()) {
      break;
    }
    const Eigen::VectorXd before = scaled;
    scaled += correction;
    if (scaled == before) {
      break;
    }
  }
  system.solution.resize(n);
  for (std::size_t c = 0; c < n; ++c) {
    system.solution[c] = scaled(static_cast<Eigen::Index>(c)) * column_scale[c];
  }
  if (!std::all_of(system.solution.begin(), system.solution.end(),
                   [](double v) { return std::isfinite(v); })) {
    return {std::nullopt, say(message::loads_too_large)};
  }

  // Two reactions follow from statics once the others are known (all of
  // them for a determinate beam): the first and the last support's forces
  // by ΣM about the other, or a lone fixed support's force and moment by ΣF
  // and ΣM. Each load's share is divided out on its own. Over the bending
  // loads they are the system's unknowns; over every load, in its order,
  // with the other reactions whole, the reactions reported.
  const std::size_t last_force =
      reaction_count == 2 && b.supports.size() == 1
          ? 1
          : reaction_count - (b.supports.back().kind == support_kind::fixed ? 2 : 1);
  auto by_statics = [&](const std::vector<const load*>& loads, std::vector<double>& values) {
    const double x0 = b.supports.front().x;
    if (b.supports.size() == 1) {
      values[0] = 0;
      values[1] = 0;
      for (const load* l : loads) {
        values[0] += resultant_of(*l).force;
        values[1] -= moment_about(*l, x0);
      }
      return;
    }
    const double x1 = b.supports.back().x;
    double first = 0;
    double last = 0;
    for (const load* l : loads) {
      first -= moment_about(*l, x1) / (x1 - x0);
      last += moment_about(*l, x0) / (x1 - x0);
    }
    for (std::size_t k = 0; k < reaction_count; ++k) {
      if (k == 0 || k == last_force) {
        continue;
      }
      const unknown& u = system.unknowns[k];
      const double at = b.supports[u.support].x;
      const bool force = u.kind == unknown_kind::force;
      first -= values[k] * (force ? x1 - at : 1) / (x1 - x0);
      last += values[k] * (force ? x0 - at : 1) / (x1 - x0);
    }
    values[0] = first;
    values[last_force] = last;
  };
  std::vector<double> reported(reaction_count);
  for (std::size_t k = 0; k < reaction_count; ++k) {
    const unknown& u = system.unknowns[k];
    reported[k] = system.solution[k] + (u.kind == unknown_kind::force ? direct_force[u.support]
                                                                      : direct_moment[u.support]);
  }
  by_statics(bending_loads, system.solution);
  std::vector<const load*> every;
  for (const load& l : b.loads) {
    every.push_back(&l);
  }
  by_statics(every, reported);

  // The constants again from two of the supports' own rows, given the
  // reactions: each of those rows then holds to the rounding of its terms,
  // so y reads a clean zero there.
  auto rest_of = [&](const condition& row) {
    double t = row.rhs;
    for (std::size_t k = 0; k < reaction_count; ++k) {
      t -= row.coefficients[k] * system.solution[k];
    }
    return t;
  };
  const condition* slope_row = nullptr;
  const condition* first_row = nullptr;
  const condition* last_row = nullptr;
  for (const condition& row : system.rows) {
    if (row.kind == condition_kind::zero_slope && slope_row == nullptr) {
      slope_row = &row;
    }
    if (row.kind == condition_kind::zero_deflection) {
      if (first_row == nullptr || row.x < first_row->x) {
        first_row = &row;
      }
      if (last_row == nullptr || row.x > last_row->x) {
        last_row = &row;
      }
    }
  }
  if (slope_row != nullptr) {
    const condition& at = *std::find_if(system.rows.begin(), system.rows.end(), [&](const auto& r) {
      return r.kind == condition_kind::zero_deflection && r.support == slope_row->support;
    });
    s.c1 = rest_of(*slope_row);
    s.c2 = rest_of(at) - s.c1 * at.x;
  } else {
    const double t0 = rest_of(*first_row);
    const double t1 = rest_of(*last_row);
    s.c1 = (t1 - t0) / (last_row->x - first_row->x);
    s.c2 = t0 - s.c1 * first_row->x;
  }
  system.solution[c1_column] = s.c1;
  system.solution[c2_column] = s.c2;

  s.reactions.resize(b.supports.size());
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    s.reactions[k] = {b.supports[k].x, b.supports[k].kind, direct_force[k], std::nullopt};
    if (b.supports[k].kind == support_kind::fixed) {
      s.reactions[k].moment = direct_moment[k];
    }
  }
  std::vector<bracket_term> all = bending;
  for (std::size_t k = 0; k < reaction_count; ++k) {
    const unknown& u = system.unknowns[k];
    const double solved = system.solution[k];
    reaction& r = s.reactions[u.support];
    if (u.kind == unknown_kind::force) {
      r.force += solved;
      all.push_back({solved, r.x, 1});
    } else {
      *r.moment += solved;
      all.push_back({solved, r.x, 0});
    }
    (u.kind == unknown_kind::force ? r.force : *r.moment) = reported[k];
  }
  for (std::size_t k = 0; k < s.reactions.size(); ++k) {
    const reaction& r = s.reactions[k];
    s.terms.push_back({{r.force, r.x, 1}, term_source::support_force, k});
    if (r.moment) {
      s.terms.push_back({{*r.moment, r.x, 0}, term_source::support_moment, k});
    }
  }
  s.combined = combine(all);

  s.breakpoints = {0, b.length};
  for (const support& sup : b.supports) {
    s.breakpoints.push_back(sup.x);
  }
  for (const load& l : b.loads) {
    s.breakpoints.push_back(l.x);
    s.breakpoints.push_back(l.to);
  }
  std::sort(s.breakpoints.begin(), s.breakpoints.end());
  s.breakpoints.erase(std::unique(s.breakpoints.begin(), s.breakpoints.end()), s.breakpoints.end());
  for (std::size_t k = 0; k + 1 < s.breakpoints.size(); ++k) {
    s.segments.push_back(segment_of(s, s.breakpoints[k], s.breakpoints[k + 1]));
  }
  return {std::move(s), {}};
}

}  // namespace kiris::diagram
