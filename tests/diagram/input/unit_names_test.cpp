// Matching a written unit to a name on a table of names made for it: two
// names that differ by case alone, one with an exponent, and names that are
// prefixes of one another.
#include "input/unit_names.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace kiris::diagram {
namespace {

constexpr std::array<std::string_view, 5> names{"mm", "Mm", "m²", "kN·m", "m"};

TEST(UnitNames, TakesAnyCaseOnlyWhereOneNameIsMeant) {
  struct row {
    const char* why;
    std::string_view written;
    std::optional<std::size_t> named;
  };
  const std::array rows{
      row{"as the name is written", "mm", 0},
      row{"the other name of the same letters", "Mm", 1},
      row{"both fold to these letters: none is guessed", "MM", std::nullopt},
      row{"nor to these", "mM", std::nullopt},
      row{"letters no other name folds to, in any case", "M²", 2},
      row{"a name beyond ASCII in another case", "KN·M", 3},
      row{"an exponent as a plain digit", "m2", 2},
      row{"an exponent after a caret", "M^2", 2},
      row{"a caret before a superscript is no spelling", "m^²", std::nullopt},
      row{"a caret alone is no exponent", "m^", std::nullopt},
      row{"a longer name than any, beginning with one", "mmm", std::nullopt},
      row{"a shorter one", "k", std::nullopt},
      row{"nothing", "", std::nullopt},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(unit_named(names, r.written), r.named);
  }
}

TEST(UnitNames, TellsEachExponentsOtherSpellingsOnce) {
  constexpr std::array<std::string_view, 3> squares{"N/mm²", "kN/cm²", "MPa"};
  constexpr std::array<std::string_view, 3> mixed{"cm⁴", "cm²", "mm⁴"};
  constexpr std::array<std::string_view, 2> plain{"kN", "N"};
  EXPECT_EQ(other_spellings(squares), " (² also written 2 or ^2)");
  EXPECT_EQ(other_spellings(mixed), " (⁴ also written 4 or ^4; ² also written 2 or ^2)");
  EXPECT_EQ(other_spellings(plain), "");
}

}  // namespace
}  // namespace kiris::diagram
