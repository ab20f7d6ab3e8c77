// ΣF = 0, ΣM = 0 about the first support, v at every support (0, −δ for a
// settled one, −R/k for a spring) with θ at a fixed one (0) or a rotational
// spring (M/k_rotation), and M = 0 at every hinge, each row in double
// precision.
#include "analysis/support_conditions.h"

#include <algorithm>

#include "analysis/bracket_terms.h"
#include "analysis/stiffness_steps.h"

namespace kiris::diagram {

namespace {

// The unknowns' coefficients at x in a row that raises M by `shift`: a
// support's force is <x − x_k>^1, its moment <x − x_k>^0, a hinge's jump of
// EI·θ <x − x_h>^−1.
// Under steps of E·I a reaction's θ and v are those of its curvature.
void reaction_coefficients(const beam& b, const std::vector<unknown>& unknowns,
                           const stiffness_profile& profile, double x, int shift,
                           std::vector<double>& row) {
  for (std::size_t k = 0; k < unknowns.size(); ++k) {
    const unknown& u = unknowns[k];
    const bool bends = u.kind == unknown_kind::force || u.kind == unknown_kind::moment;
    if (bends && shift >= 1 && !profile.uniform()) {
      const bracket_term unit{1, b.supports[u.support].x, u.kind == unknown_kind::force ? 1 : 0};
      row[k] = raised_sum(curvature_terms({&unit, 1}, profile), x, shift);
    } else if (u.kind == unknown_kind::force) {
      row[k] = bracket(x, b.supports[u.support].x, 1 + shift, side::right);
    } else if (u.kind == unknown_kind::moment) {
      row[k] = bracket(x, b.supports[u.support].x, shift, side::right);
    } else if (u.kind == unknown_kind::hinge_jump) {
      row[k] = bracket(x, b.hinges[u.support].x, shift - 1, side::right);
    }
  }
}

// Where support k's force or moment is among the unknowns.
std::size_t column_of(const linear_system& system, unknown_kind kind, std::size_t k) {
  std::size_t c = 0;
  while (system.unknowns[c].kind != kind || system.unknowns[c].support != k) {
    ++c;
  }
  return c;
}

}  // namespace

std::size_t reaction_count(const linear_system& system) {
  return system.unknowns.size() - 2;
}

std::size_t support_reaction_count(const linear_system& system) {
  return static_cast<std::size_t>(
      std::count_if(system.unknowns.begin(), system.unknowns.end(), [](const unknown& u) {
        return u.kind == unknown_kind::force || u.kind == unknown_kind::moment;
      }));
}

linear_system support_conditions(const beam& b, const std::vector<const load*>& bending_loads,
                                 const std::vector<bracket_term>& loads) {
  linear_system system;
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    system.unknowns.push_back({unknown_kind::force, k});
    if (b.supports[k].kind == support_kind::fixed || b.supports[k].k_rotation) {
      system.unknowns.push_back({unknown_kind::moment, k});
    }
  }
  const std::size_t reactions = system.unknowns.size();
  for (std::size_t h = 0; h < b.hinges.size(); ++h) {
    system.unknowns.push_back({unknown_kind::hinge_jump, h});
  }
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
    for (std::size_t k = 0; k < reactions; ++k) {
      row.coefficients[k] = system.unknowns[k].kind == unknown_kind::force ? 1 : 0;
    }
    for (const load* l : bending_loads) {
      row.rhs += resultant_of(*l).force;
    }
  }
  {
    const double p = b.supports.front().x;
    condition& row = new_row(condition_kind::moment_balance, p, 0);
    for (std::size_t k = 0; k < reactions; ++k) {
      const unknown& u = system.unknowns[k];
      row.coefficients[k] = u.kind == unknown_kind::force ? p - b.supports[u.support].x : 1;
    }
    for (const load* l : bending_loads) {
      row.rhs -= moment_about(*l, p);
    }
  }
  const double ei = b.e * 1e6 * b.i;
  const stiffness_profile profile = stiffness_profile_of(b);
  // A beam of one E·I raises the loads' own terms, uncopied.
  const std::vector<bracket_term> stepped =
      profile.uniform() ? std::vector<bracket_term>{} : curvature_terms(loads, profile);
  const std::vector<bracket_term>& curvature = profile.uniform() ? loads : stepped;
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    const support& sup = b.supports[k];
    const double x = sup.x;
    condition& row = new_row(condition_kind::zero_deflection, x, k);
    reaction_coefficients(b, system.unknowns, profile, x, 2, row.coefficients);
    row.coefficients[c1_column] = x;
    row.coefficients[c2_column] = 1;
    row.rhs = -raised_sum(curvature, x, 2);
    if (sup.kind == support_kind::spring) {
      row.coefficients[column_of(system, unknown_kind::force, k)] += ei / sup.k;
    } else if (sup.settlement != 0) {
      row.rhs -= ei * sup.settlement;
    }
    if (sup.kind == support_kind::fixed || sup.k_rotation) {
      condition& slope = new_row(condition_kind::zero_slope, x, k);
      reaction_coefficients(b, system.unknowns, profile, x, 1, slope.coefficients);
      slope.coefficients[c1_column] = 1;
      slope.rhs = -raised_sum(curvature, x, 1);
      if (sup.k_rotation) {
        slope.coefficients[column_of(system, unknown_kind::moment, k)] -= ei / *sup.k_rotation;
      }
    }
  }
  for (std::size_t h = 0; h < b.hinges.size(); ++h) {
    const double x = b.hinges[h].x;
    condition& row = new_row(condition_kind::hinge_moment, x, h);
    reaction_coefficients(b, system.unknowns, profile, x, 0, row.coefficients);
    row.rhs = -raised_sum(loads, x, 0);
  }
  return system;
}

}  // namespace kiris::diagram
