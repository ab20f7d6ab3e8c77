// The lexer alone, over text in memory: what one request finds and where the
// next one starts, with no channel, no system and no error report.
#include "console/value_lexer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "console/byte_sources.h"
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

// Bytes in memory after which the input has ended once already, as the
// channel's are once it has marked its end.
class ended_text_source : public text_source {
 public:
  using text_source::text_source;
  static bool end_marked() { return true; }
};

TEST(ValueLexer, AfterTheEndOfInputTheRestOfAnUnterminatedLineFailsTheRequest) {
  // Once input has ended, discarding the rest of a line meets its end: the
  // value is kept, and the request fails all the same.
  const std::string text = "5 x\n";
  ended_text_source source{text};
  const lexed_value found = lex_value(source);
  EXPECT_TRUE(found.stored);
  EXPECT_EQ(decimal_to_float(found.record), 5.0F);
  EXPECT_EQ(found.failure, read_failure::end_of_file);
}

// What a lexer of the common road made of a text, beside what every rule
// makes of it.
struct common_road_run {
  bool handed_over;
  lexed_value found;
  std::size_t used;
};

common_road_run run_common_road(const std::string& text) {
  text_source source{text};
  common_road_run run{};
  value_lexer<text_source, lexer_rules::common_road> lexer{source, run.found};
  lexer.run();
  run.handed_over = lexer.handed_over() || source.exhausted();
  run.used = source.used();
  return run;
}

TEST(ValueLexer, TheCommonRoadTakesPlainAnswersAndHandsTheRestOver) {
  // Taken: the answers of a batch, in every line ending and with what
  // may follow them on their line.
  for (const std::string text : {"12.5\n", "-3\r\n", "  +.5\t\n", "1.5e-5  \n", "205.5D3\n", "7,\n",
                                 "0.000000000001\n", "1234567890123456789\n"}) {
    SCOPED_TRACE("\"" + text + "\"");
    const common_road_run run = run_common_road(text);
    EXPECT_FALSE(run.handed_over);
    EXPECT_TRUE(run.found.stored);
    EXPECT_EQ(run.used, text.size());
  }
  // Handed over: every rarer rule, each of which the road leaves at once.
  for (const std::string text : {",\n", "\n5\n", " /\n", "3*2\n", "inf\n", "NaN\n", "1x\n", "5 x\n",
                                 "1.2.3\n", "12345678901234567890\n"}) {
    SCOPED_TRACE("\"" + text + "\"");
    EXPECT_TRUE(run_common_road(text).handed_over);
  }
}

TEST(ValueLexer, WhatTheCommonRoadTakesIsWhatEveryRuleFinds) {
  // The road is the same code with the rarer rules cut off: wherever it
  // does not hand a request over, it must find what every rule finds.
  const std::vector<std::string> leads{"", " ", "\t", ",", "\n"};
  const std::vector<std::string> values{"0",
                                        "7",
                                        "-12.5",
                                        "+.5",
                                        "5.",
                                        ".",
                                        "-",
                                        "1.2.3",
                                        "3*",
                                        "2*-4",
                                        "in",
                                        "inf",
                                        "1e",
                                        "1.5e-3",
                                        "2-3",
                                        "9999999999999999999",
                                        "000000000000000000001.5",
                                        "12345678901234567890"};
  const std::vector<std::string> tails{"",      "\n",  " \n", "\r\n", "\r",  ",\n",
                                       ", x\n", "x\n", "/\n", " 7\n", ";\n", "\t\r\n"};
  for (const std::string& lead : leads) {
    for (const std::string& value : values) {
      for (const std::string& tail : tails) {
        const std::string text = std::string(lead).append(value).append(tail);
        SCOPED_TRACE("\"" + text + "\"");
        const common_road_run road = run_common_road(text);
        if (road.handed_over) {
          continue;
        }
        text_source source{text};
        const lexed_value every = lex_value(source);
        ASSERT_FALSE(source.exhausted());
        EXPECT_EQ(road.found.stored, every.stored);
        if (every.stored) {
          EXPECT_EQ(std::bit_cast<std::uint32_t>(decimal_to_float(road.found.record)),
                    std::bit_cast<std::uint32_t>(decimal_to_float(every.record)));
        }
        EXPECT_EQ(road.found.failure, every.failure);
        EXPECT_EQ(road.used, source.used());
      }
    }
  }
}

}  // namespace
}  // namespace kiris::console
