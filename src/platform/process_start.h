// What holds from the first question on: no floating-point operation traps,
// rounding is to nearest, and subnormal values are kept.
#pragma once

namespace kiris::console {

void start_process();

}  // namespace kiris::console
