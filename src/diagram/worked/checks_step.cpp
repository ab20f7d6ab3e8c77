// Each limit as a ratio of what the beam carries to what it may: the
// largest |σ|, the largest |τ| and each span's largest |y|.
#include "worked/steps.h"

namespace kiris::diagram {

namespace {

math_node checked_symbol(check_kind kind, bool allowed) {
  const char* name = kind == check_kind::bending_stress ? "σ"
                     : kind == check_kind::shear_stress ? "τ"
                                                        : "y";
  return allowed ? symbol(name, "lim") : symbol(std::string("|") + name + "|");
}

}  // namespace

void checks_step(worked_builder& w) {
  if (!w.strength || !w.strength->checks) {
    return;
  }
  w.begin(step_kind::checks);
  for (const limit_check& c : *w.strength->checks) {
    w.add_equation({fraction(checked_symbol(c.what, false), checked_symbol(c.what, true)),
                    fraction(operand(c.value), operand(c.allowed)), result(c.ratio)});
    w.add_note(c.holds ? note_kind::check_holds : note_kind::check_fails,
               {result(c.ratio), result(c.x)});
  }
}

}  // namespace kiris::diagram
