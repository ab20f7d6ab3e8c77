// The documents of the built kiris-diagram: the same figures as the built
// kiris on random beams, well-formed SVG in both languages, any title shown
// safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_support.h"

namespace kiris::testing {
namespace {

// kiris's report lines: "  R1 =   5.00", the value after the "=".
std::vector<double> report_values(const std::string& report, std::string_view label) {
  std::vector<double> values;
  for (const std::string& line : lines_of(report)) {
    const std::string text = line.substr(0, line.find('\r'));
    const auto at = text.find(label);
    if (at != std::string::npos && text.find_first_not_of(' ') == at) {
      values.push_back(std::stod(text.substr(at + label.size())));
    }
  }
  return values;
}

std::string decimal(double value, int decimals) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// Both programs on a few hundred random beams with every load on the span:
// kiris prints two decimals of single-precision results, so a value agrees
// when it lies within half a hundredth of kiris's, plus the rounding that
// single precision adds before kiris rounds.
TEST_F(DiagramProgram, AgreesWithKirisOnRandomBeamsWithTheirLoadsOnTheSpan) {
  std::mt19937_64 random(0x6b697269);
  std::uniform_real_distribution<double> unit(0, 1);
  std::string text;
  constexpr int cases = 300;
  for (int k = 0; k < cases; ++k) {
    const double span = 1 + std::round(700 * unit(random)) / 100;
    auto on_span = [&] { return std::round(span * 100 * unit(random)) / 100; };
    const double start = on_span();
    // Some loads end exactly at the right support.
    const double length =
        k % 7 == 0 ? span - start : std::round((span - start) * 100 * unit(random)) / 100;
    const std::vector<std::string> answers_of_case{
        decimal(span, 2),
        decimal(40 * unit(random) - 20, 2),
        decimal(on_span(), 2),
        decimal(40 * unit(random) - 20, 2),
        decimal(on_span(), 2),
        decimal(20 * unit(random) - 10, 2),
        decimal(start, 2),
        decimal(length, 2),
        decimal(100 + std::round(110 * unit(random)), 0),
        decimal((2 + std::round(8 * unit(random))) * 1e-4, 4),
        decimal(on_span(), 2),
        "0"};
    for (const auto& a : answers_of_case) {
      text += a + "\n";
    }
  }
  const fs::path input = answers(text);
  const finished kiris = run(KIRIS_BINARY, {}, input);
  ASSERT_EQ(kiris.ending, "exit status 2") << kiris.err;
  const finished drawn = diagram({"--format", "json", input.string()});
  ASSERT_EQ(drawn.ending, "exit status 0") << drawn.err;

  const auto r1 = report_values(kiris.out, "R1 = ");
  const auto r2 = report_values(kiris.out, "R2 = ");
  const auto c = report_values(kiris.out, "c = ");
  const auto y = report_values(kiris.out, "y = ");
  ASSERT_EQ(r1.size(), static_cast<std::size_t>(cases));
  ASSERT_EQ(c.size(), static_cast<std::size_t>(cases));
  auto objects = lines_of(drawn.out);
  ASSERT_EQ(objects.size(), static_cast<std::size_t>(cases) + 2);
  double worst = 0;
  for (int k = 0; k < cases; ++k) {
    const std::string& object = objects[static_cast<std::size_t>(k) + 1];
    SCOPED_TRACE("case " + std::to_string(k + 1) + ": " + object);
    auto agrees = [&](double ours, double printed, const char* what) {
      // Single precision carries some 7 digits; the sums behind c and y can
      // cancel digits of terms a hundred times larger.
      const double slack = 0.005 + 1e-5 * std::max(1.0, std::fabs(printed));
      worst = std::max(worst, std::fabs(ours - printed) - 0.005);
      EXPECT_LE(std::fabs(ours - printed), slack) << what;
    };
    const auto i = static_cast<std::size_t>(k);
    agrees(json_number(object, "r1_kN"), r1[i], "R1");
    agrees(json_number(object, "r2_kN"), r2[i], "R2");
    agrees(json_number(object, "slope_left_mrad"), c[i], "c");
    agrees(json_number(object, "deflection_at_x_b_mm"), y[i], "y");
  }
  std::ostringstream shown;
  shown << std::scientific << worst;
  RecordProperty("largest_excess_over_half_a_hundredth", shown.str());
}

// Every drawing must parse as XML; xmllint is found when the build is
// configured, and its absence fails the test rather than skipping it.
TEST_F(DiagramProgram, DrawsWellFormedSvgInEitherLanguage) {
  const std::string xmllint = KIRIS_XMLLINT;
  ASSERT_FALSE(xmllint.empty() || xmllint.ends_with("NOTFOUND"))
      << "xmllint is needed (Debian: libxml2-utils)";
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(KIRIS_DIAGRAM_CASES)) {
    inputs.push_back(entry.path());
  }
  for (const auto& entry : fs::directory_iterator(KIRIS_DIAGRAM_EXAMPLES)) {
    inputs.push_back(entry.path());
  }
  inputs.push_back(answers("", "empty.txt"));
  // A title is written as typed: its "&" and "<" must come out as text.
  inputs.push_back(path("markup-title.toml"));
  write_file(inputs.back(),
             "title = \"A & B <x>\"\nlength = 2\nE = 200\nI = 1e-5\n[[support]]\nx = 0\n"
             "kind = \"fixed\"\n[[load]]\nkind = \"point\"\nx = 2\nP = 1\n");
  for (const fs::path& input : inputs) {
    for (const char* lang : {"tr", "en"}) {
      SCOPED_TRACE(input.filename().string() + " " + lang);
      const fs::path svg = path("drawing.svg");
      const finished r = diagram({"--lang", lang, input.string(), "-o", svg.string()});
      EXPECT_EQ(r.ending, "exit status 0") << r.err;
      const finished lint = run(xmllint, {"--noout", svg.string()});
      EXPECT_EQ(lint.ending, "exit status 0") << lint.err;
      EXPECT_EQ(lint.err, "");
      const std::string text = read_file(svg);
      const bool english = std::string_view(lang) == "en";
      EXPECT_EQ(text.find(english ? "Yük durumu" : "Load case"), std::string::npos);
      if (input.filename() != "empty.txt") {
        EXPECT_NE(text.find(english ? "Shear force V (kN)" : "Kesme kuvveti V (kN)"),
                  std::string::npos);
        EXPECT_NE(text.find(english ? "Deflection y (mm)" : "Sehim y (mm)"), std::string::npos);
      }
    }
  }
}

// The bytes of a terminal's control characters (C0 but the line end, DEL,
// C1) and of the two code points XML refuses, at their first place.
std::size_t unshowable_at(std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0U;
    const bool c1 = byte == 0xC2 && next >= 0x80 && next <= 0x9F;
    const bool xml_refused =
        text.substr(k, 3) == "\xEF\xBF\xBE" || text.substr(k, 3) == "\xEF\xBF\xBF";
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1 || xml_refused) {
      return k;
    }
  }
  return std::string_view::npos;
}

