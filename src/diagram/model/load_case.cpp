// The answer table of a load case and the checks of a drawable beam: a
// positive finite span and stiffness, finite loads, every non-zero load on
// the span.
#include "model/load_case.h"

#include <cmath>

#include "text/number_text.h"

namespace kiris::diagram {

namespace {

constexpr std::array<std::string_view, answer_count> answer_names{
    "span, m", "P, kN",         "position of P, m", "Mo, kNm", "position of Mo, m",
    "w, kN/m", "start of w, m", "length of w, m",   "E, GPa",  "I, m^4",
    "x_b, m"};

constexpr std::array<double load_case::*, answer_count> answer_members{
    &load_case::k_b,  &load_case::t_y, &load_case::x_p,  &load_case::mo,
    &load_case::x_mo, &load_case::w,   &load_case::x_w1, &load_case::x_wm,
    &load_case::e,    &load_case::i,   &load_case::x_b};

// An answer as the user typed it, or its value when none was typed.
std::string shown(const load_case& beam, int number) {
  const std::string& typed = beam.typed[static_cast<std::size_t>(number - 1)];
  return typed.empty() ? answer_text(beam.answer(number)) : typed;
}

}  // namespace

double& load_case::answer(int number) {
  return this->*answer_members[static_cast<std::size_t>(number - 1)];
}

double load_case::answer(int number) const {
  return this->*answer_members[static_cast<std::size_t>(number - 1)];
}

double w_end(const load_case& beam) {
  const double end = beam.x_w1 + beam.x_wm;
  constexpr double two_float_steps = 0x1p-22;
  return end > beam.k_b && end <= beam.k_b * (1 + two_float_steps) ? beam.k_b : end;
}

std::string_view answer_name(int number) {
  return answer_names[static_cast<std::size_t>(number - 1)];
}

std::vector<case_problem> check_load_case(const load_case& beam) {
  std::vector<case_problem> problems;
  auto positive_finite = [&](int number) {
    const double value = beam.answer(number);
    if (!(std::isfinite(value) && value > 0)) {
      problems.push_back({number, shown(beam, number) + " is not a positive finite number"});
    }
  };
  auto finite = [&](int number) {
    if (!std::isfinite(beam.answer(number))) {
      problems.push_back({number, shown(beam, number) + " is not a finite load"});
    }
  };
  positive_finite(1);
  const bool span_known = problems.empty();
  const std::string span_text = span_known ? "[0, " + shown(beam, 1) + "]" : "";
  // A position is judged against the span only when the span itself is good.
  auto on_span = [&](int number) {
    const double position = beam.answer(number);
    if (!std::isfinite(position)) {
      problems.push_back({number, shown(beam, number) + " is not a finite position"});
    } else if (span_known && !(position >= 0 && position <= beam.k_b)) {
      problems.push_back({number, shown(beam, number) + " lies outside the span " + span_text});
    }
  };
  finite(2);
  if (beam.t_y != 0) {
    on_span(3);
  }
  finite(4);
  if (beam.mo != 0) {
    on_span(5);
  }
  finite(6);
  if (beam.w != 0) {
    on_span(7);
    if (!std::isfinite(beam.x_wm)) {
      problems.push_back({8, shown(beam, 8) + " is not a finite length"});
    } else if (beam.x_wm < 0) {
      problems.push_back({8, shown(beam, 8) + " is a negative length"});
    } else if (span_known && std::isfinite(beam.x_w1) && beam.x_w1 >= 0 &&
               !(w_end(beam) <= beam.k_b)) {
      problems.push_back(
          {8, "the load ends at " + answer_text(w_end(beam)) + ", past the span " + span_text});
    }
  }
  positive_finite(9);
  positive_finite(10);
  return problems;
}

}  // namespace kiris::diagram
