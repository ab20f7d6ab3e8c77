// The one set of named quantities that every analysis cycle assigns into.
// Nothing is cleared between cycles: a variable keeps its value until it is
// assigned again, so a null answer reuses the previous cycle's value.
#pragma once

namespace kiris::beam {

struct analysis_variables {
  // The load case, asked for in this order (m, kN, kNm, kN/m, GPa, m^4).
  float k_b = 0;   // span between the supports
  float t_y = 0;   // point load P
  float x_p = 0;   // position of P
  float mo = 0;    // concentrated moment Mo
  float x_mo = 0;  // position of Mo
  float w = 0;     // distributed load intensity
  float x_w1 = 0;  // start of the distributed load
  float x_wm = 0;  // length of the distributed load
  float e = 0;     // modulus of elasticity
  float i = 0;     // second moment of area
  float x_b = 0;   // abscissa of the wanted deflection

  // Derived in every cycle.
  float a_t = 0;    // bending stiffness e*i
  float payda = 0;  // denominator of c1
  float py2 = 0;    // divisor of the deflection's load terms
  float x_w2 = 0;   // end of the distributed load
  float c2 = 0;     // second integration constant
  float r1 = 0;     // reaction at the left support
  float r2 = 0;     // reaction at the right support

  // Assigned only in a cycle in which a load combination applies.
  float x = 0;   // abscissa at which the elastic curve is evaluated
  float c1 = 0;  // first integration constant
  float y = 0;   // deflection at x_b, positive downward

  float dur = 0;  // the pause value, never used
};

}  // namespace kiris::beam