// A title is the beam file's, whatever its author typed: what a document or
// a terminal cannot take is shown as U+FFFD, and the rest as typed.
TEST_F(DiagramProgram, ShowsAnyTitleInWellFormedDocumentsAndNoControlCharacterOnTheTerminal) {
  const std::string xmllint = KIRIS_XMLLINT;
  ASSERT_FALSE(xmllint.empty() || xmllint.ends_with("NOTFOUND"))
      << "xmllint is needed (Debian: libxml2-utils)";
  struct row {
    const char* reason;
    std::string title;  // as written in the file, TOML escapes and all
    std::string shown;  // empty: the file is refused
  };
  const std::vector<row> rows{
      {"an escape sequence that clears the terminal", R"(a\u001b[2Jb)", "a\uFFFD[2Jb"},
      {"a NUL", R"(a\u0000b)", "a\uFFFDb"},
      {"U+FFFF, no character XML takes", R"(a\uFFFFb)", "a\uFFFDb"},
      {"a C1 control, which some terminals obey as ESC [", R"(a\u009bb)", "a\uFFFDb"},
      {"DEL", R"(a\u007Fb)", "a\uFFFDb"},
      {"a tab and a line end, no place in a one-line title", R"(a\tb\nc)", "a\uFFFDb\uFFFDc"},
      {"an encoded surrogate, no UTF-8",
       "a\xED\xA0\x80"
       "b",
       ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    const fs::path input = path("title.toml");
    write_file(input, "title = \"" + r.title +
                          "\"\nlength = 2\nE = 200\nI = 1e-5\n[[support]]\nx = 0\n"
                          "kind = \"fixed\"\n[[load]]\nkind = \"point\"\nx = 2\nP = 1\n");
    const finished text = diagram({"--format", "text", "--lang", "en", input.string()});
    if (r.shown.empty()) {
      EXPECT_EQ(text.ending, "exit status 1");
      EXPECT_NE(text.err.find("title.toml:1:"), std::string::npos) << text.err;
      continue;
    }
    EXPECT_EQ(text.ending, "exit status 0") << text.err;
    EXPECT_EQ(unshowable_at(text.out), std::string_view::npos) << text.out;
    EXPECT_NE(text.out.find(r.shown), std::string::npos) << text.out;
    for (const char* format : {"svg", "html"}) {
      SCOPED_TRACE(format);
      const fs::path document = path(std::string("title.") + format);
      const finished drawn = diagram({"--format", format, input.string(), "-o", document.string()});
      EXPECT_EQ(drawn.ending, "exit status 0") << drawn.err;
      const finished lint = run(xmllint, {"--noout", document.string()});
      EXPECT_EQ(lint.ending, "exit status 0") << lint.err;
      EXPECT_EQ(lint.err, "");
      EXPECT_NE(read_file(document).find(r.shown), std::string::npos);
    }
  }
}

}  // namespace
// The example IPE 300 of S235 over 6 m under 20 kN/m against its table's
// row (A = 53.8 cm², Iy = 8356 cm⁴, Wy = 557 cm³, S = 314 cm³, tw = 7.1 mm):
// σ = (wL²/8)/Wy at midspan, τ = (wL/2)·S/(Iy·tw) at the support, and
// y = 5wL⁴/(384EI) against L/300 = 20 mm. Each figure is within the 0.5 %
// the table's rounding allows.
// A Gerber beam's hinge in json: its deflection is the overhang's tip
// deflection under the hung span's end force, the slope left of it the
// overhang's, right of it the hung span's own turn plus its end slope as a
// simple span; a spring's reaction is the propped cantilever's, softened.
TEST_F(DiagramProgram, ReportsHingesAndSpringsInJson) {
  const std::string examples{KIRIS_DIAGRAM_EXAMPLES};
  const finished r =
      diagram({"--format", "json", examples + "/gerber.toml", examples + "/spring-prop.toml"});
  ASSERT_EQ(r.ending, "exit status 0") << r.err;
  const auto objects = lines_of(r.out);
  ASSERT_EQ(objects.size(), 4U) << r.out;
  const double ei = 210e6 * 8360e-8;
  // The overhang a = 2 past the span l = 6, w = 10 throughout, the hung
  // span c = 4 with 15 kN at its middle: its end force at the hinge.
  const double w = 10;
  const double a = 2;
  const double l = 6;
  const double c = 4;
  const double p = w * c / 2 + 15.0 / 2;
  const double tip =
      (p * a * a * (l + a) / 3 + w * a * a * a * (4 * l + 3 * a) / 24 - w * l * l * l * a / 24) /
      ei;
  // The overhang's end turns down under its loads and up under the span's.
  const double tip_slope =
      (-p * a * (2 * l + 3 * a) / 6 - w * a * a * (l + a) / 6 + w * l * l * l / 24) / ei;
  const std::string gerber = objects[1].substr(objects[1].find("\"hinges\""));
  EXPECT_EQ(json_number(gerber, "x"), 8);
  EXPECT_NEAR(json_number(gerber, "y_mm"), tip * 1e3, 1e-9);
  EXPECT_NEAR(json_number(gerber, "slope_left_mrad"), tip_slope * 1e3, 1e-9);
  const double hung_turn = tip / c;
  const double hung_end = -(w * c * c * c / 24 + 15 * c * c / 16) / ei;
  EXPECT_NEAR(json_number(gerber, "slope_right_mrad"), (hung_turn + hung_end) * 1e3, 1e-9);
  const std::string& spring = objects[2];
  EXPECT_EQ(spring.find("\"hinges\""), std::string::npos);
  const double k = 5000;
  const double prop = 3 * 12 * l / 8 / (1 + 3 * ei / (k * l * l * l));
  EXPECT_NEAR(json_number(spring.substr(spring.find("\"kind\": \"spring\"")), "force_kN"), prop,
              1e-9);
}

