// kiris: a console calculator for a simply supported beam. It asks for the
// load case in Turkish, reports reactions and deflection, and starts again.
#include <new>

#include "beam/analysis_cycle.h"
#include "console/error_reporter.h"
#include "console/input_channel.h"
#include "console/output_stream.h"
#include "console/platform_system.h"
#include "console/process_start.h"
#include "console/value_reader.h"

namespace {

kiris::console::error_reporter* reporter_of_process = nullptr;

// An allocation that fails anywhere ends the process with a report, not
// with an exception nobody catches.
void report_allocation_failure() {
  reporter_of_process->report_system_error("Memory allocation failed");
}

}  // namespace

// Command-line arguments are accepted and ignored.
int main() {
  kiris::console::start_process();
  kiris::console::platform_system system;
  kiris::console::output_stream output{system};
  kiris::console::error_reporter errors{system, output};
  reporter_of_process = &errors;
  std::set_new_handler(report_allocation_failure);
  kiris::console::input_channel input{system, output};
  kiris::console::value_reader reader{input, errors};
  kiris::beam::run_analysis(reader, output);
}
