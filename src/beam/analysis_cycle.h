// The dialogue: eleven questions, the report, the pause read, and again.
#pragma once

#include "beam/analysis_variables.h"
#include "console/output_stream.h"
#include "console/value_reader.h"

namespace kiris::beam {

// One cycle, assigning into the variables of every cycle before it.
void run_analysis_cycle(analysis_variables& v, console::value_reader& reader,
                        console::output_stream& output);

// Cycles for ever; only a failed read ends the process.
[[noreturn]] void run_analysis(console::value_reader& reader, console::output_stream& output);

}  // namespace kiris::beam
