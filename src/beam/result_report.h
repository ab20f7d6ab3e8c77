// The four report lines of a cycle: a label and one fixed-point field each,
// the "=" in column 26 and the field in columns 28 to 33.
#pragma once

#include "console/output_stream.h"

namespace kiris::beam {

enum class report_line { r1, r2, c, y };

// The c line comes after an empty line of its own.
void write_report_line(console::output_stream& output, report_line line, float value);

}  // namespace kiris::beam
