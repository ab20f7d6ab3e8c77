// Numbers as every document writes them: fixed decimals and a drawing's
// numbers round an exact half away from zero, as a hand calculation does;
// a value that rounds to zero shows no sign; one scientific notation.
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(LabelNumber, CarriesTheAskedSignificantDigitsAndTheMinusSign) {
  struct row {
    double value;
    int digits;
    const char* text;
  };
  const std::vector<row> rows{
      {18.875, 4, "18.88"},
      {18.875, 3, "18.9"},
      {36.666666, 4, "36.67"},
      {-3.33333, 4, "−3.333"},
      {2.5, 4, "2.5"},
      {0, 4, "0"},
      {1234.56, 4, "1235"},
      {0.00123456, 4, "0.001235"},
      {9.99996, 4, "10"},
      {1e30, 4, "1×10³⁰"},
      {-1.23456e-30, 4, "−1.235×10⁻³⁰"},
      {12345678, 4, "1.235×10⁷"},
      {-0.0, 4, "0"},
      // An exact half rounds away from zero, as in the hand calculation.
      {2.8125, 4, "2.813"},
      {-0.03125, 3, "−0.0313"},
      {2.5e7, 1, "3×10⁷"},
      {-9.5e-9, 1, "−1×10⁻⁸"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.value);
    std::string text;
    append_label_number(text, r.value, r.digits);
    EXPECT_EQ(text, r.text);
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
