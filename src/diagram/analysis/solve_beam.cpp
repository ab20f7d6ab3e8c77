// The bending moment written with singularity brackets, the reactions and
// the two constants of the elastic curve solved together from equilibrium
// and the supports' and hinges' conditions; a determinate beam's reactions
// then again from statics, and the constants from the supports' rows, so that they hold
// to their rounding.
#include "analysis/solve_beam.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "analysis/beam_pieces.h"
#include "analysis/bracket_terms.h"
#include "analysis/integration_constants.h"
#include "analysis/segment_polynomials.h"
#include "analysis/statics_reactions.h"
#include "analysis/stiffness_steps.h"
#include "analysis/support_conditions.h"
#include "analysis/support_loads.h"
#include "analysis/support_system.h"
#include "text/messages.h"

namespace kiris::diagram {

namespace {

// E in GPa and I in m^4: EI in kN·m² is E · 10^6 · I.
constexpr double kilonewtons_per_gigapascal = 1e6;

// Whether the beam stands on pins, rollers and fixed supports alone, none
// of them settled, and has no hinge.
bool plain_supports(const beam& b) {
  return b.hinges.empty() &&
         std::all_of(b.supports.begin(), b.supports.end(), [](const support& s) {
           return s.kind != support_kind::spring && !s.k_rotation && s.settlement == 0;
         });
}

}  // namespace

solve_outcome solve_beam(const beam& b) {
  beam_solution s;
  s.length = b.length;
  s.ei = b.e * kilonewtons_per_gigapascal * b.i;

  load_split split = split_loads(b);
  s.terms = std::move(split.terms);
  const std::vector<bracket_term> loads_combined = combine(split.bending);
  linear_system& system = s.system;
  system = support_conditions(b, split.bending_loads, loads_combined);
  // The loads of each group of pieces solved apart and their shares added:
  // a support a group never reaches takes exactly nothing from it, and a
  // piece's reactions keep their digits beside far larger loads on another.
  const beam_pieces pieces = pieces_of(b);
  std::vector<load_group> groups = load_groups(pieces, split.bending_loads);
  std::vector<support_group> group_terms;
  for (const load_group& g : groups) {
    std::vector<bracket_term> terms;
    for (const load* l : g.loads) {
      add_exact_load_terms(*l, terms);
    }
    group_terms.push_back({combine(terms), false});
  }
  // The settlements bend the beam as a group of their own.
  if (const std::optional<piece_span> settled = settled_span(b, pieces)) {
    groups.push_back({*settled, {}});
    group_terms.push_back({{}, true});
  }
  const std::vector<std::vector<double>> shares = solve_support_system(b, system, group_terms);
  if (shares.size() != groups.size()) {
    return {std::nullopt, say(message::loads_too_large)};
  }
  const std::size_t reactions = reaction_count(system);
  const std::size_t support_reactions = support_reaction_count(system);
  // Each hinge's M = 0 is one more equation of statics.
  s.indeterminacy = static_cast<int>(support_reactions) - 2 - static_cast<int>(b.hinges.size());
  system.solution.assign(system.unknowns.size(), 0);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::optional<std::size_t> wall = lone_wall_of(b, pieces, groups[g].span);
    for (std::size_t k = 0; k < reactions; ++k) {
      const unknown& u = system.unknowns[k];
      if (u.kind == unknown_kind::hinge_jump) {
        if (on_span(pieces, b.hinges[u.support].x, groups[g].span)) {
          system.solution[k] += shares[g][k];
        }
      } else if (wall) {
        // A cantilever's statics, load by load: a couple alone gives the
        // wall no force at all, not the rounding of a solve.
        if (u.support == *wall) {
          for (const load* l : groups[g].loads) {
            system.solution[k] += u.kind == unknown_kind::force
                                      ? resultant_of(*l).force
                                      : -moment_about(*l, b.supports[*wall].x);
          }
        }
      } else if (stands_on(pieces, b.supports[u.support], groups[g].span)) {
        system.solution[k] += shares[g][k];
      }
    }
  }

