// What makes a beam with hinges, springs and settlements unsolvable, in
// words: a hinge where it frees nothing or too much, a stiffness that holds
// nothing, and the parts a hinge sets free, named by where they turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/solved_beams.h"
#include "model/beam.h"

namespace kiris::diagram {
namespace {

// Hinges are appended in the order given and duplicates are kept, so "hinge 1" and "hinge 2" in
// the expected messages follow the list order, and the {8, 8} row gets two hinges at one x.
beam hinged(double length, std::vector<support> supports, const std::vector<double>& hinges,
            std::vector<load> loads = {}) {
  // beam_over takes the supports and loads. Only hinges are added here.
  beam b = beam_over(length, std::move(supports), std::move(loads));
  for (const double x : hinges) {
    b.hinges.push_back({x});
  }
  return b;
}

// The third field is the translational stiffness k. Rotational stiffness and settlement are left
// unset, so rows that need them set those fields afterwards.
support spring(double x, double k) {
  return {x, support_kind::spring, k};
}

// check_beam must report every problem in a beam at once, as human-readable strings.
TEST(HingedBeam, SaysWhatMakesItUnsolvable) {
  struct row {
    const char* why;
    beam b;
    std::vector<std::string> problems;
  };
  // These supports are shared by several rows below, so each is built once and copied into the
  // beams.
  const support pin0{0, support_kind::pin};
  const support roller12{12, support_kind::roller};
  // A roller given a rotational spring, so that a hinge placed at x = 4 lands on a rotational
  // spring rather than a plain roller.
  support rotating_roller4{4, support_kind::roller};
  rotating_roller4.k_rotation = 20000;
  support rotating_fixed{0, support_kind::fixed};
  rotating_fixed.k_rotation = 20000;
  // A spring given a settlement is rejected, because a spring's sinking comes from its own force.
  support sunk_spring = spring(6, 5000);
  sunk_spring.settlement = 0.01;
  const std::vector<row> rows{
      {"a hinge at each end frees nothing",
       hinged(12, {pin0, roller12}, {0, 12}),
       {"hinge 1: x = 0 is an end of the beam; a hinge stands strictly inside it",
        "hinge 2: x = 12 is an end of the beam; a hinge stands strictly inside it"}},
      {"a hinge on a fixed support",
       hinged(12, {{4, support_kind::fixed}, roller12}, {4}),
       {"hinge 1: it stands on the fixed support at x = 4, which holds the slope a hinge "
        "frees"}},
      {"a hinge on a rotational spring, whose side is not said",
       hinged(12, {pin0, rotating_roller4, roller12}, {4}),
       {"hinge 1: it stands on the rotational spring at x = 4, and which side the spring holds "
        "is not said; move one of them"}},
      {"two hinges at one x",
       hinged(12, {{0, support_kind::fixed}, {6, support_kind::pin}, roller12}, {8, 8}),
       {"hinges 1 and 2 stand at one x = 8"}},
      {"a couple on a hinge",
       hinged(12, {{0, support_kind::fixed}, roller12}, {8}, {couple(8, 5)}),
       {"load 1: the couple at x = 8 stands on a hinge, and which side takes it is not said; "
        "move it off the hinge"}},
      {"a spring of no stiffness, a rotational spring of none",
       [] {
         // Two faults in one beam: a negative k_rotation on the pin and a zero k on the spring.
         // Both are expected, with support 1 reported before support 2.
         beam b = beam_over(12, {{0, support_kind::pin}, spring(12, 0)}, {});
         b.supports[0].k_rotation = -1;
         return b;
       }(),
       {"support 1: k_rotation = -1 is not a positive finite number",
        "support 2: k = 0 is not a positive finite number"}},
      {"a rotational spring on a fixed support",
       beam_over(12, {rotating_fixed, roller12}, {}),
       {"support 1: a fixed support takes no k_rotation: it holds its slope already"}},
      {"a settlement on a spring",
       beam_over(12, {pin0, sunk_spring}, {}),
       {"support 2: a spring takes no settlement: it sinks under its own force"}},
      {"the part past a hinge with one support turns about the hinge",
       hinged(12, {pin0, {6, support_kind::roller}}, {8}),
       {"the part from 8 to 12 turns about the hinge at 8: add a support in it"}},
      {"a part between two hinges with no support, hung from a cantilever",
       hinged(12, {{0, support_kind::fixed}, roller12}, {4, 8}),
       {"the part from 4 to 8 turns about the hinge at 4: add a support in it"}},
      {"a hinge between the two supports of a simple span: each part turns about its support",
       hinged(12, {pin0, roller12}, {6}),
       {"the part from 0 to 6 turns about the pin at 0: add a support in it"}},
      {"springs 10^15 times too stiff and too soft beside the beam (EI = 20000 kNm²)",
       [] {
         // With L = 12 and EI = 20000, k·L³/EI = 1e17·1728/20000 = 8.64e15, which is above 10¹⁵.
         // k_rotation·L/EI = 1e-12·12/20000 = 6e-16, which is below 10⁻¹⁵. Each ratio is reported
         // against its own bounds.
         beam b = beam_over(12, {{0, support_kind::pin}, spring(12, 1e17)}, {});
         b.supports[0].k_rotation = 1e-12;
         return b;
       }(),
       {"support 1: k_rotation = 1e-12 is beyond what double precision solves beside the "
        "beam's EI: k_rotation·L/EI must lie between 10⁻¹⁵ and 10¹⁵, here 6e-16",
        "support 2: k = 1e+17 is beyond what double precision solves beside the beam's EI: "
        "k·L³/EI must lie between 10⁻¹⁵ and 10¹⁵, here 8.64e+15"}},
      {"a rotational spring so stiff that its ratio to the beam is past a double's range",
       [] {
         // Here the ratio is reported as inf, so the range check has to reject a non-finite ratio
         // as well as one that is merely out of bounds.
         beam b = beam_over(12, {{0, support_kind::pin}, {12, support_kind::roller}}, {});
         b.supports[0].k_rotation = 1e308;
         return b;
       }(),
       {"support 1: k_rotation = 1e+308 is beyond what double precision solves beside the "
        "beam's EI: k_rotation·L/EI must lie between 10⁻¹⁵ and 10¹⁵, here inf"}},
      {"a lone spring lets the beam turn, as a lone pin does",
       beam_over(12, {spring(6, 5000)}, {}),
       {"a single spring at x = 6 cannot hold the beam: it turns about it; add a support or "
        "fix this one"}},
  };
  // EXPECT_EQ compares whole vectors, so the wording, the number of messages and their order must
  // all match exactly.
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(check_beam(r.b), r.problems);
  }
}

// A part that looks free is held when its neighbours hold the hinge it
// hangs from: a cantilever's tip under a propped part, a rotational spring
// in place of a fixed end, a single pin held against turning by one.
TEST(HingedBeam, HoldsWhatOnlyLooksLikeAMechanism) {
  // A pin alone would let the beam turn. The rotational spring holds that turn, so this one
  // support carries a cantilever.
  support rotating_pin{0, support_kind::pin};
  rotating_pin.k_rotation = 20000;
  // Each row is a beam that could pass for a mechanism but is in fact held.
  const std::vector<std::pair<const char*, beam>> rows{
      {"a hinge beside a fixed support with a prop",
       hinged(6, {{0, support_kind::fixed}, {6, support_kind::roller}}, {2})},
      {"a Gerber beam: a cantilevered span carrying a suspended one",
       hinged(12, {{0, support_kind::pin}, {6, support_kind::roller}, {12, support_kind::roller}},
              {8})},
      {"a pin with a rotational spring holds a cantilever", beam_over(4, {rotating_pin}, {})},
      {"two springs hold a beam as two pins do",
       beam_over(6, {spring(0, 1000), spring(6, 1000)}, {})},
      {"a hinge over a support joins two simply supported spans",
       hinged(12, {{0, support_kind::pin}, {6, support_kind::roller}, {12, support_kind::roller}},
              {6})},
  };
  // An empty list means check_beam finds nothing that keeps the beam from being solved.
  for (const auto& [why, b] : rows) {
    SCOPED_TRACE(why);
    EXPECT_EQ(check_beam(b), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kiris::diagram
