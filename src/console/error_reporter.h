// The one way out of the process: a fatal report on standard error, then the
// buffered output written out, then the exit status. Nothing else writes to
// standard error and nothing else ends the process.
#pragma once

#include <string_view>

#include "console/output_stream.h"
#include "console/read_failure.h"
#include "console/request.h"
#include "console/system_interface.h"

namespace kiris::console {

inline constexpr int status_request_failed = 2;
inline constexpr int status_allocation_failed = 1;
inline constexpr int status_report_interrupted = 4;

// The message line's text for a failed read request.
std::string_view message_of(read_failure failure);

class error_reporter {
 public:
  error_reporter(system_interface& system, output_stream& output);

  // The locus line naming the request, then the message line; status 2.
  [[noreturn]] void report_request_error(request failed, std::string_view message);

  // "Operating system error: " with the system's text, then the message;
  // status 1.
  [[noreturn]] void report_system_error(std::string_view message);

  // Writes out the output buffer and ends the process with the status.
  [[noreturn]] void end_process(int status);

 private:
  // A report begun while another is in progress ends the process at once.
  void begin_report();

  system_interface& system_;
  output_stream& output_;
  bool error_in_progress_ = false;
};

}  // namespace kiris::console
