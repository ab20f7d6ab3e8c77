// Answers as engineers type them in a batch: spans of a few metres, loads of
// tens of kN, E in GPa and I in m^4; twelve lines a load case, the last one
// the pause value.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kiris::bench {

inline constexpr std::array<std::string_view, 48> typical_answers{
    "5",    "36",        "0.52", "33.8",  "2.02",  "24.5",    "0.39", "0.23", "200",  "26.97e-6",
    "2.81", "0",         "5.7",  "11",    "2.27",  "13.2",    "5.49", "18.4", "1.41", "0.88",
    "200",  "344.04e-5", "0.26", "0",     "4",     "10",      "2",    "0",    "1",    "0",
    "0.5",  "1",         "20",   "0.001", "2",     "0",       "6.5",  "-45",  "3.25", "-12.5",
    "1.8",  "7.75",      "0",    "6.5",   "205.5", "8.36e-5", "4.1",  "0",
};

// Four load cases, one answer a line.
inline std::string typical_answer_lines() {
  std::string lines;
  for (const std::string_view answer : typical_answers) {
    lines.append(answer).push_back('\n');
  }
  return lines;
}

}  // namespace kiris::bench
