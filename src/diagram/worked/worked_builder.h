// What every step of the hand calculation shares while it is built: the
// beam, its solution, the document so far and the names given to the loads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "model/beam.h"
#include "strength/beam_strength.h"
#include "worked/math_expression.h"
#include "worked/worked_solution.h"

namespace kiris::diagram {

// A term as the worked solution writes it: one of the solution's terms of M
// (`factor` 1), or that term times `factor`, written about a point of its
// own; `term` holds the value it comes to and where its bracket starts.
struct shown_term {
  bracket_term term;
  const sourced_term* source = nullptr;
  double factor = 1;
};

// A distributed load (or its part) as the force a student replaces it with.
struct resultant {
  std::string index;
  double force = 0;
  double x = 0;
};

class worked_builder {
 public:
  worked_builder(int number, const beam& beam_in, const beam_solution& solved,
                 const beam_summary& extremes);

  const beam& b;
  const beam_solution& s;
  const beam_summary& summary;
  worked_solution out;
  // The index of each load's symbol, counted per kind: P₁, M₁, w₁.
  std::vector<std::string> load_index;
  std::vector<resultant> resultants;
  // EI as the data step shows it, and every later step puts it in.
  math_node ei_shown;
  // A beam of a known section's stresses and checks, and I as its section
  // step shows it.
  std::optional<beam_strength> strength;
  math_node i_shown;
  // M's terms in the order of their points along the beam, and the terms
  // EI·θ and EI·v are integrated from: M's own, or on a beam of segments of
  // their own E·I those of EI₀·κ.
  std::vector<shown_term> moment_terms;
  std::vector<shown_term> curve_terms;
  // Whether some segment has an E·I other than the beam's own.
  bool stepped = false;

  void begin(step_kind kind);
  void add_note(note_kind kind, std::vector<math_node> args, std::string name = {},
                support_kind support = support_kind::pin);
  void add_equation(std::vector<math_node> sides, std::string unit = {},
                    std::optional<math_node> label = std::nullopt);
  // A reader goes on with the value as it was shown.
  void know(const math_node& sym, double value, int digits = shown_digits);
  // Data as given.
  void know_given(const math_node& sym, double value) { out.knowns[key_of(sym)] = value; }

  bool determinate() const { return s.indeterminacy == 0; }
  // Whether ΣF and ΣM alone give the reactions, before the elastic curve:
  // a hinged beam's need the hinges' conditions too, in one system.
  bool by_statics() const { return determinate() && b.hinges.empty(); }
  // The E·I that θ and v are written times: EI, or EI₀ the beam's own
  // beside its segments'.
  math_node ei_symbol() const;
};

// A fixed support, or one with a rotational spring: a moment reaction.
bool holds_moment(const support& s);

math_node reaction_symbol(std::size_t k, bool moment);
// The jump of EI·θ at hinge k, support k's spring, rotational spring and
// settlement.
math_node hinge_symbol(std::size_t k);
math_node spring_symbol(std::size_t k);
math_node rotational_spring_symbol(std::size_t k);
math_node settlement_symbol(std::size_t k);
math_node constant_symbol(int k);
// A value as a factor: in a group when negative.
math_node signed_operand(double v);

}  // namespace kiris::diagram
