// A straight beam of one E and one I, or of stretches with their own, on any
// supports under any loads: the
// plain data every reader fills in and the solver, the writers and the tests
// read, in kiris's units and signs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/load_case.h"
#include "section/section_properties.h"

namespace kiris::diagram {

enum class support_kind {
  pin,     // holds the beam up or down, lets it turn
  roller,  // the same for a beam that only bends; drawn on wheels
  fixed,   // holds it and its slope: a force and a moment
  spring,  // a vertical spring: its force on the beam is −k·v, up when the beam sinks
};

struct support {
  double x = 0;  // m
  support_kind kind = support_kind::pin;
  double k = 0;  // kN/m, a spring's stiffness
  // kNm/rad, on a pin, roller or spring: a rotational spring whose couple on
  // the beam, clockwise positive as a fixed support's, is k_rotation·θ.
  std::optional<double> k_rotation = std::nullopt;
  double settlement = 0;  // m, downward, of a pin, roller or fixed support
};

// An internal hinge: M = 0 there and the slope may jump.
struct hinge {
  double x = 0;  // m, strictly inside the beam
};

// A stretch [from, to] of the beam with its own E, I or both in place of the
// beam's: a stepped or a composite beam. One left out is the beam's.
struct stiffness_segment {
  double from = 0;          // m
  double to = 0;            // m
  std::optional<double> e;  // GPa
  std::optional<double> i;  // m^4
};

// E·I in kN·m² of E in GPa and I in m^4.
double flexural_rigidity(double e, double i);

// The E·I of a segment, kN·m², the beam's own E or I where it gives none.
double segment_rigidity(double beam_e, double beam_i, const stiffness_segment& s);

enum class load_kind {
  point,        // P = value, kN, downward when positive, at x
  moment,       // M = value, kNm, clockwise when positive, at x: adds M to M(x) right of x
  distributed,  // w, kN/m, downward when positive, from x to `to`: value at x, value_to at `to`
};

struct load {
  load_kind kind = load_kind::point;
  double x = 0;         // m
  double to = 0;        // m, the end of a distributed load; x for the others
  double value = 0;     // P, M or w at x
  double value_to = 0;  // w at `to`; value for the others
};

// "pin", "roller", "fixed", "spring": the words of a beam file and of the json.
std::string_view support_kind_name(support_kind kind);

// A pin's, roller's or spring's name in the language of the messages.
std::string support_kind_word(support_kind kind);

// The cross-section a beam file names: its I is the beam's.
struct beam_section {
  std::string shape;  // as named: "I", "IPE 300", …
  section::section_properties properties;
  std::string material;  // empty: none named
};

// What the beam is held to; each limit may be left out.
struct beam_limits {
  std::optional<double> span_over;     // deflection: each span's length over this
  std::optional<double> deflection;    // m: one deflection for every span
  std::optional<double> stress;        // MPa, the allowable bending stress
  std::optional<double> shear_stress;  // MPa, the allowable shear stress
};

// Where a case came from: kiris's eleven answers, or a beam file.
enum class beam_origin { answers, beam_file };

struct beam {
  std::string title;          // empty: none given
  double length = 0;          // m: the beam runs from x = 0 to x = length
  double e = 0;               // GPa
  double i = 0;               // m^4
  std::optional<double> x_b;  // m: marked, and y there reported
  std::vector<support> supports;
  std::vector<load> loads;
  std::vector<hinge> hinges;
  std::vector<stiffness_segment> segments;  // in any order, none overlapping
  beam_origin origin = beam_origin::beam_file;
  // The answers as read, for an answers case: the writers keep kiris's
  // R1, R2 and c beside the general results.
  std::optional<load_case> answers;
  std::optional<beam_section> section;  // a beam file's only
  std::optional<beam_limits> limits;    // only with a section
};

// The beam kiris asks about: a pin at 0, a roller at the span, the loads
// that are not zero (a zero load's position is never looked at), and the
// answers themselves. It is a beam to solve once check_load_case passes.
beam beam_of(const load_case& answers);

// The resultant of a load, kN downward, and where it acts: a distributed
// load's area and centroid, a point load itself, no force for a couple. A
// distributed load whose ends balance (w from 4 to −4) has no resultant
// force and is given at its middle: only moment_about tells its couple.
struct load_resultant {
  double force = 0;
  double x = 0;
};
load_resultant resultant_of(const load& l);

// A distributed load as the rectangle of its intensity at its start and the
// triangle of the rest, each a resultant at its centroid: the parts that
// still have a centroid when the whole has no area.
struct load_parts {
  load_resultant rectangle;
  load_resultant triangle;
};
load_parts rectangle_and_triangle(const load& l);

// The moment of a load about x = p, kNm, clockwise positive: a downward
// load right of p, or a positive couple, turns the beam clockwise about p.
double moment_about(const load& l, double p);

// A stretch of one E·I: a segment (its index in beam::segments) or the
// beam's own before, between and after them.
struct beam_stretch {
  double from = 0;      // m
  double to = 0;        // m
  double rigidity = 0;  // E·I, kN·m²
  std::optional<std::size_t> segment;
};

// The beam end to end in stretches, in the order of x; its segments must
// not overlap.
std::vector<beam_stretch> stretches_of(const beam& b);

// What makes `b` no beam, in words, or empty: length, E or I not positive
// and finite, a position outside [0, length], a distributed load that does
// not run forward, two supports at one x, no support, supports that let it
// move as a mechanism (a lone pin or roller: any two supports at distinct x,
// or one fixed, hold a straight beam; hinges part it into pieces that may
// each turn or slide), a spring's stiffness or a rotational spring's not
// positive and finite, a settlement on a spring, a hinge at an end, on a
// fixed support or a rotational spring, two hinges at one x, a couple on a
// hinge, a segment that leaves the beam, does not run forward, gives neither
// E nor I, one not positive and finite, or overlaps another, or numbers too
// large to solve in double precision.
std::vector<std::string> check_beam(const beam& b);

}  // namespace kiris::diagram
