#include "console/value_reader.h"

#include "console/byte_sources.h"
#include "console/decimal_to_float.h"
#include "console/value_lexer.h"

namespace kiris::console {

void value_reader::read_value(int statement_number, float& target) {
  if (!read_by_common_road(target)) [[unlikely]] {
    read_by_every_rule(statement_number, target);
  }
}

// Nearly every answer is a short decimal alone on a line already read
// ahead, which the common road takes whole; this is every check that
// accepts its answer. Any other request is read again from its first byte,
// even one that the road took: converting its record here would hand the
// record's address to the exact conversion, and keep every answer's record
// in memory instead of in registers; for the same reason the road is
// inlined into read_value, whose registers it then shares.
[[gnu::always_inline]] inline bool value_reader::read_by_common_road(float& target) {
  text_source ahead{input_.buffered()};
  lexed_value found;
  value_lexer<text_source, lexer_rules::common_road> lexer{ahead, found};
  lexer.run();
  if (lexer.handed_over() || ahead.exhausted() || !found.stored ||
      found.failure != read_failure::none || !is_short_decimal(found.record)) [[unlikely]] {
    return false;
  }
  input_.consume(ahead.used());
  target = short_decimal_to_float(found.record);
  return true;
}

// Kept out of read_value: inlined there, its registers and its record in
// memory would weigh on the common road too. Flattened: the lexer's
// helpers, inlined into this one function, keep its state in registers
// instead of in memory between every two bytes.
[[gnu::noinline, gnu::flatten]] void value_reader::read_by_every_rule(int statement_number,
                                                                      float& target) {
  channel_source source{input_};
  const lexed_value found = lex_value(source);
  // A value is stored even when the rest of its line then fails the request.
  if (found.stored) {
    target = decimal_to_float(found.record);
  }
  if (found.failure != read_failure::none) {
    errors_.report_request_error(request{statement_number, input_unit}, message_of(found.failure));
  }
}

}  // namespace kiris::console
