// The six-character field of the report: two decimals rounded half away
// from zero from the stored float, a sign even on a rounded zero, and
// asterisks for what does not fit.
#include "beam/fixed_field.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace kiris::beam {
namespace {

// Turns the returned character range into a std::string, so that EXPECT_EQ can compare it with the
// expected text and print both.
std::string field_text(float value) {
  const auto field = fixed_field(value);
  return {field.begin(), field.end()};
}

struct field_case {
  float value;
  const char* field;
  const char* why;
};

TEST(FixedField, RoundsTheStoredValueHalfAwayFromZero) {
  constexpr float max = std::numeric_limits<float>::max();
  constexpr float tiny = std::numeric_limits<float>::denorm_min();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  // The cases cover exact binary ties, decimals stored just below or above a tie (2.675F is stored
  // below it), carries, both edges of the field width, subnormals, infinities and NaNs of either
  // sign.
  const field_case cases[] = {
      {0.0F, "  0.00", "zero"},
      {-0.0F, " -0.00", "negative zero keeps its sign"},
      {0.5F, "  0.50", "plain"},
      {-0.5F, " -0.50", "plain negative"},
      {0.125F, "  0.13", "exact tie rounds away from zero"},
      {-0.375F, " -0.38", "negative exact tie rounds away from zero"},
      {2.675F, "  2.67", "stored as 2.67499995"},
      {1.005F, "  1.00", "stored as 1.00499999"},
      {12.345F, " 12.35", "stored as 12.3450002"},
      {0.004F, "  0.00", "rounds down to zero"},
      {0.006F, "  0.01", "rounds up from below a hundredth"},
      {-0.001F, " -0.00", "negative value rounded to zero"},
      {-0.0051F, " -0.01", "negative rounds away"},
      {0.995F, "  1.00", "carry into the units"},
      {9.9951F, " 10.00", "carry adds a digit"},
      {99.995F, "100.00", "carry fills the field"},
      {123.456F, "123.46", "three digits"},
      {999.995F, "999.99", "stored as 999.994995, largest that fits"},
      {999.996F, "******", "rounds to 1000.00"},
      {999.9999F, "******", "the largest floats below 1000 round to 1000.00 too"},
      {-999.996F, "******", "negative, rounds to -1000.00"},
      {1000.0F, "******", "seven characters"},
      {-12.5F, "-12.50", "negative fills the field"},
      {-99.994F, "-99.99", "most negative that fits"},
      {-99.995F, "******", "rounds to -100.00"},
      {-100.0F, "******", "negative hundred"},
      {max, "******", "largest finite"},
      {-max, "******", "most negative finite"},
      {tiny, "  0.00", "smallest subnormal"},
      {-tiny, " -0.00", "negative subnormal"},
      {infinity, "  +Inf", "plus infinity, the only plus sign"},
      {-infinity, "  -Inf", "minus infinity"},
      {std::bit_cast<float>(0xFFC00000U), "   NaN", "negative quiet NaN"},
      {std::bit_cast<float>(0x7F800001U), "   NaN", "signalling NaN"},
      {5.0F, "  5.00", "whole number"},
      {1e-3F, "  0.00", "a thousandth"},
      {0.015F, "  0.01", "stored as 0.0149999997"},
      {0.045F, "  0.05", "stored as 0.0450000018"},
  };
  for (const field_case& c : cases) {
    // The reason and the value are printed only when a case fails.
    EXPECT_EQ(field_text(c.value), c.field) << c.why << " (" << c.value << ")";
  }
}

}  // namespace
}  // namespace kiris::beam
