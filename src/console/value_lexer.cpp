#include "console/value_lexer.h"

namespace kiris::console {

std::string_view message_of(read_failure failure) {
  switch (failure) {
    case read_failure::none:
      break;
    case read_failure::end_of_file:
      return "End of file";
    case read_failure::bad_value:
      return "Bad real number in item 1 of list input";
    case read_failure::zero_repeat_count:
      return "Zero repeat count in item 1 of list input";
    case read_failure::repeat_count_overflow:
      return "Repeat count overflow in item 1 of list input";
  }
  return {};
}

// Flattened: the lexer's helpers, inlined into this one function, keep its
// state in registers instead of in memory between every two bytes.
[[gnu::flatten]] lexed_value lex_on_channel(input_channel& input) {
  channel_source source{input};
  return lex_value(source);
}

}  // namespace kiris::console
