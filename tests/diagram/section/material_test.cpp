// The materials' moduli and strengths, and names that are none of them.
#include "section/material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiris::diagram::section {
namespace {

TEST(Material, SteelsAndConcretes) {
  struct row {
    const char* name;
    double e;  // GPa
    double strength;
    bool steel;
    const char* why;
  };
  // C20 works out as 3250·4.472 + 14000 ≈ 28 534 MPa, so 28.53 GPa.
  const row rows[] = {
      {"S235", 210, 235, true, "f_y for t ≤ 40 mm"},
      {"S355", 210, 355, true, "every steel bends alike"},
      {"C20", (3250 * std::sqrt(20.0) + 14000) / 1000, 20, false, "Ec = 3250·√20 + 14000 MPa"},
      {"C30", 31.80, 30, false, "31 800 MPa as the code's table rounds it"},
      {"C50", (3250 * std::sqrt(50.0) + 14000) / 1000, 50, false, "the strongest named"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const std::optional<material> m = material_named(r.name);
    // ASSERT ends the test on a missing material, so the dereferences below only run when a value
    // exists.
    ASSERT_TRUE(m.has_value());
    // Moduli are compared to within 0.01 GPa, while strengths must match exactly.
    EXPECT_NEAR(m->e, r.e, 0.01);
    EXPECT_EQ(m->strength, r.strength);
    EXPECT_EQ(m->steel, r.steel);
  }
  // Lookup rejects a lowercase s235, names outside the table and the empty string.
  for (const char* none : {"S420", "C22", "s235", ""}) {
    SCOPED_TRACE(none);
    EXPECT_FALSE(material_named(none).has_value());
  }
}

TEST(Material, AnUnknownNameIsToldTheNearest) {
  struct row {
    const char* typed;
    const char* message;
  };
  // Three names are offered, nearest first: for S335, S235 and S355 each differ by one character
  // and S275 by two.
  const row rows[] = {
      {"S335",
       "material = \"S335\" is no material known here; the nearest are \"S235\", "
       "\"S355\" or \"S275\""},
      {"C32",
       "material = \"C32\" is no material known here; the nearest are \"C30\", \"C35\" "
       "or \"C20\""},
      {"steel",
       "material = \"steel\" is no material known here; the nearest are \"S235\", "
       "\"S275\" or \"S355\""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.typed);
    EXPECT_EQ(unknown_material(r.typed), r.message);
  }
}

}  // namespace
}  // namespace kiris::diagram::section
