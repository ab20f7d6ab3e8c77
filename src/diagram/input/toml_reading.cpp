// std::from_chars refuses a float past a double's range at either end, and
// the parser stops there with the literal and the place just after it. One
// below the range is then written as a zero of the same length (so every
// later line and column stays as it was) and the text parsed again; the
// stream the parser used before read such a float as zero, and one above
// the range it refused in other words.
#include "input/toml_reading.h"

#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "text/utf8_text.h"

namespace kiris::diagram {

namespace {

constexpr std::string_view float_fault = "Error while parsing floating-point: '";
constexpr std::string_view out_of_range = "' is not representable in 64 bits";

// The literal of a float refused as out of range, without its sign or
// underscores, as the parser quotes it.
std::optional<std::string> out_of_range_literal(std::string_view description) {
  if (!description.starts_with(float_fault) || !description.ends_with(out_of_range) ||
      description.size() < float_fault.size() + out_of_range.size()) {
    return std::nullopt;
  }
  return std::string{description.substr(
      float_fault.size(), description.size() - float_fault.size() - out_of_range.size())};
}

// Whether a string stream reads the literal: it does, as zero, when the
// float is below the range, and fails when it is above.
bool stream_reads(const std::string& literal) {
  std::istringstream in(literal);
  in.imbue(std::locale::classic());
  double value = 0;
  return static_cast<bool>(in >> value);
}

bool in_literal(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '_' || c == 'e' || c == 'E' || c == '+' ||
         c == '-';
}

// Writes the float that ends just before `after` (a line and a column in
// code points, as the parser counts them) as "0e00…" of the same length.
// False when the text there is not `literal`.
bool write_zero(std::string& text, const toml::source_position& after, const std::string& literal) {
  std::size_t at = 0;
  for (toml::source_index line = 1; line < after.line; ++line) {
    at = text.find('\n', at);
    if (at == std::string::npos) {
      return false;
    }
    ++at;
  }
  for (toml::source_index column = 1; column < after.column && at < text.size(); ++column) {
    const auto point = utf8::decode(text, at);
    at += point ? point->length : 1;
  }
  std::size_t start = at;
  while (start > 0 && in_literal(text[start - 1])) {
    --start;
  }
  if (start < at && (text[start] == '-' || text[start] == '+')) {
    ++start;
  }
  std::string written;
  for (std::size_t k = start; k < at; ++k) {
    if (text[k] != '_') {
      written += text[k];
    }
  }
  if (written != literal || at - start < 3) {
    return false;
  }
  text.replace(start, at - start, "0e" + std::string(at - start - 2, '0'));
  return true;
}

}  // namespace

toml::parse_result parse_toml(std::string_view text, std::string_view name) {
  std::string zeroed;
  bool rewritten = false;
  for (;;) {
    toml::parse_result parsed = toml::parse(rewritten ? std::string_view{zeroed} : text, name);
    if (parsed) {
      return parsed;
    }
    const toml::parse_error& fault = parsed.error();
    const std::optional<std::string> literal = out_of_range_literal(fault.description());
    if (!literal) {
      return parsed;
    }
    if (!stream_reads(*literal)) {
      return toml::parse_result{toml::parse_error{
          std::string{float_fault} + *literal + "' could not be interpreted as a value",
          fault.source()}};
    }
    if (!rewritten) {
      zeroed = text;
      rewritten = true;
    }
    if (!write_zero(zeroed, fault.source().begin, *literal)) {
      return parsed;
    }
  }
}

}  // namespace kiris::diagram
