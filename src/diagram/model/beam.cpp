// The answers case as a beam, the resultants of loads, and the checks that
// a beam can be solved: every rule is said in words naming the support or
// load it concerns.
#include "model/beam.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/beam_mechanism.h"
#include "text/messages.h"
#include "text/number_text.h"

namespace kiris::diagram {

namespace {

// Two supports a gap apart or a fixed one hold any beam; what bounds the
// solve is the size of its numbers. Every moment the loads make is at most
// m, a reaction at most about m over the smallest gap between supports, and
// the system's rows and the elastic curve multiply those by up to the cube
// of the length; a margin covers the factorials and the exact products.
bool within_double_range(const beam& b) {
  double moments = 0;
  for (const load& l : b.loads) {
    moments += l.kind == load_kind::moment
                   ? std::fabs(l.value)
                   : (std::fabs(l.value) + std::fabs(l.value_to)) * b.length *
                         (l.kind == load_kind::distributed ? b.length : 1);
  }
  std::vector<double> xs;
  for (const support& s : b.supports) {
    xs.push_back(s.x);
  }
  std::sort(xs.begin(), xs.end());
  double gap = b.length;
  for (std::size_t k = 1; k < xs.size(); ++k) {
    gap = std::min(gap, xs[k] - xs[k - 1]);
  }
  constexpr double largest = 1e280;
  const double reach = std::pow(1 + b.length, 3) * 1e3;
  const double ei = b.e * 1e6 * b.i;
  // A settlement bends the beam by about EI·δ over the square of the gap,
  // and a soft spring's row carries EI/k.
  double flexibility = 0;
  for (const support& s : b.supports) {
    moments += ei * std::fabs(s.settlement) / (gap * gap);
    flexibility = std::max(flexibility, s.kind == support_kind::spring ? ei / s.k : 0);
    flexibility = std::max(flexibility, s.k_rotation ? ei / *s.k_rotation : 0);
  }
  const double forces = moments / gap + moments;
  return forces * reach <= largest && ei > 0 && forces * reach / ei <= largest &&
         flexibility * reach <= largest;
}

// Where one stretch is over 10^15 times stiffer than another, the rows of
// θ and v weigh the softer one's share so far above the rows of equilibrium
// that twice double precision cannot carry both into every reaction: the
// stiffer stretch is rigid beside the other. The beam's own E·I counts
// where a stretch keeps it.
void stretches_apart(const beam& b, std::vector<std::string>& problems) {
  if (b.segments.empty()) {
    return;
  }
  const std::vector<beam_stretch> stretches = stretches_of(b);
  const auto [softest, stiffest] = std::minmax_element(
      stretches.begin(), stretches.end(),
      [](const beam_stretch& p, const beam_stretch& q) { return p.rigidity < q.rigidity; });
  const double ratio = stiffest->rigidity / softest->rigidity;
  if (!(ratio > 1e15)) {
    return;
  }
  const auto name = [](const beam_stretch& s) {
    return s.segment ? say(message::segment_number, {std::to_string(*s.segment + 1)})
                     : say(message::beam_own_stiffness);
  };
  // The message names a segment, the other stretch beside it.
  const beam_stretch& named = stiffest->segment ? *stiffest : *softest;
  const beam_stretch& other = stiffest->segment ? *softest : *stiffest;
  problems.push_back(
      say(message::stretches_beyond_double, {name(named), answer_text(named.rigidity), name(other),
                                             answer_text(other.rigidity), answer_text(ratio)}));
}

}  // namespace

std::string_view support_kind_name(support_kind kind) {
  switch (kind) {
    case support_kind::pin:
      return "pin";
    case support_kind::roller:
      return "roller";
    case support_kind::fixed:
      return "fixed";
    case support_kind::spring:
      return "spring";
  }
  return "";
}

std::string support_kind_word(support_kind kind) {
  switch (kind) {
    case support_kind::pin:
      return say(message::kind_pin);
    case support_kind::roller:
      return say(message::kind_roller);
    case support_kind::fixed:
      break;
    case support_kind::spring:
      return say(message::kind_spring);
  }
  return "";
}

beam beam_of(const load_case& answers) {
  beam b;
  b.length = answers.k_b;
  b.e = answers.e;
  b.i = answers.i;
  b.x_b = answers.x_b;
  b.supports = {{0, support_kind::pin}, {answers.k_b, support_kind::roller}};
  if (answers.t_y != 0) {
    b.loads.push_back({load_kind::point, answers.x_p, answers.x_p, answers.t_y, answers.t_y});
  }
  if (answers.mo != 0) {
    b.loads.push_back({load_kind::moment, answers.x_mo, answers.x_mo, answers.mo, answers.mo});
  }
  // A load of no length carries nothing, whatever its intensity.
  if (answers.w != 0 && answers.x_wm > 0) {
    b.loads.push_back({load_kind::distributed, answers.x_w1, w_end(answers), answers.w, answers.w});
  }
  b.origin = beam_origin::answers;
  b.answers = answers;
  return b;
}

load_resultant resultant_of(const load& l) {
  switch (l.kind) {
    case load_kind::point:
      return {l.value, l.x};
    case load_kind::moment:
      return {0, l.x};
    case load_kind::distributed:
      break;
  }
  const double length = l.to - l.x;
  const double force = (l.value + l.value_to) / 2 * length;
  // A trapezoid's centroid from its start; a uniform load's is its middle,
  // which the general form would give only to rounding.
  if (l.value == l.value_to) {
    return {force, l.x + length / 2};
  }
  const double sum = l.value + l.value_to;
  const double centroid =
      sum == 0 ? l.x + length / 2 : l.x + length * (l.value + 2 * l.value_to) / (3 * sum);
  return {force, centroid};
}

double moment_about(const load& l, double p) {
  switch (l.kind) {
    case load_kind::point:
      return l.value * (l.x - p);
    case load_kind::moment:
      return l.value;
    case load_kind::distributed:
      break;
  }
  // Each part about its own centroid.
  const load_parts parts = rectangle_and_triangle(l);
  return parts.rectangle.force * (parts.rectangle.x - p) +
         parts.triangle.force * (parts.triangle.x - p);
}

load_parts rectangle_and_triangle(const load& l) {
  const double length = l.to - l.x;
  return {{l.value * length, l.x + length / 2},
          {(l.value_to - l.value) * length / 2, l.x + length * 2 / 3}};
}

double flexural_rigidity(double e, double i) {
  // E in GPa and I in m^4: kN·m² is E · 10^6 · I.
  return e * 1e6 * i;
}

double segment_rigidity(double beam_e, double beam_i, const stiffness_segment& s) {
  return flexural_rigidity(s.e.value_or(beam_e), s.i.value_or(beam_i));
}

std::vector<beam_stretch> stretches_of(const beam& b) {
  std::vector<std::size_t> order(b.segments.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    order[k] = k;
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t p, std::size_t q) { return b.segments[p].from < b.segments[q].from; });
  const double own = flexural_rigidity(b.e, b.i);
  std::vector<beam_stretch> stretches;
  double at = 0;
  for (const std::size_t k : order) {
    const stiffness_segment& g = b.segments[k];
    if (at < g.from) {
      stretches.push_back({at, g.from, own, std::nullopt});
    }
    stretches.push_back({g.from, g.to, segment_rigidity(b.e, b.i, g), k});
    at = g.to;
  }
  if (at < b.length) {
    stretches.push_back({at, b.length, own, std::nullopt});
  }
  return stretches;
}

