// The section under a beam's plots: its centroidal axis where the scale puts
// it, and its stresses' largest values as the json gives them.
#include "writers/svg/section_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/solve_beam.h"
#include "section/section_shapes.h"
#include "writers/json/json_writer.h"
#include "writers/svg/case_panel.h"

namespace kiris::diagram {
namespace {

// 4 m on a pin and a roller, 10 kN at 1 m: M and V largest at different x.
beam beam_of_section(const section::section_properties& p) {
  beam b;
  b.length = 4;
  b.e = 210;
  b.i = p.i;
  b.supports = {{0, support_kind::pin}, {4, support_kind::roller}};
  b.loads = {{load_kind::point, 1, 1, 10, 10}};
  b.section = beam_section{"T", p, ""};
  return b;
}

// The number after `key` in `text`, its minus sign the typeset one or not.
double number_after(const std::string& text, std::string_view key, std::size_t from = 0) {
  const std::size_t at = text.find(key, from);
  EXPECT_NE(at, std::string::npos) << key;
  const std::string_view minus = "−";
  std::string digits = text.substr(at + key.size(), 32);
  if (digits.starts_with(minus)) {
    digits = '-' + digits.substr(minus.size());
  }
  return std::strtod(digits.c_str(), nullptr);
}

// Decimals the label is written with.
int decimals_after(const std::string& text, std::string_view key) {
  const std::size_t at = text.find(key) + key.size();
  const std::size_t end = text.find(' ', at);
  const std::size_t point = text.find('.', at);
  return point < end ? static_cast<int>(end - point - 1) : 0;
}

std::string json_of(const drawn_case& drawn) {
  std::FILE* file = std::tmpfile();
  {
    text_output out(file);
    json_writer writer(out);
    writer.begin();
    writer.write_case(drawn);
    EXPECT_TRUE(writer.finish());
  }
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    text += static_cast<char>(c);
  }
  std::fclose(file);
  return text;
}

TEST(SectionPanel, CentroidalAxisStandsWhereTheScalePutsIt) {
  // The section is drawn at most 200 px high and 160 px wide, its room from
  // y = 930 with a 30 px heading and 20 px under it for the width: its
  // middle at 930 + 30 + 220/2 = 1070.
  struct row {
    section::section_properties p;
    double y;  // px
    const char* why;
  };
  const row rows[] = {
      {section::t_section(0.12, 0.1, 0.01, 0.02), 1166 - 90 * 1.6,
       "T 120 × 100: its width sets 160/100 px a mm, bottom at 1070 + 192/2, ȳ = 90 mm"},
      {section::t_section(0.1, 0.4, 0.02, 0.02), 1090 - (8000 * 90 + 1600 * 40) / 9600.0 * 0.4,
       "T 100 × 400: its width sets 0.4 px a mm, bottom at 1070 + 20, "
       "ȳ = (8000·90 + 1600·40)/9600 mm"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam b = beam_of_section(r.p);
    const beam_solution solution = *solve_beam(b).solution;
    const beam_summary summary = summarize(solution, b.x_b);
    const std::string svg = svg_drawing({1, b, solution, summary}, language::english);
    const std::size_t dashed = svg.find("stroke-dasharray=\"5,3\"");
    ASSERT_NE(dashed, std::string::npos);
    const std::size_t line = svg.rfind("<line", dashed);
    EXPECT_NEAR(number_after(svg, "y1=\"", line), r.y, 0.05);
    EXPECT_NEAR(number_after(svg, "y2=\"", line), r.y, 0.05);
  }
}

TEST(SectionPanel, LargestStressesReadAsTheJsonGivesThem) {
  const beam b = beam_of_section(section::t_section(0.12, 0.1, 0.01, 0.02));
  const beam_solution solution = *solve_beam(b).solution;
  const beam_summary summary = summarize(solution, b.x_b);
  const drawn_case drawn{1, b, solution, summary};
  const std::string svg = svg_drawing(drawn, language::english);
  const std::string json = json_of(drawn);
  const double sigma = number_after(json, "\"max_bending_stress\": {\"x\": 1, \"MPa\": ");
  const double tau = number_after(json, "\"max_shear_stress\": {\"x\": 0, \"MPa\": ");
  // M = 7.5 kNm sags the beam at 1 m: the bottom fibre, 90 mm under the
  // axis, is the largest σ, in tension.
  EXPECT_GT(sigma, 0);
  const std::string sigma_label = ">σ = " + std::string(sigma > 0 ? "" : "−");
  EXPECT_NEAR(number_after(svg, sigma_label), sigma,
              0.5 * std::pow(10, -decimals_after(svg, sigma_label)));
  EXPECT_NEAR(number_after(svg, ">τ = "), tau, 0.5 * std::pow(10, -decimals_after(svg, ">τ = ")));
}

// τ is written at the centroid as the json gives it; a T whose axis lies in
// its flange has its largest τ in the web just under the flange, marked
// with its height too, and a section whose τ is largest on its axis has no
// second mark.
TEST(SectionPanel, ShearLargestOffTheAxisIsMarkedWithItsHeight) {
  // T 100 × 400: the flange 400 × 20 over the web 20 × 80, ȳ = 81.67 mm
  // inside the flange. Under the flange, at 80 mm, Q = 0.4·0.02·(0.09 − ȳ)
  // and b = 0.02; V = 7.5 kN left of the load.
  const section::section_properties t = section::t_section(0.1, 0.4, 0.02, 0.02);
  const double centroid = (8000 * 90 + 1600 * 40) / 9600.0 * 1e-3;
  const double web_tau = 7.5 * (0.4 * 0.02 * (0.09 - centroid)) / (t.i * 0.02) * 1e-3;
  struct row {
    const char* why;
    section::section_properties p;
    bool marked;
  };
  const row rows[] = {
      {"a T whose axis lies in its flange", t, true},
      {"a T whose axis lies in its web", section::t_section(0.12, 0.1, 0.01, 0.02), false},
      {"a rectangle", section::rectangle_section(0.1, 0.2), false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam b = beam_of_section(r.p);
    const beam_solution solution = *solve_beam(b).solution;
    const drawn_case drawn{1, b, solution, summarize(solution, b.x_b)};
    const std::string svg = svg_drawing(drawn, language::english);
    const std::string json = json_of(drawn);
    const double tau = number_after(json, "\"max_shear_stress\": {\"x\": 0, \"MPa\": ");
    const std::size_t first = svg.find(">τ = ");
    EXPECT_NEAR(number_after(svg, ">τ = "), tau, 0.5 * std::pow(10, -decimals_after(svg, ">τ = ")));
    const std::size_t second = svg.find(">τ = ", first + 1);
    EXPECT_EQ(second != std::string::npos, r.marked);
    if (r.marked && second != std::string::npos) {
      const std::string label = svg.substr(second);
      EXPECT_NEAR(number_after(label, ">τ = "), web_tau, 1e-3 * web_tau);
      EXPECT_GT(number_after(label, ">τ = "), tau);
      EXPECT_NEAR(number_after(label, ", y = "), 80, 0.01);
    }
  }
}

}  // namespace
}  // namespace kiris::diagram
