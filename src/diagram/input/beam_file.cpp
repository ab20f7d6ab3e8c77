// The file is parsed whole by toml++, then walked key by key against the one
// schema: an unknown key is an error naming it (a typo is the commonest fault
// in a file written by hand), and a string quantity is a number and a unit.
#include "input/beam_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <utility>

#include "input/beam_file_limits.h"
#include "input/toml_reading.h"
#include "input/toml_shield.h"
#include "input/unit_names.h"
#include "section/material.h"
#include "section/section_request.h"
#include "text/float_chars.h"
#include "text/messages.h"
#include "text/number_text.h"
#include "text/utf8_text.h"

namespace kiris::diagram {

namespace {

// A unit's value in the schema's unit: value · times / divide, so a metric
// prefix divides by an exact power of ten rather than multiplying by an
// inexact one, and 1 kgf = 9.80665 N exactly is 980665 over a power of ten:
// a whole number of tf or kgf/cm² is then one rounding from its exact value.
struct unit {
  // The spelling that a quantity string must match for the unit to be chosen.
  std::string_view name;
  double times;
  double divide;
};

// `schema_unit` is the unit a bare number is taken in. The order of `units` is the order messages
// list them in, and the index that unit_named returns selects into it. The first unit is the
// example that messages offer.
struct dimension {
  std::string_view schema_unit;
  std::vector<unit> units;
};

// 25 cm is 25 / 100 = 0.25 m with a single rounding, since only the division rounds.
const dimension length_units{"m", {{"m", 1, 1}, {"cm", 1, 100}, {"mm", 1, 1000}}};
// t and tf share the factor 980665 / 1e5, that is 9.80665 kN each.
const dimension force_units{
    "kN", {{"kN", 1, 1}, {"N", 1, 1000}, {"t", 980665, 1e5}, {"tf", 980665, 1e5}}};
// Each moment unit is accepted with and without the middle dot, and both spellings have the same
// factor.
const dimension moment_units{"kNm",
                             {{"kNm", 1, 1},
                              {"kN·m", 1, 1},
                              {"Nm", 1, 1000},
                              {"N·m", 1, 1000},
                              {"tm", 980665, 1e5},
                              {"t·m", 980665, 1e5},
                              {"tfm", 980665, 1e5},
                              {"tf·m", 980665, 1e5}}};
// 1 N/mm is 1000 N/m, which is 1 kN/m, so its factors are 1 and 1.
const dimension intensity_units{"kN/m",
                                {{"kN/m", 1, 1},
                                 {"N/m", 1, 1000},
                                 {"N/mm", 1, 1},
                                 {"t/m", 980665, 1e5},
                                 {"tf/m", 980665, 1e5}}};
// 1 kN/cm is 100 kN/m and 1 kN/mm is 1000 kN/m, so these multiply rather than divide.
const dimension spring_units{
    "kN/m",
    {{"kN/m", 1, 1}, {"N/mm", 1, 1}, {"kN/cm", 100, 1}, {"N/m", 1, 1000}, {"kN/mm", 1000, 1}}};
const dimension rotational_spring_units{
    "kNm/rad", {{"kNm/rad", 1, 1}, {"Nm/rad", 1, 1000}, {"kNm/mrad", 1000, 1}}};
// 1 kN/cm² is 1e7 Pa, which is 1/100 GPa. 1 kgf/cm² is 9.80665 N over 1e-4 m², which is 9.80665e-5
// GPa, written here as 980665 / 1e10.
const dimension modulus_units{"GPa",
                              {{"GPa", 1, 1},
                               {"MPa", 1, 1000},
                               {"N/mm²", 1, 1000},
                               {"kN/cm²", 1, 100},
                               {"kgf/cm²", 980665, 1e10}}};
// 1 kN/cm² is 10 MPa, and 1 kgf/cm² is 0.0980665 MPa, written as 980665 / 1e7.
const dimension stress_units{
    "MPa", {{"MPa", 1, 1}, {"N/mm²", 1, 1}, {"kN/cm²", 10, 1}, {"kgf/cm²", 980665, 1e7}}};
// 1 cm⁴ is (1e-2 m)⁴ = 1e-8 m⁴, and 1 mm⁴ is 1e-12 m⁴.
const dimension inertia_units{"m^4", {{"m⁴", 1, 1}, {"cm⁴", 1, 1e8}, {"mm⁴", 1, 1e12}}};

// The names come out in the dimension's order, so an index found among them picks the same unit in
// `d.units`.
std::vector<std::string_view> unit_names(const dimension& d) {
  std::vector<std::string_view> names;
  for (const unit& u : d.units) {
    names.push_back(u.name);
  }
  return names;
}

// value · times / divide, multiplied first unless that alone passes the
// largest double: "1e304 tf" is a finite 9.8e304 kN.
double in_schema_unit(double value, const unit& u) {
  // A finite product is kept, so a whole number stays exact until the single division. For 2 tf, 2
  // · 980665 = 1961330 exactly, and dividing by 1e5 gives 19.6133 kN.
  const double product = value * u.times;
  return std::isfinite(product) ? product / u.divide : value / u.divide * u.times;
}

// Builds the list as "a, b or c": nothing before the first name, the or-word before the last and a
// comma before each other name. The dimension's further spellings follow.
std::string unit_list(const dimension& d) {
  std::string text;
  for (std::size_t k = 0; k < d.units.size(); ++k) {
    text += k == 0 ? "" : k + 1 == d.units.size() ? say(message::or_word) : ", ";
    text += d.units[k].name;
  }
  return text + other_spellings(unit_names(d));
}

// Control bytes, the double quote and the backslash are written as \xHH, so a tab becomes \x09.
// Bytes from 0x7F up pass unchanged, so UTF-8 names stay readable.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || c == '"' || c == '\\') {
      constexpr std::string_view hex = "0123456789ABCDEF";
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Collects every fault instead of stopping at the first, so a single run names them all. It holds
// references to the file's name and to the shield, so both must outlive the walk.
class schema_walk {
 public:
  schema_walk(const std::string& name, const toml_shield& shield) : name_(name), shield_(shield) {}

