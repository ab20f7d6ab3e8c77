// One load case as kiris asks for it, in double precision, and the checks
// that decide whether it describes a beam that can be drawn.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kiris::diagram {

inline constexpr int answer_count = 11;

// The answers in kiris's order; units are those of its questions.
struct load_case {
  double k_b = 0;   // span, m
  double t_y = 0;   // point load P, kN, downward
  double x_p = 0;   // position of P, m
  double mo = 0;    // concentrated moment Mo, kNm
  double x_mo = 0;  // position of Mo, m
  double w = 0;     // distributed load, kN/m, downward
  double x_w1 = 0;  // start of w, m
  double x_wm = 0;  // length of w, m
  double e = 0;     // modulus of elasticity, GPa
  double i = 0;     // second moment of area, m^4
  double x_b = 0;   // abscissa marked in the drawing, m
  // Each answer as it was typed ("1d-50", "-0"), for messages; empty
  // while none was given.
  std::array<std::string, answer_count> typed{};

  double& answer(int number);  // 1 to answer_count
  double answer(int number) const;
};

// Where w ends. The answers are single precision, so a start and a length
// that a user meant to reach the right support can pass it by a rounding
// step: an end within two single-precision steps past the span is the span.
double w_end(const load_case& beam);

// "position of Mo, m": what a message calls answer `number` (1 to 11).
std::string answer_name(int number);

struct case_problem {
  int answer = 0;       // the answer that makes the case no beam
  std::string message;  // what is wrong with it
};

// Empty when the case can be drawn. A zero load's position is not checked.
std::vector<case_problem> check_load_case(const load_case& beam);

}  // namespace kiris::diagram
