#include "platform/process_start.h"

#include <cfenv>

namespace kiris::console {

void start_process() {
  // A division by zero or an overflow gives an infinity or a NaN, and the
  // report prints it like any other value. The default environment flushes
  // no subnormals to zero; holding it masks every exception besides.
  std::fesetenv(FE_DFL_ENV);
  std::fenv_t masked{};
  std::feholdexcept(&masked);
  std::fesetround(FE_TONEAREST);
}

}  // namespace kiris::console
