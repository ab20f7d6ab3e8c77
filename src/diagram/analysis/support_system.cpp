// Solved in units of about the length, refined until the unknowns stop
// changing: the same bits on every platform.
#include "analysis/support_system.h"

#include <Eigen/LU>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "analysis/bracket_terms.h"
#include "analysis/stiffness_steps.h"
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

// How many times a row integrates M: v twice, θ once, M itself at a hinge.
int row_shift(condition_kind kind) {
  switch (kind) {
    case condition_kind::zero_deflection:
      return 2;
    case condition_kind::zero_slope:
      return 1;
    default:
      return 0;
  }
}

// E in GPa and I in m^4: EI in kN·m².
double beam_stiffness(const beam& b) {
  return b.e * 1e6 * b.i;
}

// The system's coefficients and right-hand sides again, to twice double
// precision. Supports close together make the system ill-conditioned, and
// then the roundings of its entries, not only of its residuals, would cost
// the reactions their digits.
std::vector<std::vector<twofold>> exact_coefficients(const beam& b, const linear_system& system) {
  const std::size_t n = system.unknowns.size();
  std::vector<std::vector<twofold>> coefficients(n, std::vector<twofold>(n));
  const double ei = beam_stiffness(b);
  // Under steps of E·I the rows of θ and v raise each reaction's curvature.
  const stiffness_profile profile = stiffness_profile_of(b);
  for (std::size_t r = 0; r < n; ++r) {
    const condition& row = system.rows[r];
    std::vector<twofold>& a = coefficients[r];
    const int shift = row_shift(row.kind);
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
          } else if (!is_hinge && shift >= 1 && !profile.uniform()) {
            const bracket_term unit{1, at, is_force ? 1 : 0};
            a[c] = exact_raised_sum(curvature_terms({&unit, 1}, profile), row.x, shift);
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
  }
  return coefficients;
}