  std::vector<std::string> errors;

  // A key missing from the top of the file has no line to name.
  void error(const toml::source_region& where, const std::string& message) {
    // Each message is prefixed "name:line: ", or "name: " alone when the region's line is 0.
    errors.push_back(where.begin.line == 0
                         ? name_ + ": " + message
                         : name_ + ":" + std::to_string(where.begin.line) + ": " + message);
  }

  // Each key of `table` must be one of `known`; `what` names the table.
  void only_known(const toml::table& table, std::initializer_list<std::string_view> known,
                  std::string_view what) {
    // Each unknown key gets its own error, at the key's line, listing every known name as the
    // caller wrote it.
    for (const auto& [key, node] : table) {
      // A table's key is listed as its header, [key] or [[key]].
      const std::string_view given = key.str();
      // Strips bracket pairs while more than two characters are left, so "[[support]]" becomes
      // "[support]" and then "support" before it is compared with the key.
      const auto names_key = [given](std::string_view k) {
        while (k.size() > 2 && k.front() == '[' && k.back() == ']') {
          k = k.substr(1, k.size() - 2);
        }
        return k == given;
      };
      if (std::any_of(known.begin(), known.end(), names_key)) {
        continue;
      }
      // The known names keep their brackets here, so the message shows a table key in its header
      // form.
      std::string expected;
      for (const auto name : known) {
        expected += expected.empty() ? "" : ", ";
        expected += name;
      }
      error(key.source(), say(message::unknown_key, {quoted(key.str()), what, expected}));
    }
  }

