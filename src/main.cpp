// kiris: a console calculator for a simply supported beam. It asks for the
// load case in Turkish, reports reactions and deflection, and starts again.
#include <new>

#include "beam/analysis_cycle.h"
#include "console/error_reporter.h"
#include "console/standard_console.h"
#include "platform/platform_system.h"
#include "platform/process_start.h"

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
  kiris::console::standard_console console{system};
  reporter_of_process = &console.errors;
  std::set_new_handler(report_allocation_failure);
  kiris::beam::run_analysis(console.reader, console.output);
}
