// What a byte source gives, in place of a byte, once its input has ended:
// the one value that is no byte at all.
#pragma once

namespace kiris::console {

inline constexpr int end_of_input = -1;

}  // namespace kiris::console
