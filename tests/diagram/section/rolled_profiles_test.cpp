// The profile tables against the sections their dimensions make, the check
// itself on rows typed wrong, and profiles found by name.
#include "section/rolled_profiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "section/profile_check.h"

namespace kiris::diagram::section {
namespace {

constexpr double table_tolerance = 0.005;

TEST(RolledProfiles, EveryRowAgreesWithItsDimensions) {
  for (const rolled_profile& p : rolled_profiles()) {
    SCOPED_TRACE(profile_name(p));
    EXPECT_EQ(profile_disagreements(p, table_tolerance), std::vector<std::string>{});
  }
}

struct mistyped_row {
  void (*mistype)(rolled_profile&);
  const char* wrong_figure;  // the figure the check must name
  const char* why;
};

TEST(RolledProfiles, TheCheckCatchesARowTypedWrong) {
  const mistyped_row rows[] = {
      {[](rolled_profile& p) { p.tf = 17.0; }, "A", "tf's digits swapped: 10.7 typed 17.0"},
      {[](rolled_profile& p) { p.a_cm2 = 58.3; }, "A", "A's digits swapped: 53.8 typed 58.3"},
      {[](rolled_profile& p) { p.iy_cm4 = 8536; }, "Iy", "Iy's digits swapped: 8356 typed 8536"},
      {[](rolled_profile& p) { p.wy_cm3 = 575; }, "Wy", "Wy's digits swapped: 557 typed 575"},
      {[](rolled_profile& p) { p.h = 330; }, "Iy", "the next size's height"},
  };
  const std::optional<rolled_profile> ipe300 = profile_named("IPE 300");
  ASSERT_TRUE(ipe300.has_value());
  ASSERT_EQ(profile_disagreements(*ipe300, table_tolerance), std::vector<std::string>{});
  for (const mistyped_row& row : rows) {
    SCOPED_TRACE(row.why);
    rolled_profile p = *ipe300;
    row.mistype(p);
    const std::vector<std::string> faults = profile_disagreements(p, table_tolerance);
    bool named = false;
    for (const std::string& fault : faults) {
      named = named || fault.rfind(std::string{"IPE 300: "} + row.wrong_figure + " ", 0) == 0;
    }
    EXPECT_TRUE(named) << testing::PrintToString(faults);
  }
}

TEST(RolledProfiles, TaperedFlangesAreTheirOwnShape) {
  // Modelled as parallel flanges of the mean thickness with square fillets,
  // an NPI's figures miss its table: the taper and its true corners matter.
  const std::optional<rolled_profile> npi = profile_named("NPI 300");
  ASSERT_TRUE(npi.has_value());
  rolled_profile as_parallel = *npi;
  as_parallel.series = profile_series::ipe;
  EXPECT_NE(profile_disagreements(as_parallel, table_tolerance), std::vector<std::string>{});
}

TEST(RolledProfiles, FoundByNameWhateverTheSpacingAndCase) {
  struct row {
    const char* typed;
    const char* found;  // nullptr: none
  };
  const row rows[] = {
      {"IPE 300", "IPE 300"}, {"ipe300", "IPE 300"},  {"HEA 1000", "HEA 1000"},
      {"heb 200", "HEB 200"}, {"NPI 240", "NPI 240"}, {"IPE 310", nullptr},
      {"HEC 200", nullptr},   {"IPE 300x", nullptr},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.typed);
    const std::optional<rolled_profile> p = profile_named(r.typed);
    if (r.found == nullptr) {
      EXPECT_FALSE(p.has_value());
    } else {
      ASSERT_TRUE(p.has_value());
      EXPECT_EQ(profile_name(*p), r.found);
    }
  }
}

}  // namespace
}  // namespace kiris::diagram::section
