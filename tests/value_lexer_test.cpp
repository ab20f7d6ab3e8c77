// The lexer alone, over text in memory: what one request finds and where the
// next one starts, with no channel, no system and no error report.
#include "console/value_lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/decimal_to_float.h"

namespace kiris::console {
namespace {

struct lexer_case {
  std::string why;
  std::string text;
  bool stored;
  float value;  // when stored
  read_failure failure;
  std::size_t used;  // where the next request starts
};

TEST(ValueLexer, ReturnsWhatARequestFoundAndWhereTheNextOneStarts) {
  const std::vector<lexer_case> cases{
      {"a value and its line", "12.5  \n7\n", true, 12.5F, read_failure::none, 7},
      {"empty lines before the value", "\n \n-3\n", true, -3.0F, read_failure::none, 6},
      {"the rest of the line discarded", "1,5 x\n7\n", true, 1.0F, read_failure::none, 6},
      {"a null value", ",\n7\n", false, 0.0F, read_failure::none, 2},
      {"a bad value discards its line", "1x yz\n7\n", false, 0.0F, read_failure::bad_value, 6},
      {"a zero repeat count fails at its asterisk", "0*4\n7\n", false, 0.0F,
       read_failure::zero_repeat_count, 2},
      {"a repeat count too large", "200000001*1\n", false, 0.0F,
       read_failure::repeat_count_overflow, 10},
  };
  for (const lexer_case& c : cases) {
    SCOPED_TRACE(c.why);
    text_source source{c.text};
    const lexed_value found = lex_value(source);
    EXPECT_FALSE(source.exhausted());
    EXPECT_EQ(found.stored, c.stored);
    if (c.stored) {
      EXPECT_EQ(decimal_to_float(found.record), c.value);
    }
    EXPECT_EQ(found.failure, c.failure);
    EXPECT_EQ(source.used(), c.used);
  }
}

TEST(ValueLexer, TextThatEndsBeforeTheRequestDoesIsExhaustedNotEnded) {
  // Bytes in memory tell nothing of what follows them: a request that needs
  // more is left to the channel, which alone knows whether input has ended.
  for (const std::string text : {"", "12", "12 x", "-", "\n\n", "1x"}) {
    SCOPED_TRACE("\"" + text + "\"");
    text_source source{text};
    lex_value(source);
    EXPECT_TRUE(source.exhausted());
  }
}

TEST(ValueLexer, AfterTheEndOfInputTheRestOfAnUnterminatedLineFailsTheRequest) {
  // Once input has ended, discarding the rest of a line meets its end: the
  // value is kept, and the request fails all the same.
  const std::string text = "5 x\n";
  text_source source{text, true};
  const lexed_value found = lex_value(source);
  EXPECT_TRUE(found.stored);
  EXPECT_EQ(decimal_to_float(found.record), 5.0F);
  EXPECT_EQ(found.failure, read_failure::end_of_file);
}

TEST(ValueLexer, NamesEachFailureAsTheReportWritesIt) {
  EXPECT_EQ(message_of(read_failure::end_of_file), "End of file");
  EXPECT_EQ(message_of(read_failure::bad_value), "Bad real number in item 1 of list input");
  EXPECT_EQ(message_of(read_failure::zero_repeat_count),
            "Zero repeat count in item 1 of list input");
  EXPECT_EQ(message_of(read_failure::repeat_count_overflow),
            "Repeat count overflow in item 1 of list input");
}

}  // namespace
}  // namespace kiris::console