// The right-hand sides of one group: its loads' part comes from their terms
// alone (past the beam's end their shear is −ΣF and their moment about
// x = length is M there, so that every row sees the loads alike), the
// settlements' from EI·v = −EI·δ at each settled support.
std::vector<twofold> exact_rhs(const beam& b, const linear_system& system,
                               const support_group& group) {
  const std::size_t n = system.unknowns.size();
  const std::vector<bracket_term>& loads = group.loads;
  const double ei = beam_stiffness(b);
  const stiffness_profile profile = stiffness_profile_of(b);
  // A beam of one E·I raises the loads' own terms, uncopied.
  const std::vector<bracket_term> stepped =
      profile.uniform() ? std::vector<bracket_term>{} : curvature_terms(loads, profile);
  const std::vector<bracket_term>& curvature = profile.uniform() ? loads : stepped;
  std::vector<twofold> rhs(n);
  const twofold force = -exact_raised_sum(loads, b.length, -1);
  const twofold end_moment = exact_raised_sum(loads, b.length, 0);
  for (std::size_t r = 0; r < n; ++r) {
    const condition& row = system.rows[r];
    switch (row.kind) {
      case condition_kind::force_balance:
        rhs[r] = force;
        break;
      case condition_kind::moment_balance:
        rhs[r] = -(end_moment + force * two_sum(b.length, -row.x));
        break;
      case condition_kind::zero_deflection:
      case condition_kind::zero_slope:
      case condition_kind::hinge_moment:
        rhs[r] = -exact_raised_sum(row_shift(row.kind) >= 1 ? curvature : loads, row.x,
                                   row_shift(row.kind));
        if (const double settlement = b.supports[row.support].settlement;
            group.settlements && row.kind == condition_kind::zero_deflection && settlement != 0) {
          rhs[r] = rhs[r] - two_product(ei, settlement);
        }
        break;
    }
  }
  return rhs;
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

std::vector<std::vector<double>> solve_support_system(const beam& b, const linear_system& system,
                                                      const std::vector<support_group>& groups) {
  const std::size_t n = system.unknowns.size();
  // In units of about the length (a power of two, so the scaling is exact)
  // the coefficients of a well-posed beam are of one order.
  const double unit_length = std::ldexp(1.0, std::ilogb(b.length));
  // The rows of θ and v are EI₀ times the curvature, which is up to the
  // softest stretch's EI₀/EI times M, and so are the constants and the
  // hinges' jumps: in units of that factor, whatever EI₀ is beside the
  // stretches' own, they weigh as the rows of equilibrium do. The checks
  // keep every other stretch within 10¹⁵ of it.
  const double unit_flexibility = std::ldexp(1.0, std::ilogb(stiffness_profile_of(b).largest()));
  const auto size = static_cast<Eigen::Index>(n);
  std::vector<double> column_scale(n);
  for (std::size_t c = 0; c < n; ++c) {
    const unknown_kind kind = system.unknowns[c].kind;
    column_scale[c] = powers_of(unit_length)[static_cast<std::size_t>(unknown_power(kind))];
    if (kind == unknown_kind::hinge_jump || kind == unknown_kind::c1 || kind == unknown_kind::c2) {
      column_scale[c] *= unit_flexibility;
    }
  }
  std::vector<double> row_scale(n);
  for (std::size_t r = 0; r < n; ++r) {
    const condition_kind kind = system.rows[r].kind;
    row_scale[r] = 1 / powers_of(unit_length)[static_cast<std::size_t>(row_power(kind))];
    if (kind == condition_kind::zero_slope || kind == condition_kind::zero_deflection) {
      row_scale[r] /= unit_flexibility;
    }
  }
  Eigen::MatrixXd a_hi(size, size);
  Eigen::MatrixXd a_lo(size, size);
  {
    // Gone once scaled, before the factorisation makes its own copy.
    const std::vector<std::vector<twofold>> exact = exact_coefficients(b, system);
    for (std::size_t r = 0; r < n; ++r) {
      for (std::size_t c = 0; c < n; ++c) {
        const double scale = column_scale[c] * row_scale[r];
        a_hi(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c)) = exact[r][c].hi * scale;
        a_lo(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c)) = exact[r][c].lo * scale;
      }
    }
  }
  if (!a_hi.allFinite() || !a_lo.allFinite()) {
    return {};
  }
  // The checks have made sure that the supports hold the beam, so the
  // system is regular however close they stand: every pivot that is not
  // zero counts, however small beside the largest.
  Eigen::FullPivLU<Eigen::MatrixXd> lu(a_hi);
  lu.setThreshold(std::numeric_limits<double>::min());
  std::vector<std::vector<double>> solutions;
  for (const support_group& group : groups) {
    const std::vector<twofold> exact = exact_rhs(b, system, group);
    Eigen::VectorXd rhs_hi(size);
    Eigen::VectorXd rhs_lo(size);
    for (std::size_t r = 0; r < n; ++r) {
      rhs_hi(static_cast<Eigen::Index>(r)) = exact[r].hi * row_scale[r];
      rhs_lo(static_cast<Eigen::Index>(r)) = exact[r].lo * row_scale[r];
    }
    if (!rhs_hi.allFinite() || !rhs_lo.allFinite()) {
      return {};
    }
    Eigen::VectorXd scaled = lu.solve(rhs_hi);
    // Refined against residuals of the entries to twice double precision,
    // the unknowns come out to about their last bit even where supports
    // close together make the system ill-conditioned, with the same bits on
    // every platform.
    for (int step = 0; step < 8; ++step) {
      const Eigen::VectorXd correction =
          lu.solve(exact_residual(a_hi, a_lo, scaled, rhs_hi, rhs_lo));
      if (!correction.allFinite()) {
        break;
      }
      const Eigen::VectorXd before = scaled;
      scaled += correction;
      if (scaled == before) {
        break;
      }
    }
    // What the refinement leaves where the exact value is zero is the
    // rounding of twice double precision: a reaction that no load of the
    // group reaches (a span hung from hinges with nothing on it) comes out
    // some 2^-105 of the system's terms. An unknown whose every term is that
    // far below the largest term of any row is taken as the zero it is; one
    // that is small but weighs in a row (the couple of a soft rotational
    // spring under a stiff beam) keeps its value.
    const Eigen::MatrixXd terms = a_hi.cwiseAbs() * scaled.cwiseAbs().asDiagonal();
    const double largest = std::max(terms.maxCoeff(), rhs_hi.cwiseAbs().maxCoeff());
    std::vector<double> solution(n);
    for (std::size_t c = 0; c < n; ++c) {
      const auto column = static_cast<Eigen::Index>(c);
      solution[c] = terms.col(column).maxCoeff() <= std::ldexp(largest, -90)
                        ? 0
                        : scaled(column) * column_scale[c];
    }
    if (!std::all_of(solution.begin(), solution.end(), [](double v) { return std::isfinite(v); })) {
      return {};
    }
    solutions.push_back(std::move(solution));
  }
  return solutions;
}

}  // namespace kiris::diagram
