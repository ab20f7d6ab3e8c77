#include "console/value_reader.h"

#include "console/decimal_to_float.h"
#include "console/value_lexer.h"

namespace kiris::console {

// Flattened: the lexer's helpers and the short conversion, inlined into
// this one function, keep their state in registers instead of in memory
// between every two bytes.
[[gnu::flatten]] void value_reader::read_value(int statement_number, float& target) {
  const lexed_value found = lex_request(input_);
  // A value is stored even when the rest of its line then fails the request.
  if (found.stored) {
    target = decimal_to_float(found.record);
  }
  if (found.failure != read_failure::none) {
    errors_.report_request_error(request{statement_number, input_unit}, message_of(found.failure));
  }
}

}  // namespace kiris::console
