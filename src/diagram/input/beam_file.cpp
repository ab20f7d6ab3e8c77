// The file is parsed whole by toml++, then walked key by key against the one
// schema: an unknown key is an error naming it (a typo is the commonest fault
// in a file written by hand), and a string quantity is a number and a unit.
#include "input/beam_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>

#include "input/beam_file_limits.h"
#include "input/toml_shield.h"
#include "text/float_chars.h"

#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include "text/utf8_text.h"

namespace kiris::diagram {

namespace {

// A unit's value in the schema's unit: value · times / divide, so a metric
// prefix divides by an exact power of ten rather than multiplying by an
// inexact one.
struct unit {
  std::string_view name;
  double times;
  double divide;
};

struct dimension {
  std::string_view schema_unit;
  std::vector<unit> units;
};

const dimension length_units{"m", {{"m", 1, 1}, {"cm", 1, 100}, {"mm", 1, 1000}}};
const dimension force_units{"kN", {{"kN", 1, 1}, {"N", 1, 1000}}};
const dimension moment_units{"kNm",
                             {{"kNm", 1, 1}, {"kN·m", 1, 1}, {"Nm", 1, 1000}, {"N·m", 1, 1000}}};
const dimension intensity_units{"kN/m", {{"kN/m", 1, 1}, {"N/m", 1, 1000}, {"N/mm", 1, 1}}};
const dimension modulus_units{
    "GPa", {{"GPa", 1, 1}, {"MPa", 1, 1000}, {"N/mm2", 1, 1000}, {"N/mm^2", 1, 1000}}};
const dimension inertia_units{"m^4",
                              {{"m4", 1, 1},
                               {"m^4", 1, 1},
                               {"cm4", 1, 1e8},
                               {"cm^4", 1, 1e8},
                               {"mm4", 1, 1e12},
                               {"mm^4", 1, 1e12}}};

std::string unit_list(const dimension& d) {
  std::string text;
  for (std::size_t k = 0; k < d.units.size(); ++k) {
    text += k == 0 ? "" : k + 1 == d.units.size() ? " or " : ", ";
    text += d.units[k].name;
  }
  return text;
}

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

class schema_walk {
 public:
  schema_walk(const std::string& name, const toml_shield& shield) : name_(name), shield_(shield) {}

  std::vector<std::string> errors;

  // A key missing from the top of the file has no line to name.
  void error(const toml::source_region& where, const std::string& message) {
    errors.push_back(where.begin.line == 0
                         ? name_ + ": " + message
                         : name_ + ":" + std::to_string(where.begin.line) + ": " + message);
  }

  // Each key of `table` must be one of `known`; `what` names the table.
  void only_known(const toml::table& table, std::initializer_list<std::string_view> known,
                  std::string_view what) {
    for (const auto& [key, node] : table) {
      // A table's key is listed as its header.
      const std::string header = "[[" + std::string{key.str()} + "]]";
      if (std::find(known.begin(), known.end(), key.str()) != known.end() ||
          std::find(known.begin(), known.end(), header) != known.end()) {
        continue;
      }
      std::string expected;
      for (const auto name : known) {
        expected += expected.empty() ? "" : ", ";
        expected += name;
      }
      error(key.source(), "unknown key " + quoted(key.str()) + " in " + std::string{what} +
                              "; expected " + expected);
    }
  }

