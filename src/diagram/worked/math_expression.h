// The equations of a hand calculation as data: a small tree of numbers,
// symbols, sums, products, fractions and singularity brackets that the html
// and text writers render and the tests evaluate from the shown digits.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/significant_digits.h"

namespace kiris::diagram {

// How a number is shown: data as it was given (its shortest form), an
// operand of an equation at the equation's digits, or a result at
// shown_digits.
enum class shown_as { data, operand, result };

enum class node_kind {
  number,
  symbol,    // name with an optional subscript: x, R_A, C_1, EI
  sum,       // parts added, each part's `minus` subtracting it instead
  product,   // parts multiplied, written with ·
  fraction,  // parts[0] over parts[1]
  bracket,   // ⟨parts[0]⟩^power, zero while parts[0] is negative
  group,     // (parts[0])
  call,      // name(parts[0]): M(x), θ(0)
  power,     // parts[0]^power
};

struct math_node {
  node_kind kind = node_kind::number;
  double value = 0;
  shown_as as = shown_as::data;
  std::string name;
  std::string index;
  int power = 1;
  int digits = shown_digits;  // a result's significant digits
  bool minus = false;
  std::vector<math_node> parts;
};

math_node data_number(double value);
math_node operand(double value);
math_node result(double value);
// A result with as many digits as it holds exactly, `digits` at most: a
// product of the data shows every digit the data give it.
math_node exact_result(double value, int digits);
// The significant digits of a number as the data show it: 2 for 0.025,
// 1 for 200.
int given_digits(double value);
math_node symbol(std::string name, std::string index = {});
math_node sum(std::vector<math_node> parts);
math_node product(std::vector<math_node> parts);
math_node fraction(math_node numerator, math_node denominator);
math_node bracket(math_node inner, int power);
math_node group(math_node inner);
math_node call(std::string name, math_node argument);
math_node raised(math_node base, int power);
// The node as a term of a sum, subtracted when `minus`.
math_node term(math_node node, bool minus);
// A signed value as a term: its magnitude, subtracted when negative.
math_node signed_term(double value, shown_as as);

// The values of symbols, by their key ("R_A", "C_1"): what a reader puts in
// once they are known.
using symbol_values = std::map<std::string, double>;
std::string key_of(const math_node& symbol);

// The value of `node` with every number as its text reads (operands at
// `operand_digits`); empty when a symbol without a value is in it.
std::optional<double> evaluate_shown(const math_node& node, int operand_digits,
                                     const symbol_values& values);

// The largest magnitude of a term of `side` (of a sum, each part; else the
// side itself) as shown: the scale of the rounding a sum of them carries.
// 0 when it cannot be evaluated.
double largest_term(const math_node& side, int operand_digits, const symbol_values& values);

// How far `node` can move when each known symbol in it moves by half a unit
// of its last shown digit: the rounding a reader carries in by putting in
// values found earlier.
double known_rounding(const math_node& node, int operand_digits, const symbol_values& values);

}  // namespace kiris::diagram
