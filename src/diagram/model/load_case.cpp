// The answer table of a load case and the checks of a drawable beam: a
// positive finite span and stiffness, finite loads, every non-zero load on
// the span.
#include "model/load_case.h"

#include <cmath>

#include "text/messages.h"
#include "text/number_text.h"

namespace kiris::diagram {

namespace {

// Entry n − 1 names answer n, in the same order as the fields of load_case and as answer_members
// below.
constexpr std::array<message, answer_count> answer_names{
    message::answer_span, message::answer_p, message::answer_x_p,  message::answer_mo,
    message::answer_x_mo, message::answer_w, message::answer_x_w1, message::answer_x_wm,
    message::answer_e,    message::answer_i, message::answer_x_b};

// Pointers to members let answer(number) reach a field by its number alone. Their order must match
// answer_names and the typed array, or a message would name one answer while showing another's
// value.
constexpr std::array<double load_case::*, answer_count> answer_members{
    &load_case::k_b,  &load_case::t_y, &load_case::x_p,  &load_case::mo,
    &load_case::x_mo, &load_case::w,   &load_case::x_w1, &load_case::x_wm,
    &load_case::e,    &load_case::i,   &load_case::x_b};

// An answer as the user typed it, or its value when none was typed.
std::string shown(const load_case& beam, int number) {
  // typed[n − 1] holds answer n exactly as entered. It is empty when nothing was typed, and then
  // the stored value is formatted instead.
  const std::string& typed = beam.typed[static_cast<std::size_t>(number - 1)];
  return typed.empty() ? answer_text(beam.answer(number)) : typed;
}

}  // namespace

// number must lie in 1 to answer_count, since it indexes the table at number − 1.
double& load_case::answer(int number) {
  return this->*answer_members[static_cast<std::size_t>(number - 1)];
}

double load_case::answer(int number) const {
  return this->*answer_members[static_cast<std::size_t>(number - 1)];
}

double w_end(const load_case& beam) {
  const double end = beam.x_w1 + beam.x_wm;
  // 0x1p-22 is 2^-22, twice float's relative step of 2^-23. With span 6, an end of 6.0000005 is
  // under 6·(1 + 2^-22) ≈ 6.0000014, so it returns 6. An end at or below the span is returned
  // unchanged.
  constexpr double two_float_steps = 0x1p-22;
  return end > beam.k_b && end <= beam.k_b * (1 + two_float_steps) ? beam.k_b : end;
}

std::string answer_name(int number) {
  return say(answer_names[static_cast<std::size_t>(number - 1)]);
}

std::vector<case_problem> check_load_case(const load_case& beam) {
  std::vector<case_problem> problems;
  auto positive_finite = [&](int number) {
    const double value = beam.answer(number);
    if (!(std::isfinite(value) && value > 0)) {
      problems.push_back({number, say(message::not_positive_finite, {shown(beam, number)})});
    }
  };
  auto finite = [&](int number) {
    if (!std::isfinite(beam.answer(number))) {
      problems.push_back({number, say(message::not_finite_load, {shown(beam, number)})});
    }
  };
  positive_finite(1);
  // Only answer 1 has been checked at this point, so an empty list means the span is positive and
  // finite.
  const bool span_known = problems.empty();
  const std::string span_text = span_known ? "[0, " + shown(beam, 1) + "]" : "";
  // A position is judged against the span only when the span itself is good.
  auto on_span = [&](int number) {
    const double position = beam.answer(number);
    if (!std::isfinite(position)) {
      problems.push_back({number, say(message::not_finite_position, {shown(beam, number)})});
    } else if (span_known && !(position >= 0 && position <= beam.k_b)) {
      problems.push_back({number, say(message::outside_span, {shown(beam, number), span_text})});
    }
  };
  finite(2);
  // A zero load is absent, so its position is never judged.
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
    // Answer 8 is reported once, with the first problem that applies. Its end is compared with the
    // span only when the start is a finite non-negative number. Otherwise answer 7 has already
    // been reported.
    if (!std::isfinite(beam.x_wm)) {
      problems.push_back({8, say(message::not_finite_length, {shown(beam, 8)})});
    } else if (beam.x_wm < 0) {
      problems.push_back({8, say(message::negative_length, {shown(beam, 8)})});
    } else if (span_known && std::isfinite(beam.x_w1) && beam.x_w1 >= 0 &&
               !(w_end(beam) <= beam.k_b)) {
      problems.push_back({8, say(message::load_past_span, {answer_text(w_end(beam)), span_text})});
    }
  }
  positive_finite(9);
  positive_finite(10);
  return problems;
}

}  // namespace kiris::diagram
