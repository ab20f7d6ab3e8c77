// The console parts of kiris wired together over one system: standard
// output, the error reports, standard input and the reader of values.
#pragma once

#include "console/error_reporter.h"
#include "console/input_channel.h"
#include "console/output_stream.h"
#include "console/system_interface.h"
#include "console/value_reader.h"

namespace kiris::console {

// The lines gathered for standard output go out before a read would wait.
class output_written_out final : public waiting_hook {
 public:
  explicit output_written_out(output_stream& output) : output_(output) {}
  void before_waiting() override { output_.write_out(); }

 private:
  output_stream& output_;
};

// Built in this order, each part from those before it.
struct standard_console {
  system_interface& system;
  output_stream output{system};
  error_reporter errors{system, output};
  output_written_out write_out_first{output};
  input_channel input{system, &write_out_first};
  value_reader reader{input, errors};
};

}  // namespace kiris::console
