// How a read request can fail: what the lexer finds, and what the error
// report then names.
#pragma once

namespace kiris::console {

enum class read_failure { none, end_of_file, bad_value, zero_repeat_count, repeat_count_overflow };

}  // namespace kiris::console
