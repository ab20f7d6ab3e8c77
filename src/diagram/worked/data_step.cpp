// The beam as given, and its flexural rigidity.
#include <cstddef>

#include "worked/steps.h"

namespace kiris::diagram {

namespace {

// A support's spring, rotational spring and settlement as given; a reader
// puts each in as it is written.
void support_springs(worked_builder& w, std::size_t k) {
  // Each given value is recorded with know_given so that later equations can put it in. A spring
  // support, a rotational spring and a nonzero settlement each add their own note, so one support
  // may add up to three.
  const support& sup = w.b.supports[k];
  // One note under the support's letter, holding the symbol and its number as given.
  const auto given = [&](note_kind kind, const math_node& sym, double value) {
    w.add_note(kind, {sym, data_number(value)}, support_letter(k));
    w.know_given(sym, value);
  };
  if (sup.kind == support_kind::spring) {
    given(note_kind::spring_stiffness, spring_symbol(k), sup.k);
  }
  if (sup.k_rotation) {
    given(note_kind::rotational_spring, rotational_spring_symbol(k), *sup.k_rotation);
  }
  if (sup.settlement != 0) {
    given(note_kind::settlement, settlement_symbol(k), sup.settlement);
  }
}

}  // namespace

void data_step(worked_builder& w) {
  const beam& b = w.b;
  w.begin(step_kind::data);
  w.add_equation({symbol("L"), data_number(b.length)}, unit_length);
  w.add_equation({symbol("E"), data_number(b.e)}, "GPa");
  w.add_equation({symbol("I"), b.section ? w.i_shown : data_number(b.i)}, "m⁴");
  if (b.x_b) {
    w.add_equation({symbol("x", "b"), data_number(*b.x_b)}, unit_length);
  }
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    const support& sup = b.supports[k];
    w.add_note(note_kind::support, {data_number(sup.x)}, support_letter(k), sup.kind);
    support_springs(w, k);
  }
  for (std::size_t j = 0; j < b.loads.size(); ++j) {
    const load& l = b.loads[j];
    // A distributed load with equal end values gets the uniform note with three numbers. Otherwise
    // both end values go into the note, ahead of its span.
    switch (l.kind) {
      case load_kind::point:
        w.add_note(note_kind::point_load, {data_number(l.value), data_number(l.x)},
                   w.load_index[j]);
        break;
      case load_kind::moment:
        w.add_note(note_kind::moment_load, {data_number(l.value), data_number(l.x)},
                   w.load_index[j]);
        break;
      case load_kind::distributed:
        if (l.value == l.value_to) {
          w.add_note(note_kind::uniform_load,
                     {data_number(l.value), data_number(l.x), data_number(l.to)}, w.load_index[j]);
          break;
        }
        w.add_note(
            note_kind::distributed_load,
            {data_number(l.value), data_number(l.value_to), data_number(l.x), data_number(l.to)},
            w.load_index[j]);
        break;
    }
  }
  // Each hinge is given its symbol here, the one its jump is written with in the brackets.
  for (std::size_t h = 0; h < b.hinges.size(); ++h) {
    w.add_note(note_kind::hinge, {data_number(b.hinges[h].x), hinge_symbol(h)});
  }
  // A section's I is a result: it goes in as an operand, with the digits
  // EI needs.
  w.ei_shown =
      b.section ? result(w.s.ei) : exact_result(w.s.ei, given_digits(b.e) + given_digits(b.i));
  // E is in GPa, so E·10⁶ is in kN/m² and EI in kN·m². For example, E = 200 and I = 0.0001 give
  // 200·10⁶·0.0001 = 20000.
  w.add_equation({w.ei_symbol(), product({symbol("E"), raised(data_number(10), 6), symbol("I")}),
                  product({data_number(b.e), raised(data_number(10), 6),
                           b.section ? operand(b.i) : data_number(b.i)}),
                  w.ei_shown},
                 unit_stiffness);
  // Recording EI with the digits it was shown with lets later equations that put EI in keep those
  // digits.
  w.know(w.ei_symbol(), w.s.ei, w.ei_shown.digits);
  for (const stiffness_segment& g : b.segments) {
    w.add_note(note_kind::segment_stiffness,
               {data_number(g.from), data_number(g.to), data_number(g.e.value_or(b.e)),
                data_number(g.i.value_or(b.i))});
  }
}

}  // namespace kiris::diagram