  // Over the bending loads the reactions are the system's unknowns; over
  // every load, in its order, with the other reactions whole (what the
  // supports take straight from their loads added), the reactions reported.
  std::vector<double> reported(support_reactions);
  for (std::size_t k = 0; k < support_reactions; ++k) {
    const unknown& u = system.unknowns[k];
    reported[k] =
        system.solution[k] + (u.kind == unknown_kind::force ? split.direct_force[u.support]
                                                            : split.direct_moment[u.support]);
  }
  // A determinate beam's reactions are its statics, each load's share
  // divided out on its own. An indeterminate one's stay as solved to twice
  // double precision: statics redone in double would carry the rounding of
  // the largest load into every reaction, and into one its loads never reach.
  // So do a beam's with hinges, springs or settlements, which the statics of
  // two supports do not describe.
  if (s.indeterminacy == 0 && plain_supports(b)) {
    reactions_by_statics(b, system.unknowns, reactions, split.bending_loads, system.solution);
    std::vector<const load*> every;
    for (const load& l : b.loads) {
      every.push_back(&l);
    }
    reactions_by_statics(b, system.unknowns, reactions, every, reported);
  }

  std::optional<integration_constants> solved;
  if (!b.hinges.empty()) {
    solved.emplace();
    for (const std::vector<double>& share : shares) {
      solved->c1 += share[reactions];
      solved->c2 += share[reactions + 1];
    }
  }
  const integration_constants constants = constants_from_rows(system, solved);
  s.c1 = constants.c1;
  s.c2 = constants.c2;
  system.solution[reactions] = s.c1;
  system.solution[reactions + 1] = s.c2;

  s.reactions.resize(b.supports.size());
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    const support& sup = b.supports[k];
    s.reactions[k] = {sup.x, sup.kind, 0, std::nullopt, sup.settlement, sup.k_rotation.has_value()};
  }
  std::vector<bracket_term> all = std::move(split.bending);
  for (std::size_t k = 0; k < support_reactions; ++k) {
    const unknown& u = system.unknowns[k];
    reaction& r = s.reactions[u.support];
    if (u.kind == unknown_kind::force) {
      r.force = reported[k];
      all.push_back({system.solution[k], r.x, 1});
    } else {
      r.moment = reported[k];
      all.push_back({system.solution[k], r.x, 0});
    }
  }
  for (std::size_t k = 0; k < s.reactions.size(); ++k) {
    const reaction& r = s.reactions[k];
    s.terms.push_back({{r.force, r.x, 1}, term_source::support_force, k});
    if (r.moment) {
      s.terms.push_back({{*r.moment, r.x, 0}, term_source::support_moment, k});
    }
  }
  // The hinges' jumps are of EI₀·θ itself: no stretch's E·I scales them.
  const std::size_t bending_terms = all.size();
  for (std::size_t k = support_reactions; k < reactions; ++k) {
    const std::size_t h = system.unknowns[k].support;
    s.hinges.push_back(b.hinges[h].x);
    all.push_back({system.solution[k], b.hinges[h].x, -1});
    s.terms.push_back({{system.solution[k], b.hinges[h].x, -1}, term_source::hinge_jump, h});
  }
  s.combined = combine(all);
  if (const stiffness_profile profile = stiffness_profile_of(b); !profile.uniform()) {
    const std::vector<bracket_term> curvature =
        curvature_terms(std::span(all).first(bending_terms), profile);
    const auto steps_start = curvature.begin() + static_cast<std::ptrdiff_t>(bending_terms);
    // The base's share of M and the hinges' jumps are summed per bracket as
    // M is. Each step's parts stay apart: a stretch's integrals from the
    // terms of M cancel where its end is held (v = 0 at a support there), and
    // summed into one bracket they would leave their rounding with a bound
    // of nothing.
    std::vector<bracket_term> own(curvature.begin(), steps_start);
    own.insert(own.end(), all.begin() + static_cast<std::ptrdiff_t>(bending_terms), all.end());
    s.curvature = combine(own);
    s.curvature.insert(s.curvature.end(), steps_start, curvature.end());
  }

  s.breakpoints = breakpoints_of(b);
  s.segments = segments_of(s);
  return {std::move(s), {}};
}

}  // namespace kiris::diagram
