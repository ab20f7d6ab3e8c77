// σ = M·c/I at the critical section of the M diagram, with c measured down
// from the centroidal axis to the fibre, and τ = V·S/(I·b) at the axis where
// |V| is largest. kNm over m³ is kPa: the factor 10⁻³ gives MPa.
#include <cmath>

#include "section/section_stress.h"
#include "worked/steps.h"

namespace kiris::diagram {

namespace {

// The extreme moment whose stress at the fibre the peak is.
double critical_moment(const worked_builder& w, const section::section_properties& p,
                       const bending_peak& peak) {
  const double fibre_y = peak.at == fibre::top ? p.height : 0.0;
  const double m_max = w.summary.max_moment.value;
  const double m_min = w.summary.min_moment.value;
  const double off_max = std::fabs(section::bending_stress(p, m_max, fibre_y) - peak.stress);
  const double off_min = std::fabs(section::bending_stress(p, m_min, fibre_y) - peak.stress);
  return off_max <= off_min ? m_max : m_min;
}

}  // namespace

void stress_step(worked_builder& w) {
  if (!w.strength) {
    return;
  }
  const section::section_properties& p = w.b.section->properties;
  const bending_peak& bending = w.strength->bending;
  const double m = critical_moment(w, p, bending);
  const bool top = bending.at == fibre::top;
  w.begin(step_kind::stresses);
  w.add_note(top ? note_kind::critical_top : note_kind::critical_bottom,
             {result(bending.x), result(m)});
  const double c = top ? p.centroid - p.height : p.centroid;
  if (top) {
    w.add_equation({symbol("c"), sum({symbol("ȳ"), term(symbol("h"), true)}),
                    sum({operand(p.centroid), term(operand(p.height), true)}), result(c)},
                   unit_length);
  } else {
    w.add_equation({symbol("c"), symbol("ȳ"), result(c)}, unit_length);
  }
  w.add_equation(
      {symbol("σ"), fraction(product({symbol("M"), symbol("c")}), symbol("I")),
       fraction(product({signed_operand(m), raised(data_number(10), -3), signed_operand(c)}),
                operand(p.i)),
       result(bending.stress)},
      "MPa");
  const double v = w.summary.max_shear.value;
  w.add_note(note_kind::critical_shear, {result(w.strength->shear.x), result(v)});
  w.add_equation({symbol("S"), result(p.s)}, "m³");
  w.add_equation({symbol("b"), result(p.width_at_s)}, unit_length);
  w.add_equation(
      {symbol("τ"),
       fraction(product({symbol("V"), symbol("S")}), product({symbol("I"), symbol("b")})),
       fraction(product({signed_operand(v), raised(data_number(10), -3), operand(p.s)}),
                product({operand(p.i), operand(p.width_at_s)})),
       result(w.strength->shear.stress)},
      "MPa");
}

}  // namespace kiris::diagram
