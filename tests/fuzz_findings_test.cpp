// Inputs the fuzzers found that kiris once got wrong, each with the rule it
// broke; they stay here so that none comes back.
#include <gtest/gtest.h>

#include <string>

#include "beam/fixed_field.h"

namespace kiris::beam {
namespace {

TEST(FuzzFindings, ValuesThatRoundUpToAThousandDoNotFitTheField) {
  const struct {
    float value;
    const char* field;
  } cases[] = {
      {999.996F, "******"},   // 999.995972...: rounds to 1000.00, seven characters
      {999.9999F, "******"},  // the largest floats below 1000 as well
      {-999.996F, "******"},
      {999.995F, "999.99"},  // 999.994995...: still fits
  };
  for (const auto& c : cases) {
    const auto field = fixed_field(c.value);
    EXPECT_EQ(std::string(field.begin(), field.end()), c.field) << c.value;
  }
}

}  // namespace
}  // namespace kiris::beam
