// The reactions, the integration constant and the deflection, checked as the
// report lines they become, and the engineering a reader checks by hand.
#include "beam/elastic_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cycle_runner.h"
#include "expected_dialogue.h"

namespace kiris::beam {
namespace {

using testing::report;
using testing::report_of;

// The answers go in the order of the comment. r1, r2, c and y are the report's field texts,
// right-aligned in six characters, such as "  5.00". c is empty in the cases where no load
// combination is found.
struct curve_case {
  std::string why;
  std::vector<std::string> answers;  // k_b t_y x_p mo x_mo w x_w1 x_wm e i x_b
  std::string r1, r2;
  std::optional<std::string> c;
  std::string y;
  // An empty string means a combination in which no position is active; an empty optional means no
  // combination at all.
  std::optional<std::string> active;  // the positions that enter y
};

// Parses each answer with std::stof, which accepts "nan", "inf" and "-inf", into the fields in the
// order of the answers comment. A shorter list leaves the remaining fields as v was built, as the
// ten-answer call below does for x_b.
analysis_variables load_case_of(const std::vector<std::string>& answers) {
  analysis_variables v;
  float* const fields[] = {&v.k_b,  &v.t_y,  &v.x_p, &v.mo, &v.x_mo, &v.w,
                           &v.x_w1, &v.x_wm, &v.e,   &v.i,  &v.x_b};
  for (std::size_t k = 0; k < answers.size(); ++k) {
    *fields[k] = std::stof(answers[k]);
  }
  return v;
}

// The load positions at or left of x_b, by name, or none when a position
// is not a number.
std::optional<std::string> active_positions(const std::optional<load_combination>& active) {
  // No combination maps to nullopt, which stays distinct from the empty string of a combination
  // with nothing active, as at x_b = 0.
  if (!active) {
    return std::nullopt;
  }
  std::string names;
  // The names always come in the order P, Mo, w start, w end, separated by single spaces.
  for (const auto& [in, name] :
       {std::pair{active->p, "P"}, std::pair{active->mo, "Mo"},
        std::pair{active->w_start, "w start"}, std::pair{active->w_end, "w end"}}) {
    if (in) {
      names += names.empty() ? "" : " ";
      names += name;
    }
  }
  return names;
}

// Span 6 with P = 20 at 2, Mo = 15 at 4, and w = 5 from 1 over a length of 3 (15 kN centred at
// 2.5); only x_b varies. r2 = (20·2 + 15·2.5 + 15)/6 = 92.5/6 ≈ 15.42 and r1 = 35 − 15.42 = 19.58,
// the same in every case.
std::vector<std::string> span6_at(const std::string& x_b) {
  return {"6", "20", "2", "15", "4", "5", "1", "3", "20", "0.001", x_b};
}

// Each case is checked twice: once as the whole report produced from its answers, then as the
// positions find_load_combination marks active after only the reactions are computed.
TEST(ElasticCurve, ReportsTheWorkedExamples) {
  // clang-format off
  const std::vector<curve_case> cases{
      {"central point load, every position active",
       {"4", "10", "2", "0", "1", "0", "0.5", "1", "20", "0.001", "2"},
       "  5.00", "  5.00", " -0.50", "  0.67", "P Mo w start w end"},
      {"span 6, only the start of w active", span6_at("1"),
       " 19.58", " 15.42", " -3.29", "  3.13", "w start"},
      {"span 6, P and the start of w active", span6_at("3"),
       " 19.58", " 15.42", " -3.29", "  5.80", "P w start"},
      {"span 6, a position equal to x_b is active", span6_at("4"),
       " 19.58", " 15.42", " -3.29", "  4.89", "P Mo w start w end"},
      {"span 6, all active", span6_at("4.5"),
       " 19.58", " 15.42", " -3.29", "  4.01", "P Mo w start w end"},
      {"span 6, at the left support: a zero sum negated", span6_at("0"),
       " 19.58", " 15.42", " -3.29", " -0.00", ""},
      // With single-precision intermediates the residue at the right support
      // is a positive rounding error.
      {"span 6, at the right support", span6_at("6"),
       " 19.58", " 15.42", " -3.29", "  0.00", "P Mo w start w end"},
      {"span 6, beyond the right support", span6_at("7"),
       " 19.58", " 15.42", " -3.29", " -2.83", "P Mo w start w end"},
      {"span 6, left of the left support", span6_at("-1"),
       " 19.58", " 15.42", " -3.29", " -3.13", ""},
      {"a moment alone, left half rises",
       {"4", "0", "0", "8", "2", "0", "0", "0", "20", "0.001", "1"},
       " -2.00", "  2.00", "  0.07", " -0.05", "P w start w end"},
      {"a moment alone, right half sinks",
       {"4", "0", "0", "8", "2", "0", "0", "0", "20", "0.001", "3"},
       " -2.00", "  2.00", "  0.07", "  0.05", "P Mo w start w end"},
      // y is 1.44500017, a float step above 1.445. A cube or a fourth power
      // taken as a float product instead of in double precision moves it
      // below, to 1.44499922 or 1.44499969.
      {"double-precision powers put y just above a rounding boundary",
       {"7", "0", "0", "0", "1", "2", "0.9", "5", "20", "0.001", "5.8"},
       "  5.14", "  4.86", " -1.28", "  1.45", "P Mo w start"},
      {"a load beyond the right support lifts the span",
       {"4", "10", "6", "0", "1", "0", "0.5", "1", "20", "0.001", "2"},
       " -5.00", " 15.00", "  0.50", " -0.67", "Mo w start w end"},
      {"zero span with a zero load: 0/0 everywhere",
       {"0", "10", "2", "0", "1", "0", "0.5", "1", "20", "0.001", "2"},
       "   NaN", "   NaN", "   NaN", "   NaN", "P Mo w start w end"},
      {"zero span with every load nonzero: infinities",
       {"0", "10", "2", "1", "1", "1", "0.5", "1", "20", "0.001", "2"},
       "  -Inf", "  +Inf", "   NaN", "   NaN", "P Mo w start w end"},
      {"zero modulus: c1 is minus infinity under downward loads",
       {"4", "10", "2", "0", "1", "0", "0.5", "1", "0", "0.001", "2"},
       "  5.00", "  5.00", "  -Inf", "   NaN", "P Mo w start w end"},
      {"zero second moment of area",
       {"4", "10", "2", "0", "1", "0", "0.5", "1", "20", "0", "2"},
       "  5.00", "  5.00", "  -Inf", "   NaN", "P Mo w start w end"},
      {"deflection wanted at plus infinity",
       {"4", "10", "2", "0", "1", "0", "0.5", "1", "20", "0.001", "inf"},
       "  5.00", "  5.00", " -0.50", "   NaN", "P Mo w start w end"},
      {"P at a NaN position: no combination, y keeps its value",
       {"4", "10", "nan", "0", "1", "0", "0.5", "1", "20", "0.001", "2"},
       "   NaN", "   NaN", std::nullopt, "  0.00", std::nullopt},
      {"x_b NaN: reactions still computed",
       {"4", "10", "2", "0", "1", "0", "0.5", "1", "20", "0.001", "nan"},
       "  5.00", "  5.00", std::nullopt, "  0.00", std::nullopt},
      {"x_w2 NaN from infinities of opposite sign",
       {"4", "10", "2", "0", "1", "0", "-inf", "inf", "20", "0.001", "2"},
       "   NaN", "   NaN", std::nullopt, "  0.00", std::nullopt},
      {"a zero moment at an infinite position poisons c1, not the reactions",
       {"4", "10", "2", "0", "inf", "0", "0.5", "1", "20", "0.001", "2"},
       "  5.00", "  5.00", "   NaN", "   NaN", "P w start w end"},
  };
  // clang-format on
  for (const curve_case& c : cases) {
    // Names the failing case among the many run in this loop.
    SCOPED_TRACE(c.why);
    EXPECT_EQ(report_of(c.answers), report(c.r1, c.r2, c.c, c.y));
    analysis_variables v = load_case_of(c.answers);
    compute_reactions(v);
    EXPECT_EQ(active_positions(find_load_combination(v)), c.active);
  }
}

// The backward load is −5 kN/m over [0, 1]: −5 kN centred at 0.5. So r2 = −5·0.5/4 = −0.625 and r1
// = −5 + 0.625 = −4.375, printed to two places as −4.38 and −0.63.
TEST(ElasticCurve, NegativeLengthIsTheOppositeLoadOverTheStretchBehind) {
  // w = 5 from 1 over -1 acts like w = -5 from 0 over 1: 5 kN/m upward on
  // the first metre of a 4 m span, r1 = -4.375 and r2 = -0.625 exactly.
  const std::string backwards =
      report_of({"4", "0", "0", "0", "0", "5", "1", "-1", "20", "0.001", "2"});
  const std::string upward =
      report_of({"4", "0", "0", "0", "0", "-5", "0", "1", "20", "0.001", "2"});
  EXPECT_EQ(backwards, upward);
  EXPECT_TRUE(backwards.starts_with(testing::r1_line(" -4.38") + testing::r2_line(" -0.63")))
      << backwards;
  // Ten answers leave x_b unset; computing the reactions does not read it here.
  analysis_variables v = load_case_of({"4", "0", "0", "0", "0", "5", "1", "-1", "20", "0.001"});
  compute_reactions(v);
  // Exact float equality holds because −4.375 and −0.625 are exactly representable.
  EXPECT_EQ(v.r1, -4.375F);
  EXPECT_EQ(v.r2, -0.625F);
}

// Moving the zero moment and the zero distributed load leaves the whole report unchanged, byte for
// byte.
TEST(ElasticCurve, ZeroLoadsContributeNothingWhereverTheirPositionsLie) {
  // The positions of zero loads move only the combination, never a value.
  const std::string alone =
      report_of({"5", "12", "2.5", "0", "0.3", "0", "0.2", "0.7", "200", "8.36e-5", "1.7"});
  const std::string elsewhere =
      report_of({"5", "12", "2.5", "0", "4.9", "0", "3.1", "1.5", "200", "8.36e-5", "1.7"});
  EXPECT_EQ(alone, elsewhere);
}

// A random load case with every load inside the span, in the program's units.
analysis_variables random_load_case(std::mt19937& random) {
  auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  analysis_variables v;
  v.k_b = uniform(1.0F, 12.0F);
  v.t_y = uniform(-50.0F, 50.0F);
  // Each position is drawn in [0, k_b), and the length of w is at most k_b − x_w1, so every load
  // lies within the span.
  v.x_p = uniform(0.0F, v.k_b);
  v.mo = uniform(-40.0F, 40.0F);
  v.x_mo = uniform(0.0F, v.k_b);
  v.w = uniform(-20.0F, 20.0F);
  v.x_w1 = uniform(0.0F, v.k_b);
  v.x_wm = uniform(0.0F, v.k_b - v.x_w1);
  v.e = uniform(10.0F, 210.0F);
  v.i = uniform(1e-5F, 1e-3F);
  return v;
}

// Works on a copy of v, so the caller's fields stay as drawn. It runs reactions, combination, c1
// and deflection for the one x_b, then returns y.
float deflection_at(analysis_variables v, float x_b) {
  v.x_b = x_b;
  compute_reactions(v);
  const auto active = find_load_combination(v);
  compute_c1(v);
  compute_deflection(v, *active);
  return v.y;
}

TEST(ElasticCurve, SatisfiesStaticsAndTheSupportConditions) {
  std::mt19937 random(20261216);
  for (int n = 0; n < 500; ++n) {
    analysis_variables v = random_load_case(random);
    SCOPED_TRACE("k_b " + std::to_string(v.k_b) + " P " + std::to_string(v.t_y) + " at " +
                 std::to_string(v.x_p) + ", Mo " + std::to_string(v.mo) + " at " +
                 std::to_string(v.x_mo) + ", w " + std::to_string(v.w) + " from " +
                 std::to_string(v.x_w1) + " over " + std::to_string(v.x_wm));
    compute_reactions(v);
    // A scale for the tolerance: the magnitudes of the point load and the total distributed load,
    // plus the moment divided by the span to make it a force.
    const float loads = std::fabs(v.t_y) + std::fabs(v.w * v.x_wm) + std::fabs(v.mo / v.k_b);
    // The moment adds no net vertical force, so the reactions sum to P + w·length.
    EXPECT_NEAR(v.r1 + v.r2, v.t_y + v.w * v.x_wm, 1e-5F * loads) << "vertical equilibrium";

    // The deflection scale: the largest magnitude over the span.
    float largest = 0;
    // Samples the 19 interior points k_b·k/20; the largest magnitude sets the scale for the
    // right-support check.
    for (float k = 1; k < 20; ++k) {
      largest = std::max(largest, std::fabs(deflection_at(v, v.k_b * k / 20.0F)));
    }
    // The left support is held to exactly zero, but the right one only to within 1e-4 of the
    // largest deflection, because of float rounding.
    EXPECT_EQ(deflection_at(v, 0.0F), 0.0F) << "the left support does not move";
    EXPECT_LE(std::fabs(deflection_at(v, v.k_b)), 1e-4F * largest)
        << "the right support does not move, up to rounding";
  }
}

TEST(ElasticCurve, CentralPointLoadDeflectsByTheHandbookFormula) {
  std::mt19937 random(48);
  for (int n = 0; n < 200; ++n) {
    analysis_variables v = random_load_case(random);
    v.x_p = v.k_b / 2;
    v.mo = 0;
    v.w = 0;
    // P L^3 / (48 E I): kN, m and GPa = 10^6 kN/m^2, so metres; times 1000 in mm.
    const auto wide = [](float f) { return static_cast<double>(f); };
    const double expected =
        wide(v.t_y) * std::pow(wide(v.k_b), 3) / (48.0 * wide(v.e) * 1e6 * wide(v.i)) * 1000.0;
    SCOPED_TRACE("P " + std::to_string(v.t_y) + " over " + std::to_string(v.k_b));
    // The tolerance is relative: 2e-5 of the handbook value.
    EXPECT_NEAR(wide(deflection_at(v, v.x_p)), expected, 2e-5 * std::fabs(expected));
  }
}

}  // namespace
}  // namespace kiris::beam
