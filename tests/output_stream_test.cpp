// Standard output: lines end in CR LF, are buffered in 8192 bytes unless the
// stream is interactive, and a failing stream never stops anyone.
#include "console/output_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_system.h"

namespace kiris::console {
namespace {

using testing::fake_system;

// fake_system is not interactive here, so the lines wait in the buffer until write_out. An empty
// line still ends in CR LF.
TEST(OutputStream, EveryLineEndsInCarriageReturnLineFeed) {
  fake_system system;
  output_stream output{system};
  output.write_output_line("abc");
  output.write_output_line("");
  output.write_out();
  EXPECT_EQ(system.output, "abc\r\n\r\n");
}

TEST(OutputStream, BufferedLinesWaitUntilTheBufferIsFull) {
  fake_system system;
  output_stream output{system};
  // 40-byte lines: 204 of them fill 8160 bytes, the 205th no longer fits.
  const std::string text(38, 'x');
  // Each line is 38 bytes plus CR LF, 40 in all. 204 lines fill 8160 bytes; the 205th would bring
  // the total to 8200, past 8192. So the 8160 bytes are written first and the 205th line waits in
  // the buffer.
  for (int k = 0; k < 204; ++k) {
    output.write_output_line(text);
  }
  EXPECT_EQ(system.events, "");
  output.write_output_line(text);
  EXPECT_EQ(system.events, "W");
  EXPECT_EQ(system.output.size(), 204U * 40U) << "only whole lines go out";
  output.write_out();
  EXPECT_EQ(system.output.size(), 205U * 40U);
}

TEST(OutputStream, LineThatExactlyFillsTheBufferStaysInIt) {
  fake_system system;
  output_stream output{system};
  // With CR LF this line fills buffer_size exactly, so it stays in the buffer. Only the next line
  // forces a write of exactly buffer_size bytes.
  output.write_output_line(std::string(output_stream::buffer_size - 2, 'y'));
  EXPECT_EQ(system.events, "");
  output.write_output_line("z");
  EXPECT_EQ(system.events, "W");
  EXPECT_EQ(system.output.size(), output_stream::buffer_size);
}

TEST(OutputStream, InteractiveOutputWritesEachLineAtOnce) {
  // The second constructor argument makes the stream interactive.
  fake_system system{{}, true};
  output_stream output{system};
  output.write_output_line("one");
  EXPECT_EQ(system.output, "one\r\n");
  output.write_output_line("two");
  EXPECT_EQ(system.output, "one\r\ntwo\r\n");
  EXPECT_EQ(system.events, "WW") << "each line in one write";
}

TEST(OutputStream, ShortWritesAreContinuedUntilTheLineIsOut) {
  fake_system system{{}, true};
  // Each write takes at most 3 bytes, so the 10 bytes of "abcdefgh\r\n" need four writes.
  system.write_size = 3;
  output_stream output{system};
  output.write_output_line("abcdefgh");
  EXPECT_EQ(system.output, "abcdefgh\r\n");
}

TEST(OutputStream, InterruptedWritesAreMadeAgain) {
  for (const bool interactive : {false, true}) {
    SCOPED_TRACE(interactive ? "interactive" : "buffered");
    fake_system system{{}, interactive};
    system.interrupting = true;
    output_stream output{system};
    output.write_output_line("one");
    output.write_output_line("two");
    output.write_out();
    EXPECT_EQ(system.output, "one\r\ntwo\r\n") << "nothing dropped for a signal";
    // The events must show a lowercase w directly followed by W.
    EXPECT_NE(system.events.find("wW"), std::string::npos) << system.events;
  }
}

TEST(OutputStream, FailedWritesAreDroppedAndWritingGoesOn) {
  fake_system system{{}, true};
  output_stream output{system};
  // The line written while writes fail is dropped, and the line after it is still written.
  system.output_fails = true;
  output.write_output_line("lost");
  system.output_fails = false;
  output.write_output_line("kept");
  EXPECT_EQ(system.output, "kept\r\n");
}

TEST(OutputStream, LineLongerThanTheBufferGoesOutWholeAndInOrder) {
  fake_system system;
  output_stream output{system};
  output.write_output_line("first");
  const std::string long_text(output_stream::buffer_size + 10, 'L');
  // "first" has to leave the buffer before the oversized line, or the output would come out of
  // order.
  output.write_output_line(long_text);
  output.write_output_line("last");
  output.write_out();
  EXPECT_EQ(system.output, "first\r\n" + long_text + "\r\nlast\r\n");
}

}  // namespace
}  // namespace kiris::console
