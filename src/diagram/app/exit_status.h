// What kiris-diagram's exit status tells the shell that ran it.
#pragma once

namespace kiris::diagram {

inline constexpr int status_all_written = 0;
inline constexpr int status_case_skipped = 1;  // also: the input was bad
inline constexpr int status_usage = 2;

}  // namespace kiris::diagram