  // A quantity: a number in the schema's unit, or a string holding a number
  // and one of the dimension's units.
  std::optional<double> quantity(const toml::node& node, std::string_view key, const dimension& d) {
    // Put together only for a message: most quantities are read without one.
    const auto takes = [&] {
      return say(message::takes_quantity, {key, d.schema_unit, d.units.front().name, unit_list(d)});
    };
    // TOML allows inf and nan as floats. Both are refused here, with the form the message names,
    // such as "-inf" for a negative infinity.
    if (const auto* number = node.as_floating_point()) {
      const double value = number->get();
      if (!std::isfinite(value)) {
        error(node.source(), say(message::not_a_finite_number, {key,
                                                                std::isnan(value) ? "nan"
                                                                : value > 0       ? "inf"
                                                                                  : "-inf",
                                                                takes()}));
        return std::nullopt;
      }
      return value;
    }
    // An integer is taken in the schema unit. Above 2^53 the conversion to double rounds.
    if (const auto* whole = node.as_integer()) {
      return static_cast<double>(whole->get());
    }
    const auto* text = node.as_string();
    if (text == nullptr) {
      error(node.source(), say(message::key_is_type, {key, type_name(node), takes()}));
      return std::nullopt;
    }
    // The string is read as the shield restores it, so both the number and the quoted message use
    // the text as written.
    const std::string unit_text = shield_.restored(text->get());
    const std::string_view s = unit_text;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // Only spaces and a single plus sign are skipped before the number. A tab, or a second plus
    // sign, leaves it unread.
    while (first < last && *first == ' ') {
      ++first;
    }
    if (first < last && *first == '+') {
      ++first;
    }
    double value = 0;
    const auto [end, problem] = float_chars::parse(first, last, value);
    // The message quotes the digits that were read, from `first` up to `end`, next to the whole
    // string.
    if (problem == std::errc::result_out_of_range) {
      error(node.source(),
            say(message::beyond_double, {key, quoted(s), std::string(first, end), takes()}));
      return std::nullopt;
    }
    // `end == first` means no number was read at all, as in "kN" alone.
    if (problem != std::errc{} || end == first) {
      error(node.source(), say(message::holds_no_number, {key, quoted(s), takes()}));
      return std::nullopt;
    }
    // A number that parses to an infinity or a NaN is refused, as a TOML one is.
    if (!std::isfinite(value)) {
      error(node.source(), say(message::not_a_finite_number, {key, quoted(s), takes()}));
      return std::nullopt;
    }
    // Whatever follows the number, trimmed of spaces, is the unit's name. "3.5 cm" gives 3.5 and
    // "cm", so 0.035 m. An empty name takes the schema unit, so "12" and 12 read alike.
    std::string_view name(end, static_cast<std::size_t>(last - end));
    while (!name.empty() && name.front() == ' ') {
      name.remove_prefix(1);
    }
    while (!name.empty() && name.back() == ' ') {
      name.remove_suffix(1);
    }
    if (name.empty()) {
      return value;
    }
    if (const auto k = unit_named(unit_names(d), name)) {
      return in_schema_unit(value, d.units[*k]);
    }
    error(node.source(), say(message::not_a_unit, {key, quoted(s), quoted(name), unit_list(d)}));
    return std::nullopt;
  }

  // A key the table must hold, read as a quantity.
  std::optional<double> required(const toml::table& table, std::string_view key, const dimension& d,
                                 std::string_view what, const toml::source_region& where) {
    // A missing key is reported at `where`, the region of the table that should hold it, and the
    // message names the schema unit.
    const toml::node* node = table.get(key);
    if (node == nullptr) {
      error(where, say(message::missing_key, {key, what, d.schema_unit}));
      return std::nullopt;
    }
    return quantity(*node, key, d);
  }

  // `[[key]]`: every element a table; none when the key is missing.
  std::vector<const toml::table*> tables(const toml::table& top, std::string_view key) {
    // A missing key gives an empty list with no error. An empty array, or one that is not all
    // tables, gives an empty list with an error, so only the errors tell these apart.
    std::vector<const toml::table*> found;
    const toml::node* node = top.get(key);
    if (node == nullptr) {
      return found;
    }
    const auto* array = node->as_array();
    if (array != nullptr && array->empty()) {
      error(node->source(), say(message::empty_table_array, {key}));
      return found;
    }
    if (array == nullptr || !array->is_array_of_tables()) {
      error(node->source(), say(message::takes_tables, {key, type_name(*node)}));
      return found;
    }
    // Each element is a table, as is_array_of_tables has just confirmed, so as_table returns no
    // null here.
    for (const toml::node& element : *array) {
      found.push_back(element.as_table());
    }
    return found;
  }

  // Integer and float alike are reported as a number. The none type, and any type not listed,
  // falls to the no-value wording.
  static std::string type_name(const toml::node& node) {
    switch (node.type()) {
      case toml::node_type::string:
        return say(message::a_string);
      case toml::node_type::integer:
      case toml::node_type::floating_point:
        return say(message::a_number);
      case toml::node_type::boolean:
        return say(message::a_boolean);
      case toml::node_type::table:
        return say(message::a_table);
      case toml::node_type::array:
        return say(message::an_array);
      case toml::node_type::date:
      case toml::node_type::time:
      case toml::node_type::date_time:
        return say(message::a_date_or_time);
      case toml::node_type::none:
        break;
    }
    return say(message::no_value);
  }

