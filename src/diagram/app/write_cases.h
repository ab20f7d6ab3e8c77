// The driver: every case read is checked, solved and handed to the writer,
// or reported and skipped; the exit status says whether all were written.
#pragma once

#include <cstdio>

#include "app/exit_status.h"
#include "input/case_source.h"
#include "writers/shared/case_writer.h"

namespace kiris::diagram {

struct run_outcome {
  int status = status_all_written;
  int cases = 0;  // handed to the writer
};

// Reads cases until the input ends; with only_case > 0, reads up to that
// case and draws it alone. Messages go to `errors`.
run_outcome write_cases(case_source& cases, case_writer& writer, int only_case, std::FILE* errors);

}  // namespace kiris::diagram
