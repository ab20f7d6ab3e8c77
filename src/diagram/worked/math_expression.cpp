// Building and evaluating equation trees. Evaluation reads every number as
// its rounded text does, which is how the worked solution chooses how many
// digits an equation's operands need for the equation to hold as written.
#include "worked/math_expression.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "text/number_text.h"
#include "text/significant_digits.h"

namespace kiris::diagram {

namespace {

// Gives an interior node its kind and parts; every other field keeps its default: value 0, shown
// as data, power 1, shown_digits digits, not subtracted.
math_node with_parts(node_kind kind, std::vector<math_node> parts) {
  math_node node;
  node.kind = kind;
  node.parts = std::move(parts);
  return node;
}

math_node number_node(double value, shown_as as) {
  math_node node;
  node.value = value;
  node.as = as;
  return node;
}

// Data keeps its full value, an operand is read at the equation's `operand_digits`, and a result
// at its own `digits`. Every switch case either returns or breaks, so reaching the last return
// means a result.
double shown_value(const math_node& number, int operand_digits) {
  switch (number.as) {
    case shown_as::data:
      return number.value;
    case shown_as::operand:
      return significant_value(number.value, operand_digits);
    case shown_as::result:
      break;
  }
  return significant_value(number.value, number.digits);
}

}  // namespace

math_node data_number(double value) {
  return number_node(value, shown_as::data);
}
math_node operand(double value) {
  return number_node(value, shown_as::operand);
}
math_node result(double value) {
  return number_node(value, shown_as::result);
}

// The count starts at the node's default `digits` and only grows. If `digits` is below that
// default, the loop never runs and the default stays. The loop stops at the first count whose
// reading lies within a relative 1e-12 of the value.
math_node exact_result(double value, int digits) {
  math_node node = number_node(value, shown_as::result);
  // Past the digits that hold it, a product's digits are rounding noise.
  while (node.digits < digits &&
         std::fabs(significant_value(value, node.digits) - value) > 1e-12 * std::fabs(value)) {
    ++node.digits;
  }
  return node;
}

// Counts only the mantissa's decimal digits, so signs, points and the exponent after 'e' add
// nothing. For the text 0.025 the digit string is "0025". The first nonzero digit is at index 2
// and the last at index 3, giving 3 − 2 + 1 = 2.
int given_digits(double value) {
  std::string text;
  append_answer(text, value);
  std::string digits;
  for (const char c : text.substr(0, text.find('e'))) {
    if (c >= '0' && c <= '9') {
      digits += c;
    }
  }
  // Zeros before the first digit and after the last place nothing.
  const std::size_t first = digits.find_first_not_of('0');
  // An all-zero or empty digit string (the value zero) counts as one digit.
  if (first == std::string::npos) {
    return 1;
  }
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

math_node symbol(std::string name, std::string index) {
  math_node node;
  node.kind = node_kind::symbol;
  node.name = std::move(name);
  node.index = std::move(index);
  return node;
}

math_node sum(std::vector<math_node> parts) {
  return with_parts(node_kind::sum, std::move(parts));
}

math_node product(std::vector<math_node> parts) {
  return with_parts(node_kind::product, std::move(parts));
}

math_node fraction(math_node numerator, math_node denominator) {
  std::vector<math_node> parts;
  parts.push_back(std::move(numerator));
  parts.push_back(std::move(denominator));
  return with_parts(node_kind::fraction, std::move(parts));
}

math_node bracket(math_node inner, int power) {
  math_node node = with_parts(node_kind::bracket, {std::move(inner)});
  node.power = power;
  return node;
}

math_node group(math_node inner) {
  return with_parts(node_kind::group, {std::move(inner)});
}

math_node call(std::string name, math_node argument) {
  math_node node = with_parts(node_kind::call, {std::move(argument)});
  node.name = std::move(name);
  return node;
}

math_node raised(math_node base, int power) {
  math_node node = with_parts(node_kind::power, {std::move(base)});
  node.power = power;
  return node;
}

math_node term(math_node node, bool minus) {
  node.minus = minus;
  return node;
}

// A negative zero has its sign bit set but equals 0, so it is not written as a subtracted term.
math_node signed_term(double value, shown_as as) {
  return term(number_node(std::fabs(value), as), std::signbit(value) && value != 0);
}

// Must match the keys of symbol_values: name "R" with index "A" gives "R_A", and a name with no
// index is its own key.
std::string key_of(const math_node& symbol) {
  return symbol.index.empty() ? symbol.name : symbol.name + "_" + symbol.index;
}

// Recurses into every part before looking at the node's kind. Any part that cannot be evaluated
// makes the whole node empty.
std::optional<double> evaluate_shown(const math_node& node, int operand_digits,
                                     const symbol_values& values) {
  // The parts are folded as they come, so that evaluating, which settling
  // an equation's digits does many times over, allocates nothing.
  double total = 0;
  double product_of_parts = 1;
  double first = 0;
  double second = 0;
  for (std::size_t k = 0; k < node.parts.size(); ++k) {
    const math_node& part = node.parts[k];
    const std::optional<double> v = evaluate_shown(part, operand_digits, values);
    if (!v) {
      return std::nullopt;
    }
    // `minus` only subtracts inside a sum. A minus part of a product, fraction or bracket enters
    // unsigned.
    const double signed_part = part.minus && node.kind == node_kind::sum ? -*v : *v;
    total += signed_part;
    product_of_parts *= signed_part;
    // Nodes with one part read `first`, and a fraction reads `first` over `second`.
    if (k == 0) {
      first = signed_part;
    } else if (k == 1) {
      second = signed_part;
    }
  }
  switch (node.kind) {
    case node_kind::number:
      return shown_value(node, operand_digits);
    case node_kind::symbol: {
      // A symbol with no known value makes everything above it empty, which tells the caller the
      // equation still holds unknowns.
      const auto found = values.find(key_of(node));
      if (found == values.end()) {
        return std::nullopt;
      }
      return found->second;
    }
    case node_kind::sum:
      return total;
    case node_kind::product:
      return product_of_parts;
    case node_kind::fraction:
      return first / second;
    case node_kind::bracket:
      // A singularity bracket reads 0 while its inside is negative: ⟨−2⟩² is 0 and ⟨3⟩² is 9.
      if (first < 0 || (first == 0 && node.power == 0)) {
        return first < 0 ? 0.0 : 1.0;
      }
      return std::pow(first, node.power);
    case node_kind::group:
      return first;
    // A call such as M(x) is never evaluated, so any side that holds one is empty.
    case node_kind::call:
      return std::nullopt;
    case node_kind::power:
      return std::pow(first, node.power);
  }
  return std::nullopt;
}

// Parts that cannot be evaluated count as 0. For the sum 120 − 118 the result is 120, the scale of
// its rounding, not the 2 the sum gives.
double largest_term(const math_node& side, int operand_digits, const symbol_values& values) {
  double largest = 0;
  if (side.kind != node_kind::sum) {
    return std::fabs(evaluate_shown(side, operand_digits, values).value_or(0));
  }
  for (const math_node& part : side.parts) {
    largest =
        std::fmax(largest, std::fabs(evaluate_shown(part, operand_digits, values).value_or(0)));
  }
  return largest;
}

namespace {

void collect_symbols(const math_node& node, std::vector<std::string>& keys) {
  if (node.kind == node_kind::symbol) {
    keys.push_back(key_of(node));
  }
  for (const math_node& part : node.parts) {
    collect_symbols(part, keys);
  }
}

}  // namespace

// Moves one known symbol at a time by half its last shown unit and adds up each absolute change of
// the node. A symbol that occurs twice is moved and counted twice. Unknown symbols are skipped. An
// unevaluable node gives 0, and a moved evaluation that fails adds 0.
double known_rounding(const math_node& node, int operand_digits, const symbol_values& values) {
  std::vector<std::string> keys;
  collect_symbols(node, keys);
  const std::optional<double> base = evaluate_shown(node, operand_digits, values);
  if (!base) {
    return 0;
  }
  double spread = 0;
  symbol_values moved = values;
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    if (found == values.end()) {
      continue;
    }
    const double half_unit = last_digit_unit(found->second) / 2;
    moved[key] = found->second + half_unit;
    spread += std::fabs(evaluate_shown(node, operand_digits, moved).value_or(*base) - *base);
    // Restores the value, so the next symbol's change is measured alone.
    moved[key] = found->second;
  }
  return spread;
}

}  // namespace kiris::diagram
