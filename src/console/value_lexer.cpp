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

void lex_on_channel(input_channel& input, lexed_value& result) {
  result = lexed_value{};
  channel_source source{input};
  value_lexer<channel_source>{source, result}.run();
}

}  // namespace kiris::console
