// Expected report lines, spelt out the way the report writes them.
#pragma once

#include <optional>
#include <string>

namespace kiris::testing {

inline std::string r1_line(const std::string& field) {
  return "                      R1 = " + field + "\r\n";
}
inline std::string r2_line(const std::string& field) {
  return "                      R2 = " + field + "\r\n";
}
inline std::string c_line(const std::string& field) {
  return "\r\n                       c = " + field + "\r\n";  // after its empty line
}
inline std::string y_line(const std::string& field) {
  return "                       y = " + field + "\r\n";
}

// The report of one cycle; no c field means no load combination applied.
inline std::string report(const std::string& r1, const std::string& r2,
                          const std::optional<std::string>& c, const std::string& y) {
  return r1_line(r1) + r2_line(r2) + (c ? c_line(*c) : "") + y_line(y);
}

}  // namespace kiris::testing