// The stepped cantilever in json: every key of a beam of one section, its
// segment with the E and I it bends with, and the tip's deflection by the
// moment-area integral, P·[(L³ − (L − a)³)/(3EI₁) + (L − a)³/(3EI₂)].
TEST_F(DiagramProgram, ReportsSegmentsAndTheirDeflectionInJson) {
  const finished r = diagram(
      {"--format", "json", std::string{KIRIS_DIAGRAM_EXAMPLES} + "/stepped-cantilever.toml"});
  ASSERT_EQ(r.ending, "exit status 0") << r.err;
  const auto objects = lines_of(r.out);
  ASSERT_EQ(objects.size(), 3U) << r.out;
  const std::string& object = objects[1];
  EXPECT_NE(object.find(R"("segments": [{"from": 0, "to": 4, "E_GPa": 210, "I_m4": 0.00016}], )"
                        R"("slope_left_mrad": )"),
            std::string::npos)
      << object;
  const double p = 20;
  const double l = 6;
  const double a = 4;
  const double ei1 = 210e6 * 16000e-8;
  const double ei2 = 210e6 * 8360e-8;
  const double rest = (l - a) * (l - a) * (l - a);
  const double tip = p * ((l * l * l - rest) / (3 * ei1) + rest / (3 * ei2)) * 1e3;
  const std::string deepest = object.substr(object.find("\"max_deflection\""));
  EXPECT_EQ(json_number(deepest, "x"), 6);
  EXPECT_NEAR(json_number(deepest, "mm"), tip, 1e-9);
}