std::vector<std::string> check_beam(const beam& b) {
  std::vector<std::string> problems;
  auto positive_finite = [&](std::string_view name, double value) {
    if (!(std::isfinite(value) && value > 0)) {
      problems.push_back(
          say(message::not_positive_finite, {std::string{name} + " = " + answer_text(value)}));
    }
  };
  positive_finite("length", b.length);
  positive_finite("E", b.e);
  positive_finite("I", b.i);
  // The solver divides by E·I in kN·m², E · 10^6 · I: a product that leaves
  // the range of a double would make every slope and deflection 0.
  if (problems.empty() && !std::isnormal(b.e * 1e6 * b.i)) {
    problems.push_back(say(message::stiffness_beyond_double, {answer_text(b.e), answer_text(b.i)}));
  }
  const bool length_known = problems.empty() || (std::isfinite(b.length) && b.length > 0);
  auto on_beam = [&](const std::string& what, std::string_view key, double x) {
    if (!std::isfinite(x)) {
      problems.push_back(
          what + ": " +
          say(message::not_finite_position, {std::string{key} + " = " + answer_text(x)}));
    } else if (length_known && !(x >= 0 && x <= b.length)) {
      problems.push_back(what + ": " +
                         say(message::outside_beam,
                             {std::string{key} + " = " + answer_text(x), answer_text(b.length)}));
    }
  };
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    const support& s = b.supports[k];
    const std::string what = say(message::support_number, {std::to_string(k + 1)});
    on_beam(what, "x", s.x);
    const auto stiffness = [&](std::string_view key, double value) {
      if (!(std::isfinite(value) && value > 0)) {
        problems.push_back(
            what + ": " +
            say(message::not_positive_finite, {std::string{key} + " = " + answer_text(value)}));
      }
    };
    // Beyond 10^15 either way the spring's share of its row and the rest
    // differ by more than the solve's twice double precision can carry
    // into every reaction: such a spring is a rigid support or none.
    const double ei = b.e * 1e6 * b.i;
    const auto beside_beam = [&](std::string_view key, double value, double ratio,
                                 std::string_view formula) {
      // A ratio past the range of a double is beyond it all the more.
      if (std::isfinite(value) && value > 0 && std::isfinite(ei) && ei > 0 &&
          !(ratio >= 1e-15 && ratio <= 1e15)) {
        problems.push_back(
            what + ": " +
            say(message::stiffness_beside_beam, {std::string{key} + " = " + answer_text(value),
                                                 std::string{formula}, answer_text(ratio)}));
      }
    };
    const double l = b.length;
    if (s.kind == support_kind::spring) {
      stiffness("k", s.k);
      beside_beam("k", s.k, s.k * l * l * l / ei, "k·L³/EI");
    }
    if (s.k_rotation) {
      stiffness("k_rotation", *s.k_rotation);
      beside_beam("k_rotation", *s.k_rotation, *s.k_rotation * l / ei, "k_rotation·L/EI");
      if (s.kind == support_kind::fixed) {
        problems.push_back(what + ": " + say(message::rotation_on_fixed));
      }
    }
    if (!std::isfinite(s.settlement)) {
      problems.push_back(
          what + ": " +
          say(message::not_finite_number, {"settlement = " + answer_text(s.settlement)}));
    } else if (s.settlement != 0 && s.kind == support_kind::spring) {
      problems.push_back(what + ": " + say(message::settlement_on_spring));
    }
  }
  for (std::size_t k = 0; k < b.hinges.size(); ++k) {
    const double x = b.hinges[k].x;
    const std::string what = say(message::hinge_number, {std::to_string(k + 1)});
    on_beam(what, "x", x);
    if (x == 0 || (length_known && x == b.length)) {
      problems.push_back(what + ": " + say(message::hinge_at_end, {answer_text(x)}));
    }
    for (const support& s : b.supports) {
      if (s.x == x && s.kind == support_kind::fixed) {
        problems.push_back(what + ": " + say(message::hinge_on_fixed, {answer_text(x)}));
      } else if (s.x == x && s.k_rotation) {
        problems.push_back(what + ": " +
                           say(message::hinge_on_rotational_spring, {answer_text(x)}));
      }
    }
    for (std::size_t j = k + 1; j < b.hinges.size(); ++j) {
      if (b.hinges[j].x == x) {
        problems.push_back(say(message::hinges_at_one_x,
                               {std::to_string(k + 1), std::to_string(j + 1), answer_text(x)}));
      }
    }
  }
  for (std::size_t k = 0; k < b.loads.size(); ++k) {
    const load& l = b.loads[k];
    const std::string what = say(message::load_number, {std::to_string(k + 1)});
    if (l.kind == load_kind::distributed) {
      on_beam(what, "from", l.x);
      on_beam(what, "to", l.to);
      if (std::isfinite(l.x) && std::isfinite(l.to) && !(l.to > l.x)) {
        problems.push_back(what + ": " +
                           say(message::to_not_past_from, {answer_text(l.to), answer_text(l.x)}));
      }
    } else {
      on_beam(what, "x", l.x);
    }
    if (!std::isfinite(l.value) || !std::isfinite(l.value_to)) {
      problems.push_back(what + ": " + say(message::value_not_finite));
    }
    if (l.kind == load_kind::moment &&
        std::any_of(b.hinges.begin(), b.hinges.end(), [&](const hinge& h) { return h.x == l.x; })) {
      problems.push_back(what + ": " + say(message::couple_on_hinge, {answer_text(l.x)}));
    }
  }
  for (std::size_t k = 0; k < b.segments.size(); ++k) {
    const stiffness_segment& g = b.segments[k];
    const std::string what = say(message::segment_number, {std::to_string(k + 1)});
    on_beam(what, "from", g.from);
    on_beam(what, "to", g.to);
    if (std::isfinite(g.from) && std::isfinite(g.to) && !(g.to > g.from)) {
      problems.push_back(what + ": " +
                         say(message::to_not_past_from, {answer_text(g.to), answer_text(g.from)}));
    }
    if (!g.e && !g.i) {
      problems.push_back(what + ": " + say(message::segment_without_stiffness));
    }
    const auto own = [&](std::string_view key, const std::optional<double>& value) {
      if (value && !(std::isfinite(*value) && *value > 0)) {
        problems.push_back(
            what + ": " +
            say(message::not_positive_finite, {std::string{key} + " = " + answer_text(*value)}));
      }
    };
    own("E", g.e);
    own("I", g.i);
    for (std::size_t j = k + 1; j < b.segments.size(); ++j) {
      const stiffness_segment& h = b.segments[j];
      const double from = std::max(g.from, h.from);
      const double to = std::min(g.to, h.to);
      if (from < to) {
        problems.push_back(say(
            message::segments_overlap,
            {std::to_string(k + 1), std::to_string(j + 1), answer_text(from), answer_text(to)}));
      }
    }
    if (problems.empty() && !std::isnormal(segment_rigidity(b.e, b.i, g))) {
      problems.push_back(say(message::stiffness_beyond_double,
                             {answer_text(g.e.value_or(b.e)), answer_text(g.i.value_or(b.i))}));
    }
  }
  if (problems.empty()) {
    stretches_apart(b, problems);
  }
  if (b.supports.empty()) {
    problems.push_back(say(message::no_support));
    return problems;
  }
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    for (std::size_t j = k + 1; j < b.supports.size(); ++j) {
      if (b.supports[k].x == b.supports[j].x) {
        problems.push_back(
            say(message::supports_at_one_x,
                {std::to_string(k + 1), std::to_string(j + 1), answer_text(b.supports[k].x)}));
      }
    }
  }
  if (!b.hinges.empty()) {
    if (problems.empty()) {
      if (auto moving = mechanism_of(b)) {
        problems.push_back(std::move(*moving));
      }
    }
  } else if (b.supports.size() == 1 && b.supports[0].kind != support_kind::fixed &&
             !b.supports[0].k_rotation) {
    problems.push_back(say(message::single_support_turns,
                           {support_kind_word(b.supports[0].kind), answer_text(b.supports[0].x)}));
  }
  if (problems.empty() && !within_double_range(b)) {
    problems.push_back(say(message::beam_too_large));
  }
  return problems;
}

}  // namespace kiris::diagram