  // A quantity: a number in the schema's unit, or a string holding a number
  // and one of the dimension's units.
  std::optional<double> quantity(const toml::node& node, std::string_view key, const dimension& d) {
    const std::string takes = std::string{key} + " takes a number in " +
                              std::string{d.schema_unit} + " or a string such as \"12 " +
                              std::string{d.units.front().name} + "\" with " + unit_list(d);
    if (const auto* number = node.as_floating_point()) {
      const double value = number->get();
      if (!std::isfinite(value)) {
        error(node.source(), std::string{key} + " = " +
                                 (std::isnan(value) ? "nan"
                                  : value > 0       ? "inf"
                                                    : "-inf") +
                                 " is not a finite number; " + takes);
        return std::nullopt;
      }
      return value;
    }
    if (const auto* whole = node.as_integer()) {
      return static_cast<double>(whole->get());
    }
    const auto* text = node.as_string();
    if (text == nullptr) {
      error(node.source(), std::string{key} + " is " + type_name(node) + "; " + takes);
      return std::nullopt;
    }
    const std::string unit_text = shield_.restored(text->get());
    const std::string_view s = unit_text;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    while (first < last && *first == ' ') {
      ++first;
    }
    if (first < last && *first == '+') {
      ++first;
    }
    double value = 0;
    const auto [end, problem] = float_chars::parse(first, last, value);
    if (problem == std::errc::result_out_of_range) {
      error(node.source(), std::string{key} + " = " + quoted(s) + ": " + std::string(first, end) +
                               " is beyond the range of a double; " + takes);
      return std::nullopt;
    }
    if (problem != std::errc{} || end == first) {
      error(node.source(), std::string{key} + " = " + quoted(s) + " holds no number; " + takes);
      return std::nullopt;
    }
    if (!std::isfinite(value)) {
      error(node.source(),
            std::string{key} + " = " + quoted(s) + " is not a finite number; " + takes);
      return std::nullopt;
    }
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
    for (const unit& u : d.units) {
      if (u.name == name) {
        return value * u.times / u.divide;
      }
    }
    error(node.source(), std::string{key} + " = " + quoted(s) + ": " + quoted(name) +
                             " is not a unit it takes; " + std::string{key} + " takes " +
                             unit_list(d));
    return std::nullopt;
  }

  // A key the table must hold, read as a quantity.
  std::optional<double> required(const toml::table& table, std::string_view key, const dimension& d,
                                 std::string_view what, const toml::source_region& where) {
    const toml::node* node = table.get(key);
    if (node == nullptr) {
      error(where, "missing key " + std::string{key} + " in " + std::string{what} + " (" +
                       std::string{d.schema_unit} + ")");
      return std::nullopt;
    }
    return quantity(*node, key, d);
  }

  // `[[key]]`: every element a table; none when the key is missing.
  std::vector<const toml::table*> tables(const toml::table& top, std::string_view key) {
    std::vector<const toml::table*> found;
    const toml::node* node = top.get(key);
    if (node == nullptr) {
      return found;
    }
    const auto* array = node->as_array();
    if (array != nullptr && array->empty()) {
      error(node->source(), std::string{key} +
                                " = [] holds no table; it takes tables, each headed [[" +
                                std::string{key} + "]]");
      return found;
    }
    if (array == nullptr || !array->is_array_of_tables()) {
      error(node->source(), std::string{key} + " is " + type_name(*node) +
                                "; it takes tables, each headed [[" + std::string{key} + "]]");
      return found;
    }
    for (const toml::node& element : *array) {
      found.push_back(element.as_table());
    }
    return found;
  }

  static std::string type_name(const toml::node& node) {
    switch (node.type()) {
      case toml::node_type::string:
        return "a string";
      case toml::node_type::integer:
      case toml::node_type::floating_point:
        return "a number";
      case toml::node_type::boolean:
        return "a boolean";
      case toml::node_type::table:
        return "a table";
      case toml::node_type::array:
        return "an array";
      case toml::node_type::date:
      case toml::node_type::time:
      case toml::node_type::date_time:
        return "a date or time";
      case toml::node_type::none:
        break;
    }
    return "no value";
  }

  // kind = "..." of a table, one of `names`; the index into them.
  std::optional<std::size_t> kind(const toml::table& table, std::span<const std::string_view> names,
                                  std::string_view what, const toml::source_region& where) {
    std::string expected;
    for (std::size_t k = 0; k < names.size(); ++k) {
      expected += k == 0 ? "" : k + 1 == names.size() ? " or " : ", ";
      expected += quoted(names[k]);
    }
    const toml::node* node = table.get("kind");
    if (node == nullptr) {
      error(where, "missing key kind in " + std::string{what} + " (" + expected + ")");
      return std::nullopt;
    }
    const auto* text = node->as_string();
    if (text == nullptr) {
      error(node->source(), "kind is " + type_name(*node) + "; it takes " + expected);
      return std::nullopt;
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (names[k] == text->get()) {
        return k;
      }
    }
    error(node->source(), "kind = " + quoted(std::string_view{text->get()}) + " is not a kind of " +
                              std::string{what} + "; expected " + expected);
    return std::nullopt;
  }