TEST_F(DiagramProgram, ReportsASectionsStressesAndChecksInJson) {
  const finished r =
      diagram({"--format", "json", std::string{KIRIS_DIAGRAM_EXAMPLES} + "/ipe-section.toml"});
  ASSERT_EQ(r.ending, "exit status 0") << r.err;
  const auto objects = lines_of(r.out);
  ASSERT_EQ(objects.size(), 3U) << r.out;
  const std::string& object = objects[1];
  const auto after = [&](std::string_view key) { return object.substr(object.find(key)); };
  const auto near = [](double value, double expected) {
    EXPECT_NEAR(value, expected, expected * 0.005);
  };
  const double sigma = 90 / 557e-6 * 1e-3;
  const double tau = 60 * 314e-6 / (8356e-8 * 0.0071) * 1e-3;
  const double y = 5 * 20 * std::pow(6, 4) / (384 * 210e6 * 8356e-8) * 1e3;
  near(json_number(object, "A_cm2"), 53.8);
  near(json_number(object, "I_cm4"), 8356);
  EXPECT_NEAR(json_number(object, "centroid_mm"), 150, 1e-9);
  near(json_number(object, "W_top_cm3"), 557);
  near(json_number(object, "W_bottom_cm3"), 557);
  near(json_number(object, "S_cm3"), 314);
  EXPECT_NEAR(json_number(object, "width_at_centroid_mm"), 7.1, 1e-12);
  EXPECT_EQ(json_number(after("\"max_bending_stress\""), "x"), 3);
  near(json_number(after("\"max_bending_stress\""), "MPa"), sigma);
  EXPECT_NE(object.find("\"fibre\": \"bottom\""), std::string::npos);
  EXPECT_EQ(json_number(after("\"max_shear_stress\""), "x"), 0);
  near(json_number(after("\"max_shear_stress\""), "MPa"), tau);
  const std::string checks = after("\"checks\"");
  EXPECT_NE(checks.find("{\"what\": \"bending_stress\", \"x\": 3, "), std::string::npos);
  EXPECT_NE(checks.find("\"allowed\": 160, "), std::string::npos);
  near(json_number(after("\"bending_stress\""), "ratio"), sigma / 160);
  near(json_number(after("\"shear_stress\""), "ratio"), tau / 90);
  near(json_number(after("\"deflection\""), "value"), y);
  EXPECT_NE(checks.find("\"allowed\": 20, "), std::string::npos);
  EXPECT_EQ(count_of(checks, "\"holds\": false"), 1U) << "σ is just above 160 MPa: " << checks;
  EXPECT_EQ(count_of(checks, "\"holds\": true"), 2U) << checks;
  EXPECT_TRUE(object.ends_with("]}")) << object;
}

}  // namespace kiris::testing
