// The real operating system behind the seam: file descriptors 0, 1 and 2.
// Constructing it prepares the streams: bytes pass them unchanged, and a
// reader that has gone away makes a write fail instead of ending the process.
#pragma once

#include "console/system_interface.h"

namespace kiris::console {

class platform_system final : public system_interface {
 public:
  platform_system();

  transfer read_input(std::span<char> into) override;
  bool input_ready() override;
  transfer write_output(std::span<const char> bytes) override;
  void write_error(std::span<const char> bytes) override;
  bool output_is_interactive() override;
  [[noreturn]] void exit_process(int status) override;
};

}  // namespace kiris::console
