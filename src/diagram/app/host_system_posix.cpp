// A standard stream closed at the start is held on /dev/null, and read
// permission is asked of the system, which knows the user's groups.
#include "app/host_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace kiris::diagram {

// A standard stream that the program was started without stays closed as
// far as it can tell, yet its number is taken, so that no file opened later
// (the spool, the temporary) becomes standard input or output. /dev/null
// opened the wrong way round fails every transfer as a closed one would.
void prepare_standard_streams() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
      const int held = open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
      if (held >= 0 && held != descriptor) {
        close(held);
      }
    }
  }
}

bool standard_input_is_terminal() {
  return isatty(STDIN_FILENO) != 0;
}

std::string end_of_input_keys() {
  return "Ctrl-D";
}

int read_permission_error(const char* path) {
  return access(path, R_OK) == 0 ? 0 : errno;
}

}  // namespace kiris::diagram
