// The built kiris-diagram on quantities given with their units.
#include <gtest/gtest.h>

#include "app/program_support.h"

namespace kiris::testing {
namespace {

// The units a file may give are converted once, on reading: the same beam
// in bare numbers and in strings with units solves to the same figures.
TEST_F(DiagramProgram, ReadsQuantitiesWithTheirUnits) {
  write_file(path("bare.toml"),
             "length = 4.8\nE = 30\nI = 5.4e-3\nx_b = 2.4\n[[support]]\nx = 0\nkind = \"fixed\"\n"
             "[[support]]\nx = 4.8\nkind = \"fixed\"\n[[load]]\nkind = \"distributed\"\nfrom = 0\n"
             "to = 4.8\nw = 18\n[[load]]\nkind = \"point\"\nx = 2.4\nP = 25\n[[load]]\n"
             "kind = \"moment\"\nx = 1\nM = 2\n");
  write_file(path("units.toml"),
             "length = \"480 cm\"\nE = \"30000 N/mm2\"\nI = \"540000 cm^4\"\nx_b = \"2400 mm\"\n"
             "[[support]]\nx = \"0 m\"\nkind = \"fixed\"\n[[support]]\nx = \"4.8 m\"\n"
             "kind = \"fixed\"\n[[load]]\nkind = \"distributed\"\nfrom = \"0 mm\"\nto = \"4.8 m\"\n"
             "w = [\"18 kN/m\", \"18000 N/m\"]\n[[load]]\nkind = \"point\"\nx = \"2.4 m\"\n"
             "P = \"25000 N\"\n[[load]]\nkind = \"moment\"\nx = \"100 cm\"\nM = \"2000 N·m\"\n");
  const finished bare = diagram({"--format", "json", path("bare.toml").string()});
  const finished units = diagram({"--format", "json", path("units.toml").string()});
  ASSERT_EQ(bare.ending, "exit status 0") << bare.err;
  ASSERT_EQ(units.ending, "exit status 0") << units.err;
  EXPECT_EQ(units.out, bare.out);
}

}  // namespace
}  // namespace kiris::testing
