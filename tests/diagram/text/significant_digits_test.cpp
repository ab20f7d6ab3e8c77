// Rounding to significant digits: where the notation changes, a rounding that
// carries into a new digit, trailing zeros kept, and the unit of the last digit.
#include "text/significant_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kiris::diagram {
namespace {

// One expected rounding: the sign apart from the digits, the mantissa as text, and the power of
// ten, which is 0 where the number is shown in fixed notation.
struct rounding_row {
  double value;
  int digits;
  bool negative;
  const char* mantissa;
  int exponent;
  const char* why;
};

// Rows show fixed notation from 10^-3 up to below 10^6 and scientific outside it, judged on the
// rounded number: 999999.7 at 4 digits carries to 1.000×10^6 and turns scientific, while
// 0.00099996 carries up to 0.001000 and stays fixed.
TEST(SignificantDigits, RoundsAndChoosesTheNotation) {
  const rounding_row rows[] = {
      {18.8765, 4, false, "18.88", 0, "a student checks against 18.88"},
      {9.9996, 4, false, "10.00", 0, "the carry adds a digit before the point"},
      {0.0125, 4, false, "0.01250", 0, "trailing zeros say how far it holds"},
      {16000, 4, false, "16000", 0, "an integer wider than the digits"},
      {123456, 4, false, "123500", 0, "rounded to tens of thousands' hundreds"},
      {999999.7, 4, false, "1.000", 6, "the carry reaches 10^6: scientific"},
      {0.00099996, 4, false, "0.001000", 0, "the carry lifts it back into fixed"},
      {0.000999, 4, false, "9.990", -4, "below 10^-3: scientific"},
      {-2.5, 4, true, "2.500", 0, "the sign apart from the digits"},
      {1e30, 4, false, "1.000", 30, "a huge load"},
      {-3.14159265, 6, true, "3.14159", 0, "other digit counts"},
      {0, 4, false, "0", 0, "zero has no digits to show"},
      {-0.0, 4, false, "0", 0, "a negative zero shows no sign"},
      {2.8125, 4, false, "2.813", 0, "45/16: an exact half rounds away from zero"},
      {-2.8125, 4, true, "2.813", 0, "and away from zero below it too"},
      {0.125, 2, false, "0.13", 0, "a half after an odd digit goes up as well"},
      {2.5e7, 1, false, "3", 7, "a half in scientific notation"},
      {0.285, 2, false, "0.28", 0, "0.285 is stored just below the half: it stays"},
  };
  for (const rounding_row& row : rows) {
    SCOPED_TRACE(row.why);
    const significant_number n = significant(row.value, row.digits);
    EXPECT_EQ(n.negative, row.negative);
    EXPECT_EQ(n.mantissa, row.mantissa);
    EXPECT_EQ(n.exponent, row.exponent);
  }
}

// A worked solution rounds one number to many digit counts, and its
// negative too, back and forth: each rounding is its own, however often
// and in whatever order the same bits come.
TEST(SignificantDigits, EachRoundingOfTheSameNumberIsItsOwn) {
  // read_as is what significant_value gives back for the same value and digits, so the number read
  // from the text keeps the value's sign.
  struct again_row {
    double value;
    int digits;
    const char* mantissa;
    double read_as;
    const char* why;
  };
  const again_row rows[] = {
      {18.8765, 4, "18.88", 18.88, "first at the shown digits"},
      {18.8765, 2, "19", 19, "the same number at fewer"},
      {-18.8765, 4, "18.88", -18.88, "its negative, the same digits"},
      {18.8765, 6, "18.8765", 18.8765, "and at more"},
      {0.0125, 4, "0.01250", 0.0125, "another number between"},
      {18.8765, 4, "18.88", 18.88, "the first again"},
      {-18.8765, 2, "19", -19, "the negative at fewer"},
  };
  // The whole list runs twice, so a result left over from any earlier call, at other digits or of
  // the opposite sign, would show on the second pass.
  for (int pass = 0; pass < 2; ++pass) {
    for (const again_row& row : rows) {
      SCOPED_TRACE(row.why);
      const significant_number n = significant(row.value, row.digits);
      EXPECT_EQ(n.mantissa, row.mantissa);
      // The sign comes from the value alone, while the mantissa is the same for a value and its
      // negative.
      EXPECT_EQ(n.negative, row.value < 0);
      EXPECT_EQ(significant_value(row.value, row.digits), row.read_as);
    }
  }
}

// Infinities and NaN get a name in place of digits, and an infinity keeps its sign.
TEST(SignificantDigits, NonFiniteValuesAreNamed) {
  EXPECT_EQ(significant(std::numeric_limits<double>::infinity()).mantissa, "inf");
  EXPECT_TRUE(significant(-std::numeric_limits<double>::infinity()).negative);
  EXPECT_EQ(significant(std::nan("")).mantissa, "nan");
}

// Read back from its text at the default digits, each value lies within half a unit of its last
// shown digit, with a slack of 1e-12 of that unit for the reading's own rounding: 18.8765 gives
// 18.88, off by 0.0035, within 0.005.
TEST(SignificantDigits, TheTextReadsBackWithinHalfAUnit) {
  const double values[] = {18.8765, -9.9996, 0.0125, 123456, 999999.7, 7.3e-9, -4.4e21, 1.0};
  for (double v : values) {
    SCOPED_TRACE(v);
    const double back = value_of(significant(v));
    EXPECT_LE(std::fabs(back - v), 0.5 * last_digit_unit(v) * (1 + 1e-12));
  }
}

// The unit is taken from the rounded number: 9.9996 at 4 digits is 10.00, so its last digit is
// hundredths, and 16000 keeps four digits, 1600, in tens.
TEST(SignificantDigits, LastDigitUnitFollowsTheRoundedNumber) {
  EXPECT_DOUBLE_EQ(last_digit_unit(18.8765), 0.01);
  EXPECT_DOUBLE_EQ(last_digit_unit(9.9996), 0.01);  // 10.00, not 9.999
  EXPECT_DOUBLE_EQ(last_digit_unit(-0.0125), 1e-5);
  EXPECT_DOUBLE_EQ(last_digit_unit(16000), 10);
  // Zero has no digits, so its unit is exactly 0.
  EXPECT_EQ(last_digit_unit(0), 0);
}

}  // namespace
}  // namespace kiris::diagram