 private:
  const std::string& name_;
  const toml_shield& shield_;
};

constexpr std::array<std::string_view, 3> support_kinds{"pin", "roller", "fixed"};
constexpr std::array<std::string_view, 3> load_kinds{"point", "moment", "distributed"};

std::optional<support> read_support(schema_walk& walk, const toml::table& table) {
  const std::string what = "a [[support]]";
  walk.only_known(table, {"x", "kind"}, what);
  const auto x = walk.required(table, "x", length_units, what, table.source());
  const auto kind = walk.kind(table, support_kinds, what, table.source());
  if (!x || !kind) {
    return std::nullopt;
  }
  return support{*x, static_cast<support_kind>(*kind)};
}

std::optional<load> read_load(schema_walk& walk, const toml::table& table) {
  const std::string what = "a [[load]]";
  const auto kind = walk.kind(table, load_kinds, what, table.source());
  if (!kind) {
    walk.only_known(table, {"kind", "x", "P", "M", "from", "to", "w"}, what);
    return std::nullopt;
  }
  const auto k = static_cast<load_kind>(*kind);
  const std::string named = "a " + std::string{load_kinds[*kind]} + " [[load]]";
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
    l.x = l.to = *x;
    l.value = l.value_to = *value;
    return l;
  }
  walk.only_known(table, {"kind", "from", "to", "w"}, named);
  const auto from = walk.required(table, "from", length_units, named, table.source());
  const auto to = walk.required(table, "to", length_units, named, table.source());
  const toml::node* w = table.get("w");
  std::optional<double> start;
  std::optional<double> end;
  if (w == nullptr) {
    walk.error(table.source(), "missing key w in " + named + " (kN/m, or [start, end])");
  } else if (const auto* pair = w->as_array()) {
    if (pair->size() != 2) {
      walk.error(w->source(), "w holds " + std::to_string(pair->size()) +
                                  " values; it takes one, or two as [start, end]");
    } else {
      start = walk.quantity(*pair->get(0), "w", intensity_units);
      end = walk.quantity(*pair->get(1), "w", intensity_units);
    }
  } else {
    start = end = walk.quantity(*w, "w", intensity_units);
  }
  if (!from || !to || !start || !end) {
    return std::nullopt;
  }
  l.x = *from;
  l.to = *to;
  l.value = *start;
  l.value_to = *end;
  return l;
}

}  // namespace

beam_file_result read_beam_file(std::string_view text, const std::string& name) {
  beam_file_result result;
  if (auto beyond = beyond_beam_file_limits(text, name)) {
    result.errors.push_back(std::move(*beyond));
    return result;
  }
  const toml_shield shield(text);
  toml::parse_result parsed = toml::parse(shield.text(), name);
  if (!parsed) {
    const toml::parse_error& e = parsed.error();
    result.errors.push_back(name + ":" + std::to_string(e.source().begin.line) + ":" +
                            std::to_string(e.source().begin.column) +
                            ": not TOML: " + shield.restored(e.description()));
    return result;
  }
  const toml::table& top = parsed.table();
  schema_walk walk(name, shield);
  walk.only_known(top, {"title", "length", "E", "I", "x_b", "[[support]]", "[[load]]"}, "the beam");
  beam b;
  const toml::source_region start{};
  if (const toml::node* title = top.get("title")) {
    if (const auto* words = title->as_string()) {
      b.title = shield.restored(words->get());
    } else {
      walk.error(title->source(),
                 "title is " + schema_walk::type_name(*title) + "; it takes a string");
    }
  }
  const auto length = walk.required(top, "length", length_units, "the beam", start);
  const auto e = walk.required(top, "E", modulus_units, "the beam", start);
  const auto i = walk.required(top, "I", inertia_units, "the beam", start);
  if (const toml::node* x_b = top.get("x_b")) {
    b.x_b = walk.quantity(*x_b, "x_b", length_units);
  }
  bool whole = length && e && i;
  for (const toml::table* table : walk.tables(top, "support")) {
    const auto s = read_support(walk, *table);
    whole = whole && s;
    if (s) {
      b.supports.push_back(*s);
    }
  }
  for (const toml::table* table : walk.tables(top, "load")) {
    const auto l = read_load(walk, *table);
    whole = whole && l;
    if (l) {
      b.loads.push_back(*l);
    }
  }
  if (!walk.errors.empty() || !whole) {
    for (const std::string& error : walk.errors) {
      result.errors.push_back(shield.restored(error));
    }
    return result;
  }
  b.length = *length;
  b.e = *e;
  b.i = *i;
  b.origin = beam_origin::beam_file;
  result.parsed = std::move(b);
  return result;
}

}  // namespace kiris::diagram
