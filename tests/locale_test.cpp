// The report and the reader under a locale whose decimal mark is a comma:
// kiris's decimal point is a full stop whatever the user's locale says.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

#include "beam/fixed_field.h"
#include "in_memory_console.h"

namespace kiris {
namespace {

class TurkishLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* const locpath = std::getenv("LOCPATH");
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr)
        << "no tr_TR.UTF-8 locale on the system"
        << (locpath != nullptr ? std::string(" nor in ") + locpath : std::string());
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale must use a decimal comma";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(TurkishLocale, FieldKeepsTheFullStop) {
  const auto field = beam::fixed_field(-12.5F);
  EXPECT_EQ(std::string(field.begin(), field.end()), "-12.50");
}

TEST_F(TurkishLocale, ReaderTakesTheFullStopAndNotTheComma) {
  testing::in_memory_console c{"2.5\n1,5\n"};
  float first = 0;
  float second = 0;
  c.reader.read_value(5, first);
  c.reader.read_value(7, second);
  EXPECT_EQ(first, 2.5F);
  EXPECT_EQ(second, 1.0F);
}

}  // namespace
}  // namespace kiris
