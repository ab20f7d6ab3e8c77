// Arbitrary bytes as standard input to the whole program: the analysis cycle
// with its questions, arithmetic and report, until a read fails. The input
// rules, worked out on the text, say which read fails and why; the process
// must end there with the error report, and standard output must hold every
// question asked and a well-formed report for every cycle answered.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "beam/analysis_cycle.h"
#include "beam/question_table.h"
#include "fuzz_checks.h"
#include "in_memory_console.h"
#include "platform/process_start.h"
#include "typed_input.h"
#include "value_input_model.h"

namespace kiris::fuzzing {
namespace {

constexpr std::size_t reads_per_cycle = beam::questions.size() + 1;

// Six characters: a right-aligned fixed-point number with two decimals, or
// one of the texts for what does not fit or is no number.
bool is_field(std::string_view f) {
  if (f.size() != 6) {
    return false;
  }
  if (f == "   NaN" || f == "  +Inf" || f == "  -Inf" || f == "******") {
    return true;
  }
  const std::size_t first = f.find_first_not_of(' ');
  std::string_view number = f.substr(first);
  if (number.starts_with('-')) {
    number.remove_prefix(1);
  }
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos || point == 0 || number.size() - point != 3 ||
      (number[0] == '0' && point != 1)) {
    return false;
  }
  return number.substr(0, point).find_first_not_of("0123456789") == std::string_view::npos &&
         number.substr(point + 1).find_first_not_of("0123456789") == std::string_view::npos;
}

class output_lines {
 public:
  output_lines(const typed_input& input, std::string_view output) : input_(input) {
    while (!output.empty()) {
      const std::size_t end = output.find("\r\n");
      if (end == std::string_view::npos) {
        report_finding(input, "standard output ends inside a line");
      }
      lines_.push_back(output.substr(0, end));
      output.remove_prefix(end + 2);
    }
  }

  void expect(std::string_view line) {
    if (next_ >= lines_.size() || lines_[next_] != line) {
      report_finding(input_,
                     "output line " + std::to_string(next_) + " is not " + std::string(line));
    }
    ++next_;
  }

  bool next_is(std::string_view line) const {
    return next_ < lines_.size() && lines_[next_] == line;
  }

  void expect_report_line(std::string_view label) {
    if (next_ >= lines_.size() || !lines_[next_].starts_with(label) ||
        !is_field(lines_[next_].substr(label.size()))) {
      report_finding(input_, "output line " + std::to_string(next_) + " is no report line " +
                                 std::string(label));
    }
    ++next_;
  }

  void expect_end() const {
    if (next_ != lines_.size()) {
      report_finding(input_, "more lines on standard output than questions and reports");
    }
  }

 private:
  const typed_input& input_;
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
};

// The questions of every read up to the failing one, and the report of
// every cycle whose eleven answers were read.
void check_output(const typed_input& input, std::string_view output, std::size_t failing) {
  output_lines lines{input, output};
  for (std::size_t index = 0; index <= failing; ++index) {
    const std::size_t in_cycle = index % reads_per_cycle;
    if (in_cycle < beam::questions.size()) {
      lines.expect(beam::questions[in_cycle].line);
    }
    if (in_cycle == beam::questions.size() - 1 && index < failing) {
      lines.expect_report_line("                      R1 = ");
      lines.expect_report_line("                      R2 = ");
      if (lines.next_is("")) {
        lines.expect("");
        lines.expect_report_line("                       c = ");
      }
      lines.expect_report_line("                       y = ");
    }
  }
  lines.expect_end();
}

}  // namespace
}  // namespace kiris::fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kiris::console::start_process();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kiris::fuzzing;
  const typed_input input = typed_input_of(data, size);

  // The rules say which read fails, and with what message.
  std::size_t failing = 0;
  std::size_t next = 0;
  kiris::testing::modelled_request request;
  for (;; ++failing) {
    request = kiris::testing::model_read_request(input.model, next);
    if (request.failure) {
      break;
    }
    next = request.next;
  }

  kiris::testing::in_memory_console console{input.chunks, input.interactive_output};
  console.system.read_size = input.read_size;
  console.system.input_waits = input.input_waits;
  const auto status = kiris::testing::exit_status_of(
      [&] { kiris::beam::run_analysis(console.reader, console.output); });
  if (!status) {
    report_finding(input, "the analysis returned");
  }
  const std::string message =
      checked_failure_message(input, *status, console.system, statement_of_request(failing));
  if (message != *request.failure) {
    report_finding(input, "the process ended with " + message + " instead of " +
                              std::string(*request.failure));
  }
  check_output(input, console.system.output, failing);
  return 0;
}