  // kind = "..." of a table, one of `names`; the index into them.
  std::optional<std::size_t> kind(const toml::table& table, std::span<const std::string_view> names,
                                  std::string_view what, const toml::source_region& where) {
    // The quoted list of allowed kinds is only built when an error needs it.
    const auto expected = [&] {
      std::string text;
      for (std::size_t k = 0; k < names.size(); ++k) {
        text += k == 0 ? "" : k + 1 == names.size() ? say(message::or_word) : ", ";
        text += quoted(names[k]);
      }
      return text;
    };
    const toml::node* node = table.get("kind");
    if (node == nullptr) {
      error(where, say(message::missing_kind, {what, expected()}));
      return std::nullopt;
    }
    const auto* text = node->as_string();
    if (text == nullptr) {
      error(node->source(), say(message::kind_is_type, {type_name(*node), expected()}));
      return std::nullopt;
    }
    // The comparison is exact and case-sensitive. The index returned is the position in `names`,
    // and callers cast it straight to their enum.
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (names[k] == text->get()) {
        return k;
      }
    }
    error(node->source(),
          say(message::not_a_kind, {quoted(std::string_view{text->get()}), what, expected()}));
    return std::nullopt;
  }

 private:
  const std::string& name_;
  const toml_shield& shield_;
};

// The order must follow support_kind and load_kind, since read_support and read_load cast the
// index that kind returns to those enums.
constexpr std::array<std::string_view, 4> support_kinds{"pin", "roller", "fixed", "spring"};
constexpr std::array<std::string_view, 3> load_kinds{"point", "moment", "distributed"};

// A stiffness or a limit: positive, in its unit.
std::optional<double> positive_quantity(schema_walk& walk, const toml::node& node,
                                        std::string_view key, const dimension& d) {
  // A failed read has already been reported, so the only new error here is for a value of zero or
  // less.
  const auto value = walk.quantity(node, key, d);
  if (value && *value <= 0) {
    walk.error(node.source(), say(message::must_be_positive, {key}));
    return std::nullopt;
  }
  return value;
}

// The kinds a support's optional key is for, as a beam file names them.
std::string kinds_text(std::initializer_list<support_kind> kinds) {
  // Builds the "a, b or c" list, as unit_list does, with each kind's beam-file name quoted.
  std::string text;
  std::size_t k = 0;
  for (const support_kind kind : kinds) {
    text += k == 0 ? "" : k + 1 == kinds.size() ? say(message::or_word) : ", ";
    text += quoted(support_kind_name(kind));
    ++k;
  }
  return text;
}

// x and kind are both read, so both faults are told. Without either, the keys that depend on the
// kind are not examined.
std::optional<support> read_support(schema_walk& walk, const toml::table& table) {
  const std::string what = say(message::a_support);
  walk.only_known(table, {"x", "kind", "k", "k_rotation", "settlement"}, what);
  const auto x = walk.required(table, "x", length_units, what, table.source());
  const auto kind = walk.kind(table, support_kinds, what, table.source());
  if (!x || !kind) {
    return std::nullopt;
  }
  support s{*x, static_cast<support_kind>(*kind)};
  const std::string named = say(message::a_named_support, {support_kinds[*kind]});
  // `whole` records any later fault. Every key is still examined, so each fault gets its own
  // message.
  bool whole = true;
  // A key the kind does not take is said so, naming the kinds that do.
  const auto taken = [&](std::string_view key, bool takes,
                         std::initializer_list<support_kind> kinds) -> const toml::node* {
    const toml::node* node = table.get(key);
    if (node != nullptr && !takes) {
      walk.error(node->source(), say(message::key_not_on_kind, {named, key, kinds_text(kinds)}));
      whole = false;
      return nullptr;
    }
    return node;
  };
  const bool spring = s.kind == support_kind::spring;
  // A spring needs a positive k. When k is missing or bad, the error is recorded, `whole` turns
  // false and k is left at 0.
  if (spring) {
    const toml::node* k = table.get("k");
    if (k == nullptr) {
      walk.error(table.source(), say(message::missing_key, {"k", named, spring_units.schema_unit}));
    }
    const auto stiffness =
        k != nullptr ? positive_quantity(walk, *k, "k", spring_units) : std::nullopt;
    whole = whole && stiffness;
    s.k = stiffness.value_or(0);
  } else {
    taken("k", false, {support_kind::spring});
  }
  // A fixed support takes no rotational spring, and every other kind may have one.
  if (const toml::node* node =
          taken("k_rotation", s.kind != support_kind::fixed,
                {support_kind::pin, support_kind::roller, support_kind::spring})) {
    s.k_rotation = positive_quantity(walk, *node, "k_rotation", rotational_spring_units);
    whole = whole && s.k_rotation;
  }
  // Settlement is for every kind but the spring, whose own stiffness takes its place.
  if (const toml::node* node = taken(
          "settlement", !spring, {support_kind::pin, support_kind::roller, support_kind::fixed})) {
    const auto settlement = walk.quantity(*node, "settlement", length_units);
    whole = whole && settlement;
    s.settlement = settlement.value_or(0);
  }
  return whole ? std::optional{s} : std::nullopt;
}

// A hinge takes its position and nothing else.
std::optional<hinge> read_hinge(schema_walk& walk, const toml::table& table) {
  const std::string what = say(message::a_hinge);
  walk.only_known(table, {"x"}, what);
  const auto x = walk.required(table, "x", length_units, what, table.source());
  return x ? std::optional{hinge{*x}} : std::nullopt;
}

// A [[segment]] as read, and where: its checks against the beam and the
// other segments name its lines.
struct read_segment_table {
  stiffness_segment segment;
  // Points into the parsed document and lets segments_fit find the lines of "from" and "to". It is
  // valid only while the parse result lives.
  const toml::table* table = nullptr;
};

std::optional<stiffness_segment> read_segment(schema_walk& walk, const toml::table& table) {
  const std::string what = say(message::a_segment);
  walk.only_known(table, {"from", "to", "E", "I"}, what);
  const auto from = walk.required(table, "from", length_units, what, table.source());
  const auto to = walk.required(table, "to", length_units, what, table.source());
  stiffness_segment g;
  bool whole = from && to;
  const toml::node* e = table.get("E");
  const toml::node* i = table.get("I");
  if (e != nullptr) {
    g.e = positive_quantity(walk, *e, "E", modulus_units);
    whole = whole && g.e;
  }
  if (i != nullptr) {
    g.i = positive_quantity(walk, *i, "I", inertia_units);
    whole = whole && g.i;
  }
  if (e == nullptr && i == nullptr) {
    walk.error(table.source(), what + ": " + say(message::segment_without_stiffness));
    whole = false;
  }
  // The check is strict, so a segment from 2 to 2 is refused. It runs only when both ends were
  // read.
  if (from && to && !(*to > *from)) {
    walk.error(table.get("to")->source(),
               say(message::to_not_past_from, {answer_text(*to), answer_text(*from)}));
    whole = false;
  }
  if (!whole) {
    return std::nullopt;
  }
  g.from = *from;
  g.to = *to;
  return g;
}

// The segments against the beam's length and each other, each fault at the
// line of the key it lies in.
bool segments_fit(schema_walk& walk, const std::vector<read_segment_table>& read, double length) {
  // Each end must lie in [0, length]. Each segment is compared with every earlier one, and an
  // overlap is the larger start lying below the smaller end. So [0, 4] and [3, 6] overlap from 3
  // to 4, reported at the second segment's "from", while [0, 3] and [3, 6] only touch.
  bool fit = true;
  for (std::size_t k = 0; k < read.size(); ++k) {
    const stiffness_segment& g = read[k].segment;
    for (const auto& [key, x] : {std::pair{"from", g.from}, std::pair{"to", g.to}}) {
      if (!(x >= 0 && x <= length)) {
        // "from" and "to" exist here, since read_segment returns no segment that lacks either.
        walk.error(read[k].table->get(key)->source(),
                   say(message::outside_beam,
                       {std::string{key} + " = " + answer_text(x), answer_text(length)}));
        fit = false;
      }
    }
    for (std::size_t j = 0; j < k; ++j) {
      const stiffness_segment& h = read[j].segment;
      const double from = std::max(g.from, h.from);
      const double to = std::min(g.to, h.to);
      if (from < to) {
        walk.error(read[k].table->get("from")->source(),
                   say(message::segments_overlap, {std::to_string(j + 1), std::to_string(k + 1),
                                                   answer_text(from), answer_text(to)}));
        fit = false;
      }
    }
  }
  return fit;
}

// The kind is read first, because it decides which keys are allowed.
std::optional<load> read_load(schema_walk& walk, const toml::table& table) {
  const std::string what = say(message::a_load);
  const auto kind = walk.kind(table, load_kinds, what, table.source());
  if (!kind) {
    // With the kind unknown, the keys are checked against those of all kinds together, so only a
    // key that no load takes is flagged.
    walk.only_known(table, {"kind", "x", "P", "M", "from", "to", "w"}, what);
    return std::nullopt;
  }
  const auto k = static_cast<load_kind>(*kind);
  const std::string named = say(message::a_named_load, {load_kinds[*kind]});
  load l;
  l.kind = k;
  if (k != load_kind::distributed) {
    const std::string_view value_key = k == load_kind::point ? "P" : "M";
    walk.only_known(table, {"kind", "x", value_key}, named);
    const auto x = walk.required(table, "x", length_units, named, table.source());
    const auto value =
        walk.required(table, value_key, k == load_kind::point ? force_units : moment_units, named,
                      table.source());
    if (!x || !value) {
      return std::nullopt;
    }
    // A point load or a moment fills the same fields as a distributed load: its end equals its
    // start and its end value equals its value.
    l.x = l.to = *x;
    l.value = l.value_to = *value;
    return l;
  }
  walk.only_known(table, {"kind", "from", "to", "w"}, named);
  const auto from = walk.required(table, "from", length_units, named, table.source());
  const auto to = walk.required(table, "to", length_units, named, table.source());
  // w is either one intensity, uniform along the load, or an array of two intensities, at from and
  // at to. Any other count is an error.
  const toml::node* w = table.get("w");
  std::optional<double> start;
  std::optional<double> end;
  if (w == nullptr) {
    walk.error(table.source(), say(message::missing_w, {named}));
  } else if (const auto* pair = w->as_array()) {
    if (pair->size() != 2) {
      walk.error(w->source(), say(message::w_count, {std::to_string(pair->size())}));
    } else {
      // Both elements exist, since the size is 2, and each is read as its own quantity.
      start = walk.quantity(*pair->get(0), "w", intensity_units);
      end = walk.quantity(*pair->get(1), "w", intensity_units);
    }
  } else {
    start = end = walk.quantity(*w, "w", intensity_units);
  }
  // All four values are needed. The faults behind any missing one are already reported.
  if (!from || !to || !start || !end) {
    return std::nullopt;
  }
  l.x = *from;
  l.to = *to;
  l.value = *start;
  l.value_to = *end;
  return l;
}

// `[key]`: a table; none, with an error, when the key holds another type.
const toml::table* table_of(schema_walk& walk, const toml::node& node, std::string_view key) {
  // Any type other than a table is reported, naming the type found, and gives null.
  const auto* table = node.as_table();
  if (table == nullptr) {
    walk.error(node.source(), say(message::takes_a_table, {key, schema_walk::type_name(node)}));
  }
  return table;
}

// A string key of the table, restored to its words as written.
std::optional<std::string> text_key(schema_walk& walk, const toml::node& node, std::string_view key,
                                    const toml_shield& shield) {
  // The string is returned as the shield restores it.
  if (const auto* text = node.as_string()) {
    return shield.restored(text->get());
  }
  walk.error(node.source(), say(message::takes_a_string, {key, schema_walk::type_name(node)}));
  return std::nullopt;
}

// [section]: a shape and its dimensions, or a rolled profile, and a material
// if named; the section's own rules are the section library's, said at the
// table's header.
std::optional<beam_section> read_section(schema_walk& walk, const toml::node& node,
                                         const toml_shield& shield) {
  const toml::table* table = table_of(walk, node, "section");
  if (table == nullptr) {
    return std::nullopt;
  }
  // Without a shape, nothing else in the section is read.
  const toml::node* shape = table->get("shape");
  if (shape == nullptr) {
    walk.error(table->source(), say(message::missing_shape));
    return std::nullopt;
  }
  // Every fault is told: a bad material does not hide a bad shape.
  beam_section read;
  bool whole = true;
  const auto shape_name = text_key(walk, *shape, "shape", shield);
  // A material that is named must be known. An unknown one is an error, but reading goes on, so
  // faults in the shape are still told.
  if (const toml::node* material = table->get("material")) {
    const auto name = text_key(walk, *material, "material", shield);
    if (name && !section::material_named(*name)) {
      walk.error(material->source(), section::unknown_material(*name));
    }
    whole = name && section::material_named(*name);
    // The material is left empty when none is named, or when the name is not a string or not
    // known.
    read.material = whole ? *name : "";
  }
  // A shape that is not a string leaves the name empty here, so its dimensions are still read and
  // checked.
  section::section_request request{shape_name.value_or(""), {}};
  bool dimensions_read = true;
  // Every key other than shape and material is taken as a dimension in metres. These keys are not
  // checked by only_known, and the section library judges which ones a shape needs.
  for (const auto& [key, value] : *table) {
    if (key.str() == "shape" || key.str() == "material") {
      continue;
    }
    const std::string dimension{key.str()};
    if (const auto length = walk.quantity(value, dimension, length_units)) {
      request.dimensions.emplace(dimension, *length);
    } else {
      dimensions_read = false;
    }
  }
  // The section library is only asked once the shape and every dimension have been read.
  if (!shape_name || !dimensions_read) {
    return std::nullopt;
  }
  // Each of the library's errors is reported at the table's header.
  section::section_answer answer = section::section_of(request);
  for (const std::string& error : answer.errors) {
    walk.error(table->source(), error);
  }
  // A bad material rejects the section even when its shape is sound.
  if (!answer.section || !whole) {
    return std::nullopt;
  }
  read.shape = *shape_name;
  read.properties = std::move(*answer.section);
  return read;
}

// deflection = "L/300": each span's length over a number; any other value is
// one length for every span.
bool read_deflection(schema_walk& walk, const toml::node& node, beam_limits& limits) {
  // Everything after "L/" must parse as a whole, positive, finite number. "L/300" sets span_over
  // to 300, while "L/0" and "L/300 " are refused.
  if (const auto* text = node.as_string(); text != nullptr && text->get().starts_with("L/")) {
    const std::string_view over = std::string_view{text->get()}.substr(2);
    double n = 0;
    const auto [end, problem] = float_chars::parse(over.data(), over.data() + over.size(), n);
    if (problem != std::errc{} || end != over.data() + over.size() || !std::isfinite(n) || n <= 0) {
      walk.error(node.source(),
                 say(message::span_over_not_positive, {quoted(std::string_view{text->get()})}));
      return false;
    }
    limits.span_over = n;
    return true;
  }
  // Any other value is read as a positive length, so "20 mm" gives 0.02 m.
  limits.deflection = positive_quantity(walk, node, "deflection", length_units);
  return limits.deflection.has_value();
}

std::optional<beam_limits> read_limits(schema_walk& walk, const toml::node& node) {
  const toml::table* table = table_of(walk, node, "limits");
  if (table == nullptr) {
    return std::nullopt;
  }
  walk.only_known(*table, {"deflection", "stress", "shear_stress"}, say(message::the_limits));
  beam_limits limits;
  bool whole = true;
  if (const toml::node* deflection = table->get("deflection")) {
    // The first check sets `whole`; later checks only clear it.
    whole = read_deflection(walk, *deflection, limits);
  }
  // The two stresses are read through member pointers, under the same rule: positive, in a stress
  // unit.
  for (const auto& [key, field] : {std::pair{"stress", &beam_limits::stress},
                                   std::pair{"shear_stress", &beam_limits::shear_stress}}) {
    if (const toml::node* value = table->get(key)) {
      limits.*field = positive_quantity(walk, *value, key, stress_units);
      whole = whole && (limits.*field).has_value();
    }
  }
  return whole ? std::optional{limits} : std::nullopt;
}

}  // namespace

