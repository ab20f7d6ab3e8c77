#include "console/error_reporter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <span>

namespace kiris::console {

namespace {

// The word before " runtime error: " in every message line.
constexpr std::string_view leading_word = "kiris";

// Formats one report line; the longest line kiris writes is far shorter.
class report_line {
 public:
  report_line& operator<<(std::string_view text) {
    const std::size_t room = buffer_.size() - used_;
    const std::size_t taken = std::min(room, text.size());
    std::copy_n(text.begin(), taken, buffer_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += taken;
    return *this;
  }

  report_line& operator<<(int number) {
    std::array<char, 16> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return *this << std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
  }

  std::span<const char> bytes() const { return {buffer_.data(), used_}; }

 private:
  std::array<char, 2048> buffer_{};
  std::size_t used_ = 0;
};

}  // namespace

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

error_reporter::error_reporter(system_interface& system, output_stream& output)
    : system_(system), output_(output) {}

void error_reporter::begin_report() {
  if (error_in_progress_) {
    end_process(status_report_interrupted);
  }
  error_in_progress_ = true;
}

void error_reporter::report_request_error(request failed, std::string_view message) {
  begin_report();
  // Each line goes to standard error in one write, ahead of anything that
  // standard output still holds.
  report_line locus;
  locus << "At line " << failed.statement_number << " of file " << source_file_name
        << " (unit = " << failed.unit.number << ", file = '" << failed.unit.name << "')\n";
  system_.write_error(locus.bytes());
  report_line text;
  text << leading_word << " runtime error: " << message << "\n";
  system_.write_error(text.bytes());
  end_process(status_request_failed);
}

void error_reporter::report_system_error(std::string_view message) {
  const char* reason = std::strerror(errno);
  begin_report();
  report_line text;
  text << "Operating system error: " << reason << "\n" << message << "\n";
  system_.write_error(text.bytes());
  end_process(status_allocation_failed);
}

void error_reporter::end_process(int status) {
  output_.write_out();
  system_.exit_process(status);
  // exit_process never returns, which a virtual call does not let the
  // compiler see; should an implementation return, nothing may go on.
  std::abort();
}

}  // namespace kiris::console
