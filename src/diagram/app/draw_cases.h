// The driver: every case read is checked, solved and handed to the writer,
// or reported and skipped; the exit status says whether all were drawn.
#pragma once

#include <cstdio>

#include "input/case_source.h"
#include "writers/shared/case_writer.h"

namespace kiris::diagram {

inline constexpr int status_all_drawn = 0;
inline constexpr int status_case_skipped = 1;  // also: the input was bad
inline constexpr int status_usage = 2;

struct drawing_outcome {
  int status = status_all_drawn;
  int cases = 0;  // handed to the writer
};

// Reads cases until the input ends; with only_case > 0, reads up to that
// case and draws it alone. Messages go to `errors`.
drawing_outcome draw_cases(case_source& cases, case_writer& writer, int only_case,
                           std::FILE* errors);

}  // namespace kiris::diagram
