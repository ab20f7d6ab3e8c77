// Fixed decimals and a drawing's numbers round an exact half away from zero,
// as a hand calculation does, and show no sign on a value that rounds to zero.
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kiris::diagram {
namespace {

struct fixed_row {
  double value;
  int decimals;
  const char* text;
  const char* why;
};

TEST(NumberText, FixedDecimalsRoundAHalfAwayFromZero) {
  const fixed_row rows[] = {
      {2.8125, 3, "2.813", "45/16 is exactly a half past 2.812"},
      {-2.8125, 3, "-2.813", "a negative half rounds down"},
      {0.125, 2, "0.13", "a half after an even digit goes up too"},
      {2.5, 0, "3", "no decimals: no point"},
      {0.285, 2, "0.28", "0.285 is stored just below the half"},
      {9.995, 2, "9.99", "so is 9.995"},
      {99.5, 0, "100", "the carry adds a digit"},
      {-0.004, 2, "0.00", "a value that rounds to zero has no sign"},
      {0.006, 2, "0.01", "a value below the last place can round up into it"},
      {1e21, 1, "1000000000000000000000.0", "every digit of a large integer"},
  };
  for (const fixed_row& row : rows) {
    SCOPED_TRACE(row.why);
    std::string text;
    append_fixed(text, row.value, row.decimals);
    EXPECT_EQ(text, row.text);
  }
}

struct label_row {
  double value;
  int significant;
  const char* text;
  const char* why;
};

TEST(NumberText, DrawingNumbersRoundAHalfAwayFromZero) {
  const label_row rows[] = {
      {2.8125, 4, "2.813", "the same digits as the hand calculation"},
      {-0.03125, 3, "−0.0313", "a half below 1, with the minus sign"},
      {2.5e7, 1, "3×10⁷", "a half in scientific notation"},
      {-9.5e-9, 1, "−1×10⁻⁸", "a carry into the next power of ten"},
  };
  for (const label_row& row : rows) {
    SCOPED_TRACE(row.why);
    std::string text;
    append_label_number(text, row.value, row.significant);
    EXPECT_EQ(text, row.text);
  }
}

TEST(NumberText, TypesetsAnAnswerAsGivenInTheOneScientificNotation) {
  const struct {
    double value;
    const char* text;
    const char* why;
  } rows[] = {
      {8e-5, "8×10⁻⁵", "an I as a beam file gives it, not 8e-05"},
      {1e30, "1×10³⁰", "a power's plus sign is not written"},
      {-2.5e-7, "−2.5×10⁻⁷", "the minus sign before the digits"},
      {0.1, "0.1", "a float's short form stays short"},
      {-3, "−3", "a negative integer"},
      {-0.0, "0", "a negative zero has no sign"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(typeset_answer(row.value), row.text);
  }
}

TEST(NumberText, WritesPowersAndRoundedNumbersAsAStudentDoes) {
  EXPECT_EQ(superscript_digits(3), "³");
  EXPECT_EQ(superscript_digits(0), "⁰");
  EXPECT_EQ(superscript_digits(-12), "⁻¹²");
  EXPECT_EQ(significant_text(significant(-0.25)), "−0.2500");
  // The drawing's notation, so one page writes a power of ten one way.
  EXPECT_EQ(significant_text(significant(1.25e-5)), "1.250×10⁻⁵");
  EXPECT_EQ(significant_text(significant(4e21)), "4.000×10²¹");
}

}  // namespace
}  // namespace kiris::diagram
