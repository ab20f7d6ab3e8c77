// The simply supported beam of one load case, solved in closed form with
// singularity functions: reactions, shear, moment, slope and deflection at
// any abscissa, in kiris's units and signs.
#pragma once

#include <array>
#include <vector>

#include "diagram/load_case.h"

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

class beam_solution {
 public:
  // The case must have passed check_load_case.
  explicit beam_solution(const load_case& beam);

  double span() const { return k_b_; }
  double r1() const { return r1_; }  // kN, upward
  double r2() const { return r2_; }  // kN, upward

  // The value at x (0 <= x <= span). Sums that cancel down to their rounding
  // error are returned as 0, so the supports show a clean zero moment and
  // deflection.
  double value(quantity q, double x, side from) const;
  // The same without that settling, for root searches that need every sign.
  double raw_value(quantity q, double x, side from) const;

  // 0, the span and the abscissae of the non-zero loads, sorted, each once:
  // within two neighbours every quantity is one polynomial.
  const std::vector<double>& breakpoints() const { return breakpoints_; }

 private:
  // c · <x − p>^n / n! in the bending moment; shear, slope and deflection
  // lower or raise n.
  struct term {
    double c;
    double p;
    int n;
  };

  struct sum {
    double total;
    double magnitude;  // the sum of the terms' magnitudes, a bound on rounding
  };
  // The terms of EI·θ or EI·v in kN·m² and kN·m³, of V and M as they are.
  sum sum_terms(quantity q, double x, side from) const;
  // In the units of the quantity.
  sum evaluate(quantity q, double x, side from) const;

  double k_b_;
  double r1_;
  double r2_;
  double ei_;  // bending stiffness, kN·m²
  double c1_;  // EI times the slope at the left support, kN·m²
  std::array<term, 5> terms_{};
  int term_count_ = 0;
  std::vector<double> breakpoints_;
};

}  // namespace kiris::diagram
