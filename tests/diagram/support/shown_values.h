// What a reader of the worked solution takes from its text: the numbers as
// shown (data as given, the others at their shown digits), symbols from the
// values found, brackets by their rule. Kept apart from the model's own
// evaluation on purpose.
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/significant_digits.h"
#include "worked/math_expression.h"

namespace kiris::diagram {

// The number a reader takes from the text: data as given, the others as
// rounded. Kept apart from the model's own evaluation on purpose.
inline double as_read(const math_node& n, int operand_digits) {
  if (n.as == shown_as::data) {
    return n.value;
  }
  const int digits = n.as == shown_as::operand ? operand_digits : n.digits;
  return value_of(significant(n.value, digits));
}

inline std::string name_of(const math_node& n) {
  return n.index.empty() ? n.name : n.name + "_" + n.index;
}

inline std::optional<double> reader_value(const math_node& n, int digits,
                                          const std::map<std::string, double>& values) {
  std::vector<double> v;
  for (const math_node& part : n.parts) {
    const std::optional<double> p = reader_value(part, digits, values);
    if (!p) {
      return std::nullopt;
    }
    v.push_back(*p);
  }
  switch (n.kind) {
    case node_kind::number:
      return as_read(n, digits);
    case node_kind::symbol: {
      const auto it = values.find(name_of(n));
      return it == values.end() ? std::nullopt : std::optional<double>(it->second);
    }
    case node_kind::sum: {
      double total = 0;
      for (std::size_t k = 0; k < v.size(); ++k) {
        total += n.parts[k].minus ? -v[k] : v[k];
      }
      return total;
    }
    case node_kind::product: {
      double total = 1;
      for (double p : v) {
        total *= p;
      }
      return total;
    }
    case node_kind::fraction:
      return v[0] / v[1];
    case node_kind::bracket:
      // Zero left of its point; at its point only the power 0 counts.
      if (v[0] < 0) {
        return 0.0;
      }
      return n.power == 0 ? 1.0 : std::pow(v[0], n.power);
    case node_kind::group:
      return v[0];
    case node_kind::power:
      return std::pow(v[0], n.power);
    case node_kind::call:
      break;
  }
  return std::nullopt;
}

}  // namespace kiris::diagram
