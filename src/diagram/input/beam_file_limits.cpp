// Strings and comments are told apart as the parser tells them, so that a
// title or a comment full of dots is no deeper than its line; a string that
// a line leaves open ends with the line, as the parser refuses it there.
#include "input/beam_file_limits.h"

#include "text/messages.h"

namespace kiris::diagram {

namespace {

enum class scanning { plain, comment, basic, literal, multi_line_basic, multi_line_literal };

bool three_at(std::string_view text, std::size_t at, char quote) {
  return text.substr(at, 3) == std::string(3, quote);
}

// Past a run of quotes that closes a multi-line string: up to two of them
// belong to the string, and the parser judges any more.
std::size_t past_quotes(std::string_view text, std::size_t at, char quote) {
  while (at < text.size() && text[at] == quote) {
    ++at;
  }
  return at;
}

}  // namespace

std::optional<std::string> beyond_beam_file_limits(std::string_view text, const std::string& name) {
  if (text.size() > beam_file_most_bytes) {
    return say(message::beam_file_too_long, {name, std::to_string(beam_file_most_bytes)});
  }
  scanning state = scanning::plain;
  int line = 1;
  int dots = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '\n') {
      ++line;
      dots = 0;
      if (state != scanning::multi_line_basic && state != scanning::multi_line_literal) {
        state = scanning::plain;
      }
      ++at;
      continue;
    }
    const bool escape = c == '\\' && at + 1 < text.size() && text[at + 1] != '\n';
    switch (state) {
      case scanning::plain:
        if (c == '#') {
          state = scanning::comment;
        } else if (c == '"' || c == '\'') {
          const bool multi_line = three_at(text, at, c);
          state = c == '"' ? (multi_line ? scanning::multi_line_basic : scanning::basic)
                           : (multi_line ? scanning::multi_line_literal : scanning::literal);
          at += multi_line ? 2 : 0;
        } else if (c == '.' && ++dots > beam_file_most_dots_in_a_line) {
          return say(message::beam_file_too_deep,
                     {name, std::to_string(line), std::to_string(beam_file_most_dots_in_a_line)});
        }
        break;
      case scanning::comment:
        break;
      case scanning::basic:
        at += escape ? 1 : 0;
        state = c == '"' ? scanning::plain : state;
        break;
      case scanning::literal:
        state = c == '\'' ? scanning::plain : state;
        break;
      case scanning::multi_line_basic:
        if (escape) {
          at += 2;
          continue;
        }
        if (three_at(text, at, '"')) {
          at = past_quotes(text, at, '"');
          state = scanning::plain;
          continue;
        }
        break;
      case scanning::multi_line_literal:
        if (three_at(text, at, '\'')) {
          at = past_quotes(text, at, '\'');
          state = scanning::plain;
          continue;
        }
        break;
    }
    ++at;
  }
  return std::nullopt;
}

}  // namespace kiris::diagram
