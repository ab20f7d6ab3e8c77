// The Windows implementation of the system seam, on the C runtime's
// descriptors 0, 1 and 2 and, for the look ahead, their system handles.
#include "platform/platform_system.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace kiris::console {

namespace {

constexpr int input_descriptor = 0;
constexpr int output_descriptor = 1;
constexpr int error_descriptor = 2;

// The runtime's read and write take an unsigned count and return an int.
unsigned int transfer_size(std::size_t size) {
  return static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX));
}

}  // namespace

platform_system::platform_system() {
  // kiris writes CR LF itself; in text mode the runtime would make that
  // CR CR LF. Standard input keeps text mode, so CR LF arrives as LF.
  _setmode(output_descriptor, _O_BINARY);
  _setmode(error_descriptor, _O_BINARY);
}

// The runtime's read and write are never interrupted by a signal.
transfer platform_system::read_input(std::span<char> into) {
  const int n = _read(input_descriptor, into.data(), transfer_size(into.size()));
  return {n > 0 ? static_cast<std::size_t>(n) : 0, false};
}

bool platform_system::input_ready() {
  const std::intptr_t descriptor_handle = _get_osfhandle(input_descriptor);
  if (descriptor_handle == -1) {
    return true;  // the read fails at once, which is the end of input
  }
  HANDLE input = reinterpret_cast<HANDLE>(descriptor_handle);
  switch (GetFileType(input)) {
    case FILE_TYPE_DISK:
      return true;
    case FILE_TYPE_PIPE: {
      DWORD waiting = 0;
      if (PeekNamedPipe(input, nullptr, 0, nullptr, &waiting, nullptr) != 0) {
        return waiting > 0;
      }
      // A pipe whose writer has gone gives the end of input at once. Any
      // other failure leaves it open whether the read waits, so the buffered
      // lines go out first.
      return GetLastError() == ERROR_BROKEN_PIPE;
    }
    default:
      // A console signals for mouse, focus and size events as well as for
      // keys, so a signalled handle does not mean that a read will not wait.
      // Not ready only sends buffered lines out before the read, which is
      // what someone answering at the keyboard wants anyway.
      return false;
  }
}

transfer platform_system::write_output(std::span<const char> bytes) {
  const int n = _write(output_descriptor, bytes.data(), transfer_size(bytes.size()));
  return {n > 0 ? static_cast<std::size_t>(n) : 0, false};
}

void platform_system::write_error(std::span<const char> bytes) {
  _write(error_descriptor, bytes.data(), transfer_size(bytes.size()));
}

bool platform_system::output_is_interactive() {
  return _isatty(output_descriptor) != 0;
}

void platform_system::exit_process(int status) {
  std::exit(status);
}

}  // namespace kiris::console
