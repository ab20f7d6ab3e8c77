// ΣF = 0, ΣM = 0 about the first support, and v = 0 at every support with
// θ = 0 at a fixed one, each row in double precision.
#include "analysis/support_conditions.h"

#include "analysis/bracket_terms.h"

namespace kiris::diagram {

namespace {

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

}  // namespace

std::size_t reaction_count(const linear_system& system) {
  return system.unknowns.size() - 2;
}

linear_system support_conditions(const beam& b, const std::vector<const load*>& bending_loads,
                                 const std::vector<bracket_term>& loads) {
  linear_system system;
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    system.unknowns.push_back({unknown_kind::force, k});
    if (b.supports[k].kind == support_kind::fixed) {
      system.unknowns.push_back({unknown_kind::moment, k});
    }
  }
  const std::size_t reactions = system.unknowns.size();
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
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    const double x = b.supports[k].x;
    condition& row = new_row(condition_kind::zero_deflection, x, k);
    reaction_coefficients(b, system.unknowns, x, 2, row.coefficients);
    row.coefficients[c1_column] = x;
    row.coefficients[c2_column] = 1;
    row.rhs = -raised_sum(loads, x, 2);
    if (b.supports[k].kind == support_kind::fixed) {
      condition& slope = new_row(condition_kind::zero_slope, x, k);
      reaction_coefficients(b, system.unknowns, x, 1, slope.coefficients);
      slope.coefficients[c1_column] = 1;
      slope.rhs = -raised_sum(loads, x, 1);
    }
  }
  return system;
}

}  // namespace kiris::diagram
