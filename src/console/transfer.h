// What one read or write of the system did, and the one loop that takes a
// transfer again when a signal interrupted it before any byte moved.
#pragma once

#include <cstddef>

namespace kiris::console {

struct transfer {
  std::size_t bytes = 0;     // how many moved; 0 is the end of input or a failure
  bool interrupted = false;  // a signal came first: nothing moved, nothing failed
};

// A signal that arrives while a read or a write waits says nothing about
// the stream, so the call is simply made again.
template <typename Call>
transfer retry_interrupted(Call call) {
  for (;;) {
    const transfer done = call();
    if (!done.interrupted) {
      return done;
    }
  }
}

}  // namespace kiris::console
