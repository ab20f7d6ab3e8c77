// The standard streams in binary mode; a file that exists is taken as
// readable, and the open says otherwise when it is not.
#include "app/host_system.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "text/messages.h"

namespace kiris::diagram {

// Bytes as they are: the reader takes CR LF for a line end itself, and
// the documents and the messages end their lines with LF on every platform.
void prepare_standard_streams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool standard_input_is_terminal() {
  return _isatty(_fileno(stdin)) != 0;
}

std::string end_of_input_keys() {
  return say(message::end_keys_windows);
}

int read_permission_error(const char* /*path*/) {
  return 0;
}

}  // namespace kiris::diagram
