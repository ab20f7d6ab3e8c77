// One object per line inside the array, its keys always in the same order;
// numbers in shortest round-trip form, so a reader gets the doubles back.
#include "writers/json/json_writer.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/hinge_values.h"
#include "strength/beam_strength.h"
#include "text/number_text.h"

namespace kiris::diagram {

namespace {

// Writes `"key": value` with no separator on either side, so each caller puts ", " between keys
// itself; the number is in shortest round-trip form.
void append_key(std::string& out, std::string_view key, double value) {
  out += '"';
  out += key;
  out += "\": ";
  append_shortest(out, value);
}

// "max_moment": {"x": 2, "kNm": 10}
struct located_key {
  std::string_view name;
  std::string_view unit;
};

// The unit names the inner key that holds the value, so one function serves deflection in mm,
// moments in kNm and shear in kN.
void append_located(std::string& out, located_key key, const located_value& found) {
  out += '"';
  out += key.name;
  out += "\": {";
  append_key(out, "x", found.x);
  out += ", ";
  append_key(out, key.unit, found.value);
  out += '}';
}

// A beam of a known section: the section in the units its tables print, its
// largest stresses and, with limits, each check.
void append_strength(std::string& out, const section::section_properties& p,
                     const beam_strength& strength) {
  const std::array<std::pair<std::string_view, double>, 7> figures{{
      {"A_cm2", p.area * 1e4},
      {"I_cm4", p.i * 1e8},
      {"centroid_mm", p.centroid * 1e3},
      {"W_top_cm3", p.w_top * 1e6},
      {"W_bottom_cm3", p.w_bottom * 1e6},
      {"S_cm3", p.s * 1e6},
      {"width_at_centroid_mm", p.width_at_s * 1e3},
  }};
  out += ", \"section\": {";
  for (const auto& [key, value] : figures) {
    // The first key gets no leading comma; comparing against the first key's name works because
    // all seven names differ.
    out += key == figures.front().first ? "" : ", ";
    append_key(out, key, value);
  }
  // Closes the section object and opens the bending stress, which also names the fibre (top or
  // bottom) where it is largest.
  out += "}, \"max_bending_stress\": {";
  append_key(out, "x", strength.bending.x);
  out += ", ";
  append_key(out, "MPa", strength.bending.stress);
  out += ", \"fibre\": \"";
  out += fibre_name(strength.bending.at);
  out += "\"}, \"max_shear_stress\": {";
  append_key(out, "x", strength.shear.x);
  out += ", ";
  append_key(out, "MPa", strength.shear.stress);
  out += '}';
  // Without limits the object has no "checks" key at all, rather than an empty array.
  if (!strength.checks) {
    return;
  }
  out += ", \"checks\": [";
  for (std::size_t k = 0; k < strength.checks->size(); ++k) {
    const limit_check& c = (*strength.checks)[k];
    // Only the first check goes without a leading comma, as in the reactions, hinges and segments
    // arrays.
    out += k == 0 ? "{\"what\": \"" : ", {\"what\": \"";
    out += check_kind_name(c.what);
    out += "\", ";
    append_key(out, "x", c.x);
    out += ", ";
    append_key(out, "value", c.value);
    out += ", ";
    append_key(out, "allowed", c.allowed);
    out += ", ";
    append_key(out, "ratio", c.ratio);
    // Written as a JSON boolean literal, not as a number or a string.
    out += c.holds ? ", \"holds\": true}" : ", \"holds\": false}";
  }
  out += ']';
}

}  // namespace

// Only the bracket goes out here; each case writes its own separator ahead of itself, so `first_`
// tells finish whether any case came.
void json_writer::begin() {
  out_.write("[");
}

void json_writer::write_case(const drawn_case& drawn) {
  const beam_summary& s = drawn.summary;
  const auto& reactions = drawn.solution.reactions;
  // `text_` is reused for each case and `assign` empties it first. The first object starts a new
  // line, and each later one starts with ",\n" after the previous object.
  text_.assign(first_ ? "\n" : ",\n");
  first_ = false;
  text_ += "{\"case\": ";
  text_ += std::to_string(drawn.number);
  text_ += ", ";
  // kiris's two reactions, by the names it gives them.
  if (drawn.beam.answers) {
    append_key(text_, "r1_kN", reactions.front().force);
    text_ += ", ";
    append_key(text_, "r2_kN", reactions.back().force);
    text_ += ", ";
  }
  text_ += "\"reactions\": [";
  for (std::size_t k = 0; k < reactions.size(); ++k) {
    const reaction& r = reactions[k];
    text_ += k == 0 ? "{" : ", {";
    append_key(text_, "x", r.x);
    text_ += ", \"kind\": \"";
    text_ += support_kind_name(r.kind);
    text_ += "\", ";
    append_key(text_, "force_kN", r.force);
    if (r.moment) {
      text_ += ", ";
      append_key(text_, "moment_kNm", *r.moment);
    }
    text_ += '}';
  }
  text_ += "], ";
  // The "hinges" key is left out entirely when the solution has no hinges.
  const std::vector<hinge_values> hinges = values_at_hinges(drawn.solution);
  if (!hinges.empty()) {
    text_ += "\"hinges\": [";
    for (std::size_t k = 0; k < hinges.size(); ++k) {
      const hinge_values& h = hinges[k];
      text_ += k == 0 ? "{" : ", {";
      append_key(text_, "x", h.x);
      text_ += ", ";
      append_key(text_, "y_mm", h.y);
      text_ += ", ";
      append_key(text_, "slope_left_mrad", h.slope_left);
      text_ += ", ";
      append_key(text_, "slope_right_mrad", h.slope_right);
      text_ += '}';
    }
    text_ += "], ";
  }
  // Each segment with the E and I it bends with, the beam's own where it
  // gives none.
  if (!drawn.beam.segments.empty()) {
    text_ += "\"segments\": [";
    for (std::size_t k = 0; k < drawn.beam.segments.size(); ++k) {
      const stiffness_segment& g = drawn.beam.segments[k];
      text_ += k == 0 ? "{" : ", {";
      append_key(text_, "from", g.from);
      text_ += ", ";
      append_key(text_, "to", g.to);
      text_ += ", ";
      append_key(text_, "E_GPa", g.e.value_or(drawn.beam.e));
      text_ += ", ";
      append_key(text_, "I_m4", g.i.value_or(drawn.beam.i));
      text_ += '}';
    }
    text_ += "], ";
  }
  // No comma is needed here because each optional array above already ended with "], ".
  append_key(text_, "slope_left_mrad", s.slope_left);
  text_ += ", ";
  append_key(text_, "slope_right_mrad", s.slope_right);
  // The x_b keys appear only when the summary holds a value at x_b.
  if (s.at_x_b) {
    text_ += ", ";
    append_key(text_, "x_b", s.at_x_b->x);
    text_ += ", ";
    append_key(text_, "deflection_at_x_b_mm", s.at_x_b->value);
  }
  text_ += ", ";
  append_located(text_, {"max_deflection", "mm"}, s.max_deflection);
  text_ += ", ";
  append_located(text_, {"max_moment", "kNm"}, s.max_moment);
  text_ += ", ";
  append_located(text_, {"min_moment", "kNm"}, s.min_moment);
  text_ += ", ";
  append_located(text_, {"max_shear", "kN"}, s.max_shear);
  // The section and stress keys go into the same object, and only when `strength_of` gives a
  // result.
  if (const auto strength = strength_of(drawn.beam, drawn.solution, s)) {
    append_strength(text_, drawn.beam.section->properties, *strength);
  }
  text_ += '}';
  // One write per case, so a long input streams out case by case instead of being held whole.
  out_.write(text_);
}

bool json_writer::finish() {
  // With no cases the output is "[]\n". Otherwise the closing bracket goes on its own line after
  // the last object.
  out_.write(first_ ? "]\n" : "\n]\n");
  return true;
}

}  // namespace kiris::diagram
