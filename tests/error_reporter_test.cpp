// The fatal reports: two lines on standard error, each in one write and
// ahead of the buffered output, then the exit status.
#include "console/error_reporter.h"

#include <gtest/gtest.h>

#include "expected_dialogue.h"
#include "in_memory_console.h"

namespace kiris::console {
namespace {

using testing::exit_status_of;
using testing::fake_system;

// A request error writes the locus line and the message as two separate error writes. The buffered
// output follows with its line ending, and the process exits with status 2.
TEST(ErrorReporter, RequestErrorWritesLocusAndMessageThenBufferedOutput) {
  fake_system system;
  output_stream output{system};
  error_reporter errors{system, output};
  output.write_output_line(" a question");
  const auto status = exit_status_of([&] {
    errors.report_request_error(request{9, input_unit}, testing::end_of_file);
  });
  EXPECT_EQ(status, 2);
  ASSERT_EQ(system.error_writes.size(), 2U);
  EXPECT_EQ(system.error_writes[0], testing::locus_line(9));
  EXPECT_EQ(system.error_writes[1], testing::message_line(testing::end_of_file));
  // E marks an error write, W an output write and X the exit, so "EEWX" is the order the test
  // requires.
  EXPECT_EQ(system.events, "EEWX") << "report first, then the buffer, then the exit";
  EXPECT_EQ(system.output, " a question\r\n");
}

// Each read failure has its own message text, the same one that the message line carries.
TEST(ErrorReporter, NamesEachReadFailureAsTheMessageLineWritesIt) {
  EXPECT_EQ(message_of(read_failure::end_of_file), testing::end_of_file);
  EXPECT_EQ(message_of(read_failure::bad_value), testing::bad_real);
  EXPECT_EQ(message_of(read_failure::zero_repeat_count), testing::zero_repeat);
  EXPECT_EQ(message_of(read_failure::repeat_count_overflow), testing::repeat_overflow);
}

// errno is set before the call so the system's text for ENOMEM can fill the first line. The size
// check shows that this text is not empty.
TEST(ErrorReporter, SystemErrorHasNoLocusLineAndStatusOne) {
  fake_system system;
  output_stream output{system};
  error_reporter errors{system, output};
  errno = ENOMEM;
  const auto status =
      exit_status_of([&] { errors.report_system_error("Memory allocation failed"); });
  EXPECT_EQ(status, 1);
  ASSERT_EQ(system.error_writes.size(), 1U);
  const std::string& report = system.error_writes[0];
  EXPECT_TRUE(report.starts_with("Operating system error: ")) << report;
  EXPECT_TRUE(report.ends_with("\nMemory allocation failed\n")) << report;
  EXPECT_GT(report.size(),
            std::string("Operating system error: \nMemory allocation failed\n").size())
      << "the system's text for the error stands in the first line";
}

// Once one report has run, any later request or system report ends with status 4 and adds no error
// write.
TEST(ErrorReporter, ReportBegunDuringAnotherEndsWithStatusFourAndWritesNothing) {
  fake_system system;
  output_stream output{system};
  error_reporter errors{system, output};
  EXPECT_EQ(exit_status_of([&] { errors.report_request_error(request{5, input_unit}, "x"); }), 2);
  const std::size_t writes = system.error_writes.size();
  EXPECT_EQ(exit_status_of([&] { errors.report_request_error(request{7, input_unit}, "y"); }), 4);
  EXPECT_EQ(exit_status_of([&] { errors.report_system_error("z"); }), 4);
  EXPECT_EQ(system.error_writes.size(), writes);
}

// With output failing, the buffer is still written before the exit, and the exit keeps the status
// passed in.
TEST(ErrorReporter, EndProcessWritesOutTheBufferEvenWhenOutputFails) {
  fake_system system;
  output_stream output{system};
  error_reporter errors{system, output};
  output.write_output_line("held");
  system.output_fails = true;
  EXPECT_EQ(exit_status_of([&] { errors.end_process(2); }), 2);
  EXPECT_EQ(system.events, "WX");
}

}  // namespace
}  // namespace kiris::console
