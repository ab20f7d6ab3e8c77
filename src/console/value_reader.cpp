#include "console/value_reader.h"

#include "console/decimal_to_float.h"
#include "console/value_lexer.h"

namespace kiris::console {

// Nearly every answer is a short decimal alone on a line already read
// ahead, which the common road takes whole. Every other request is read
// again from its first byte, even one that the road took: converting its
// record here would hand the record's address to the exact conversion, and
// keep every answer's record in memory instead of in registers.
void value_reader::read_value(int statement_number, float& target) {
  lexed_value found;
  const std::size_t used = lex_buffered_request(input_, found);
  if (used != 0 && found.stored && found.failure == read_failure::none &&
      is_short_decimal(found.record)) [[likely]] {
    input_.consume(used);
    target = short_decimal_to_float(found.record);
  } else {
    read_by_every_rule(statement_number, target);
  }
}

// Kept out of read_value: inlined there, its registers and its record in
// memory would weigh on the common road too.
[[gnu::noinline]] void value_reader::read_by_every_rule(int statement_number, float& target) {
  const lexed_value found = lex_on_channel(input_);
  // A value is stored even when the rest of its line then fails the request.
  if (found.stored) {
    target = decimal_to_float(found.record);
  }
  if (found.failure != read_failure::none) {
    errors_.report_request_error(request{statement_number, input_unit}, message_of(found.failure));
  }
}

}  // namespace kiris::console
