// The console parts of kiris wired together over one system: standard
// output, the error reports, standard input and the reader of values.
#pragma once

#include "console/error_reporter.h"
#include "console/input_channel.h"
#include "console/output_stream.h"
#include "console/system_interface.h"
#include "console/value_reader.h"

namespace kiris::console {

// Built in this order, each part from those before it.
struct standard_console {
  system_interface& system;
  output_stream output{system};
  error_reporter errors{system, output};
  input_channel input{system, &output};
  value_reader reader{input, errors};
};

}  // namespace kiris::console
