/*
 * Maps a request's index to the statement it reads in the repeating dialogue, and holds a failed
 * read to its exact report: status 2, a locus line naming that statement, and a message line. Any
 * breach goes to report_finding, which prints the input with unprintable bytes escaped, then
 * aborts.
 */
#include "fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

#include "beam/question_table.h"
#include "expected_dialogue.h"

namespace kiris::fuzzing {

int statement_of_request(std::size_t index) {
  // The cycle is the questions plus one pause read: with eleven questions, index 11 is the pause
  // and index 12 is the first question again.
  const std::size_t in_cycle = index % (beam::questions.size() + 1);
  return in_cycle < beam::questions.size() ? beam::questions[in_cycle].read_statement
                                           : beam::pause_statement;
}

void report_finding(const typed_input& input, std::string_view what) {
  std::string shown;
  for (const char c : input.model.bytes.substr(0, 400)) {
    const auto byte = static_cast<unsigned char>(c);
    // A backslash is escaped too, so typed text such as \x41 cannot pass for an escaped byte.
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      shown += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    }
  }
  std::fprintf(stderr, "FINDING: %.*s\n  input as read (%zu bytes, read size %zu): %s\n",
               static_cast<int>(what.size()), what.data(), input.model.bytes.size(),
               input.read_size, shown.c_str());
  std::abort();
}

std::string checked_failure_message(const typed_input& input, int status,
                                    const testing::fake_system& system, int statement) {
  if (status != 2) {
    report_finding(input, "a failed read ended the process with status " + std::to_string(status));
  }
  if (system.error_writes.size() != 2) {
    report_finding(input, "the error report took " + std::to_string(system.error_writes.size()) +
                              " writes, not two lines");
  }
  const std::string locus = testing::locus_line(statement);
  // Indexing is in range: the size was checked to be two, and report_finding never returns.
  if (system.error_writes[0] != locus) {
    report_finding(input, "locus line " + system.error_writes[0] + " instead of " + locus);
  }
  // One word, then the message, then a line feed.
  const std::string& line = system.error_writes[1];
  constexpr std::string_view middle = " runtime error: ";
  const std::size_t word_end = line.find(middle);
  // The word must be non-empty and hold no space, and the one line feed must end the line.
  if (word_end == 0 || word_end == std::string::npos || line.find(' ') != word_end ||
      line.find('\n') != line.size() - 1) {
    report_finding(input, "message line " + line);
  }
  const std::size_t from = word_end + middle.size();
  // Drops the final line feed: for "E runtime error: bad\n", from is 17, and the result is "bad".
  return line.substr(from, line.size() - 1 - from);
}

}  // namespace kiris::fuzzing
