// Solved in units of about the length, refined until the unknowns stop
// changing: the same bits on every platform.
#include "analysis/support_system.h"

#include <Eigen/LU>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/bracket_terms.h"
#include "analysis/twofold.h"

namespace kiris::diagram {

namespace {

// How many metres' powers a row's equation and an unknown carry: the system
// is solved in units of the length, so no column dwarfs another.
int row_power(condition_kind kind) {
  switch (kind) {
    case condition_kind::force_balance:
      return 0;
    case condition_kind::moment_balance:
    case condition_kind::hinge_moment:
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
    case unknown_kind::hinge_jump:
    case unknown_kind::c1:
      return 2;
    case unknown_kind::c2:
      return 3;
  }
  return 0;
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
  const double ei = b.e * 1e6 * b.i;
  for (std::size_t r = 0; r < n; ++r) {
    const condition& row = system.rows[r];
    std::vector<twofold>& a = exact.coefficients[r];
    const int shift = row.kind == condition_kind::zero_deflection ? 2
                      : row.kind == condition_kind::zero_slope    ? 1
                                                                  : 0;
    for (std::size_t c = 0; c < n; ++c) {
      const unknown& u = system.unknowns[c];
      const bool is_force = u.kind == unknown_kind::force;
      const bool is_hinge = u.kind == unknown_kind::hinge_jump;
      const double at = is_hinge ? b.hinges[u.support].x : b.supports[u.support].x;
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
        case condition_kind::hinge_moment:
          if (u.kind == unknown_kind::c1) {
            a[c] = {shift == 2 ? row.x : shift == 1 ? 1.0 : 0.0, 0};
          } else if (u.kind == unknown_kind::c2) {
            a[c] = {shift == 2 ? 1.0 : 0.0, 0};
          } else {
            a[c] = exact_bracket(row.x, at, (is_force ? 1 : is_hinge ? -1 : 0) + shift);
          }
          break;
      }
    }
    // A spring's flexibility on its force, a rotational spring's on its
    // moment, each where its own support's row holds it.
    if (row.kind == condition_kind::zero_deflection || row.kind == condition_kind::zero_slope) {
      const support& sup = b.supports[row.support];
      for (std::size_t c = 0; c < n; ++c) {
        const unknown& u = system.unknowns[c];
        if (u.support != row.support) {
          continue;
        }
        if (row.kind == condition_kind::zero_deflection && u.kind == unknown_kind::force &&
            sup.kind == support_kind::spring) {
          a[c] = a[c] + twofold{ei, 0} / sup.k;
        } else if (row.kind == condition_kind::zero_slope && u.kind == unknown_kind::moment &&
                   sup.k_rotation) {
          a[c] = a[c] - twofold{ei, 0} / *sup.k_rotation;
        }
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
        exact.rhs[r] = -exact_raised_sum(loads, row.x, shift);
        if (const double settlement = b.supports[row.support].settlement; settlement != 0) {
          exact.rhs[r] = exact.rhs[r] - two_product(ei, settlement);
        }
        break;
      case condition_kind::zero_slope:
      case condition_kind::hinge_moment:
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
  std::vector<twofold> sums(static_cast<std::size_t>(rhs_hi.size()));
  for (Eigen::Index r = 0; r < rhs_hi.size(); ++r) {
    sums[static_cast<std::size_t>(r)] = {rhs_hi(r), rhs_lo(r)};
  }
  // Column by column, as the matrices are stored; each row's sum still
  // takes its terms in the order of the columns.
  for (Eigen::Index c = 0; c < x.size(); ++c) {
    for (Eigen::Index r = 0; r < rhs_hi.size(); ++r) {
      twofold& sum = sums[static_cast<std::size_t>(r)];
      sum = sum - two_product(a_hi(r, c), x(c)) - two_product(a_lo(r, c), x(c));
    }
  }
  Eigen::VectorXd residual(rhs_hi.size());
  for (Eigen::Index r = 0; r < rhs_hi.size(); ++r) {
    residual(r) = sums[static_cast<std::size_t>(r)].hi + sums[static_cast<std::size_t>(r)].lo;
  }
  return residual;
}

}  // namespace

std::vector<double> solve_support_system(const beam& b, const linear_system& system,
                                         const std::vector<bracket_term>& loads) {
  const std::size_t n = system.unknowns.size();
  // In units of about the length (a power of two, so the scaling is exact)
  // the coefficients of a well-posed beam are of one order.
  const double unit_length = std::ldexp(1.0, std::ilogb(b.length));
  const auto size = static_cast<Eigen::Index>(n);
  Eigen::MatrixXd a_hi(size, size);
  Eigen::MatrixXd a_lo(size, size);
  Eigen::VectorXd rhs_hi(size);
  Eigen::VectorXd rhs_lo(size);
  std::vector<double> column_scale(n);
  for (std::size_t c = 0; c < n; ++c) {
    column_scale[c] =
        powers_of(unit_length)[static_cast<std::size_t>(unknown_power(system.unknowns[c].kind))];
  }
  {
    // Gone once scaled, before the factorisation makes its own copy.
    const exact_rows exact = exact_system(b, system, loads);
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
  }
  if (!a_hi.allFinite() || !a_lo.allFinite() || !rhs_hi.allFinite() || !rhs_lo.allFinite()) {
    return {};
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
  std::vector<double> solution(n);
  for (std::size_t c = 0; c < n; ++c) {
    solution[c] = scaled(static_cast<Eigen::Index>(c)) * column_scale[c];
  }
  if (!std::all_of(solution.begin(), solution.end(), [](double v) { return std::isfinite(v); })) {
    return {};
  }
  return solution;
}

}  // namespace kiris::diagram