// Works in stages: the size limits, the shield, the TOML parse, then the schema walk. A failure at
// any stage returns errors only, and nothing is parsed.
beam_file_result read_beam_file(std::string_view text, const std::string& name) {
  beam_file_result result;
  // The limits are checked on the raw text before anything is parsed.
  if (auto beyond = beyond_beam_file_limits(text, name)) {
    result.errors.push_back(std::move(*beyond));
    return result;
  }
  const toml_shield shield(text);
  toml::parse_result parsed = parse_toml(shield.text(), name);
  if (!parsed) {
    const toml::parse_error& e = parsed.error();
    // A parse error gives one message, with its line and column, and the parser's description
    // restored through the shield.
    result.errors.push_back(name + ":" + std::to_string(e.source().begin.line) + ":" +
                            std::to_string(e.source().begin.column) + ": " +
                            say(message::not_toml, {shield.restored(e.description())}));
    return result;
  }
  const toml::table& top = parsed.table();
  schema_walk walk(name, shield);
  const std::string the_beam = say(message::the_beam);
  // The table keys are listed in their header form, which only_known strips to the bare key.
  walk.only_known(top,
                  {"title", "length", "E", "I", "[section]", "[limits]", "x_b", "[[support]]",
                   "[[load]]", "[[hinge]]", "[[segment]]"},
                  the_beam);
  beam b;
  const toml::source_region start{};
  // A title is optional, but when given it must be a string.
  if (const toml::node* title = top.get("title")) {
    if (const auto* words = title->as_string()) {
      b.title = shield.restored(words->get());
    } else {
      walk.error(title->source(),
                 say(message::takes_a_string, {"title", schema_walk::type_name(*title)}));
    }
  }
  const auto length = walk.required(top, "length", length_units, the_beam, start);
  const toml::node* section_node = top.get("section");
  const std::optional<beam_section> section =
      section_node != nullptr ? read_section(walk, *section_node, shield) : std::nullopt;
  // A material named, even one misspelt, stands for E.
  const toml::node* material = section_node != nullptr && section_node->is_table()
                                   ? section_node->as_table()->get("material")
                                   : nullptr;
  // With a material named, E must not be given as well. E then comes from the material, and only
  // when the section was read whole, which means the material is known. Otherwise E stays empty,
  // and its error has already been told.
  const auto e = [&]() -> std::optional<double> {
    if (material == nullptr) {
      return walk.required(top, "E", modulus_units, the_beam, start);
    }
    if (const toml::node* given = top.get("E")) {
      walk.error(given->source(), say(message::e_given_twice));
      return std::nullopt;
    }
    return section ? std::optional{section::material_named(section->material)->e} : std::nullopt;
  }();
  const auto i = [&]() -> std::optional<double> {
    if (section_node == nullptr) {
      return walk.required(top, "I", inertia_units, the_beam, start);
    }
    if (const toml::node* given = top.get("I")) {
      walk.error(given->source(), say(message::i_given_twice));
      return std::nullopt;
    }
    return section ? std::optional{section->properties.i} : std::nullopt;
  }();
  std::optional<beam_limits> limits;
  bool limits_whole = true;
  // Limits need a section. They are read anyway, so their own faults are told too.
  if (const toml::node* limits_node = top.get("limits")) {
    limits = read_limits(walk, *limits_node);
    limits_whole = limits.has_value();
    if (section_node == nullptr) {
      walk.error(limits_node->source(), say(message::limits_without_section));
      limits_whole = false;
    }
  }
  // x_b is optional. A bad value leaves it empty and records an error, which the check on
  // walk.errors below catches.
  if (const toml::node* x_b = top.get("x_b")) {
    b.x_b = walk.quantity(*x_b, "x_b", length_units);
  }
  bool whole = length && e && i && limits_whole;
  // Supports, hinges, segments and loads are each read whole. A bad one is left out of the beam,
  // but it clears `whole`.
  for (const toml::table* table : walk.tables(top, "support")) {
    const auto s = read_support(walk, *table);
    whole = whole && s;
    if (s) {
      b.supports.push_back(*s);
    }
  }
  for (const toml::table* table : walk.tables(top, "hinge")) {
    const auto h = read_hinge(walk, *table);
    whole = whole && h;
    if (h) {
      b.hinges.push_back(*h);
    }
  }
  std::vector<read_segment_table> segments;
  for (const toml::table* table : walk.tables(top, "segment")) {
    const auto g = read_segment(walk, *table);
    whole = whole && g;
    if (g) {
      segments.push_back({*g, table});
    }
  }
  // The segments are checked against the length only when it is positive and finite. segments_fit
  // is written first so that it runs even when `whole` is already false.
  if (length && std::isfinite(*length) && *length > 0) {
    whole = segments_fit(walk, segments, *length) && whole;
  }
  for (const toml::table* table : walk.tables(top, "load")) {
    const auto l = read_load(walk, *table);
    whole = whole && l;
    if (l) {
      b.loads.push_back(*l);
    }
  }
  // `whole` catches the parts that failed to read, and walk.errors catches faults such as a bad
  // title or x_b, which touch no flag.
  if (!walk.errors.empty() || !whole) {
    for (const std::string& error : walk.errors) {
      result.errors.push_back(shield.restored(error));
    }
    return result;
  }
  // Every optional here holds a value, since `whole` required length, E and I.
  b.length = *length;
  b.e = *e;
  b.i = *i;
  // Only the segments are kept. Their table pointers refer into the parse result, which ends with
  // this function.
  for (const read_segment_table& g : segments) {
    b.segments.push_back(g.segment);
  }
  b.section = section;
  b.limits = limits;
  b.origin = beam_origin::beam_file;
  result.parsed = std::move(b);
  return result;
}

}  // namespace kiris::diagram
