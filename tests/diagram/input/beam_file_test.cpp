// The beam-file reader on what the program tests cannot see from outside:
// the words of a title and of a unit kept as written, letters beyond ASCII
// wherever the parser meets them, every quantity in its schema unit, and
// what no beam file needs refused before the parser meets it.
#include "input/beam_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "section/rolled_profiles.h"

namespace kiris::diagram {
namespace {

const std::string head = "length = 6\nE = 200\nI = 8e-5\n[[support]]\nx = 0\nkind = \"fixed\"\n";

std::string key_of(const std::string& key_value) {
  return key_value.substr(0, key_value.find(' '));
}

// A beam with one of each quantity a unit is given to, `key_value` in place
// of its key's line: length on line 1, E 2, I 3, P 10, M 14, w 19.
std::string beam_given(const std::string& key_value) {
  const auto given = [&](const std::string& name, const std::string& otherwise) {
    return (key_of(key_value) == name ? key_value : otherwise) + "\n";
  };
  return given("length", "length = 6") + given("E", "E = 200") + given("I", "I = 8e-5") +
         "[[support]]\nx = 0\nkind = \"fixed\"\n[[load]]\nkind = \"point\"\nx = 1\n" +
         given("P", "P = 1") + "[[load]]\nkind = \"moment\"\nx = 1\n" + given("M", "M = 1") +
         "[[load]]\nkind = \"distributed\"\nfrom = 0\nto = 1\n" + given("w", "w = 1");
}

TEST(BeamFile, KeepsTheWordsOfATitleAndReadsUnitsBeyondAscii) {
  const beam_file_result r = read_beam_file(
      "title = \"Örnek kiriş — ½ ☃\"\n" + head +
          "[[load]]\nkind = \"moment\"\nx = \"250 cm\"\nM = \"4 kN·m\"\n[[load]]\nkind = "
          "\"moment\"\nx = 1\nM = \"-500 N·m\"\n",
      "beam.toml");
  ASSERT_TRUE(r.parsed) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.parsed->title, "Örnek kiriş — ½ ☃");
  ASSERT_EQ(r.parsed->loads.size(), 2U);
  EXPECT_EQ(r.parsed->loads[0].x, 2.5);
  EXPECT_EQ(r.parsed->loads[0].value, 4);
  EXPECT_EQ(r.parsed->loads[1].value, -0.5);
}

// Each row is a file the parser refuses while it looks at a letter beyond
// ASCII outside a string, or scans a bad value into one; under the
// sanitizers a slip of the reader there fails the test.
TEST(BeamFile, RefusesLettersBeyondAsciiOutsideStringsInWords) {
  struct row {
    const char* why;
    std::string text;
    std::string message;
  };
  const std::vector<row> rows{
      {"a unit outside quotes", head + "x_b = 4 kN·m\n",
       "beam.toml:7:9: not TOML: Error while parsing key-value pair: expected a comment or "
       "whitespace, saw 'k'"},
      {"a letter as a key", "ş = 1\n",
       "beam.toml:1:1: not TOML: Error while parsing root table: expected keys, tables, "
       "whitespace or comments, saw 'ş'"},
      {"a bad value running into a string", "from =0e30:\"ǖ\"\n", ""},
      {"a letter escaped in a multi-line string", "title = \"\"\"a\\ş\"\"\"\n", ""},
      {"a character of plane 15 as a key, beside the letter it could stand in for",
       "\U000F015F = 1\ntitle = \"ş\"\n",
       "beam.toml:1:1: not TOML: Error while parsing root table: expected keys, tables, "
       "whitespace or comments, saw '\U000F015F'"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_file_result result = read_beam_file(r.text, "beam.toml");
    EXPECT_FALSE(result.parsed);
    ASSERT_EQ(result.errors.size(), 1U);
    EXPECT_TRUE(result.errors[0].starts_with("beam.toml:1:") ||
                result.errors[0].starts_with("beam.toml:7:"))
        << result.errors[0];
    if (!r.message.empty()) {
      EXPECT_EQ(result.errors[0], r.message);
    }
  }
}

// A stand-in for a letter is a code point the file does not hold, even
// when the file holds each one that would be tried first.
TEST(BeamFile, KeepsCharactersOfEveryPlaneAsWritten) {
  std::string beyond;
  for (char32_t plane = 1; plane <= 16; ++plane) {
    const char32_t c = plane * 0x10000 + 0xE9;  // é moved into each plane
    beyond += static_cast<char>(0xF0 | (c >> 18));
    beyond += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    beyond += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    beyond += static_cast<char>(0x80 | (c & 0x3F));
  }
  const std::string title = "é \U000F0000 \U0010FFFD " + beyond + " \U000F00EA ê";
  const beam_file_result r = read_beam_file("title = \"" + title + "\"\n" + head, "beam.toml");
  ASSERT_TRUE(r.parsed) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.parsed->title, title);
}

// Each quantity in a unit of its own against its value in the schema's
// unit, worked by hand: a factor one power of ten off fails its row, and a
// factor of 9.80665 taken as 9.80665 times a power of ten, itself rounded,
// misses the exact decimal's nearest double in its last bit on some rows.
TEST(BeamFile, ConvertsEveryUnitByItsFactor) {
  struct row {
    std::string key_value;
    double expected;
  };
  const std::vector<row> rows{
      {"length = \"600 cm\"", 6},
      {"length = \"6000 mm\"", 6},
      {"E = \"200000 MPa\"", 200},
      {"E = \"200000 N/mm2\"", 200},
      {"E = \"200000 N/mm^2\"", 200},
      {"E = \"200000 N/mm²\"", 200},
      {"E = \"21000 kN/cm2\"", 210},  // 1 kN/cm² = 10 MPa
      {"E = \"21000 kN/cm^2\"", 210},
      {"E = \"21000 kN/cm²\"", 210},
      {"E = \"2100000 kgf/cm2\"", 205.93965},  // 1 kgf/cm² = 0.0980665 MPa
      {"E = \"2100000 kgf/cm^2\"", 205.93965},
      {"E = \"2100000 kgf/cm²\"", 205.93965},
      {"E = \"1650000 kgf/cm2\"", 161.809725},
      {"I = \"8e-5 m4\"", 8e-5},
      {"I = \"8e-5 m^4\"", 8e-5},
      {"I = \"8e-5 m⁴\"", 8e-5},
      {"I = \"8000 cm4\"", 8e-5},  // 1 cm^4 = 10^-8 m^4
      {"I = \"8000 cm^4\"", 8e-5},
      {"I = \"8000 cm⁴\"", 8e-5},
      {"I = \"8e7 mm4\"", 8e-5},  // 1 mm^4 = 10^-12 m^4
      {"I = \"8e7 mm^4\"", 8e-5},
      {"I = \"8e7 mm⁴\"", 8e-5},
      {"P = \"2500 N\"", 2.5},
      {"P = \"1 tf\"", 9.80665},  // 1 tf = 9.80665 kN
      {"P = \"3 t\"", 29.41995},
      {"P = \"10 tf\"", 98.0665},
      {"P = \"1e304 tf\"", 9.80665e304},  // 980665e304 would pass the largest double
      {"M = \"2500 N·m\"", 2.5},
      {"M = \"2500 Nm\"", 2.5},
      {"M = \"2.5 kN·m\"", 2.5},
      {"M = \"2 tm\"", 19.6133},
      {"M = \"2 t·m\"", 19.6133},
      {"M = \"2 tfm\"", 19.6133},
      {"M = \"2 tf·m\"", 19.6133},
      {"M = \"20 tfm\"", 196.133},
      {"w = \"3 N/mm\"", 3},  // 1 N/mm = 1000 N/m = 1 kN/m
      {"w = \"3000 N/m\"", 3},
      {"w = \"3 kN/m\"", 3},
      {"w = \"3 t/m\"", 29.41995},
      {"w = \"3 tf/m\"", 29.41995},
      // No two units of one quantity differ by letter case alone.
      {"length = \"6000 MM\"", 6},
      {"E = \"200 gpa\"", 200},
      {"E = \"200 Gpa\"", 200},
      {"E = \"200000 mpa\"", 200},
      {"E = \"21000 KN/CM2\"", 210},
      {"E = \"2100000 KGF/cm²\"", 205.93965},
      {"I = \"8000 CM^4\"", 8e-5},
      {"P = \"2.5 kn\"", 2.5},
      {"P = \"2.5 KN\"", 2.5},
      {"P = \"1 TF\"", 9.80665},
      {"M = \"2.5 KNM\"", 2.5},
      {"M = \"2 TF·M\"", 19.6133},
      {"w = \"3 T/M\"", 29.41995},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.key_value);
    const std::string key = key_of(r.key_value);
    const beam_file_result result = read_beam_file(beam_given(r.key_value), "beam.toml");
    if (!result.parsed || result.parsed->loads.size() != 3) {
      ADD_FAILURE() << (result.errors.empty() ? "no three loads" : result.errors[0]);
      continue;
    }
    const beam& b = *result.parsed;
    const double read = key == "length" ? b.length
                        : key == "E"    ? b.e
                        : key == "I"    ? b.i
                        : key == "P"    ? b.loads[0].value
                        : key == "M"    ? b.loads[1].value
                                        : b.loads[2].value;
    EXPECT_EQ(read, r.expected);
  }
}

// A unit a quantity does not take is named with every unit it does take,
// and how their exponents may be written instead.
TEST(BeamFile, NamesAUnitNotTakenWithTheUnitsTheQuantityTakes) {
  struct row {
    const char* why;
    std::string key_value;
    std::string message;
  };
  const std::string e_takes = "E takes GPa, MPa, N/mm², kN/cm² or kgf/cm² (² also written 2 or ^2)";
  const std::vector<row> rows{
      {"a pressure unit E does not take", "E = \"210 kPa\"",
       "beam.toml:2: E = \"210 kPa\": \"kPa\" is not a unit it takes; " + e_takes},
      {"a cube where a square belongs", "E = \"21000 kN/cm^3\"",
       "beam.toml:2: E = \"21000 kN/cm^3\": \"kN/cm^3\" is not a unit it takes; " + e_takes},
      {"a caret with no exponent", "E = \"21000 kN/cm^\"",
       "beam.toml:2: E = \"21000 kN/cm^\": \"kN/cm^\" is not a unit it takes; " + e_takes},
      {"a third power for I", "I = \"8000 cm³\"",
       "beam.toml:3: I = \"8000 cm³\": \"cm³\" is not a unit it takes; I takes m⁴, cm⁴ or mm⁴ "
       "(⁴ also written 4 or ^4)"},
      {"a mass for a force", "P = \"3 kg\"",
       "beam.toml:10: P = \"3 kg\": \"kg\" is not a unit it takes; P takes kN, N, t or tf"},
      {"a space inside a unit", "M = \"3 t m\"",
       "beam.toml:14: M = \"3 t m\": \"t m\" is not a unit it takes; M takes kNm, kN·m, Nm, "
       "N·m, tm, t·m, tfm or tf·m"},
      {"a force for an intensity", "w = \"3 tf\"",
       "beam.toml:19: w = \"3 tf\": \"tf\" is not a unit it takes; w takes kN/m, N/m, N/mm, "
       "t/m or tf/m"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_file_result result = read_beam_file(beam_given(r.key_value), "beam.toml");
    EXPECT_FALSE(result.parsed);
    EXPECT_EQ(result.errors, std::vector<std::string>{r.message});
  }
}

// A bare float below a double's range reads as zero, keeping its sign, and
// one above it is no TOML, wherever it stands on its line; with a unit,
// either is beyond the range.
TEST(BeamFile, ReadsAFloatBelowTheRangeAsZeroAndRefusesOneAbove) {
  struct row {
    const char* why;
    std::string p;  // what the point load's line says
    std::optional<double> read;
    std::string message;  // when nothing is read
  };
  const std::string not_a_value = "beam.toml:10:10: not TOML: Error while parsing floating-point: ";
  const std::string takes =
      " P takes a number in kN or a string such as \"12 kN\" with kN, N, t or tf";
  const std::vector<row> rows{
      {"far below the range", "P = 1e-400", 0.0, ""},
      {"below it, negative: minus zero", "P = -1e-400", -0.0, ""},
      {"below half the least subnormal", "P = 2.4e-324", 0.0, ""},
      {"the least subnormal itself", "P = 5e-324", 5e-324, ""},
      {"with underscores, a sign and a comment", "P = +1_0.5e-400 # nothing", 0.0, ""},
      {"a later float above the range still found where it is",
       "P = 1e-400\nx_b = [1.5e-330, 1e400]", std::nullopt,
       "beam.toml:11:23: not TOML: Error while parsing floating-point: '1e400' could not be "
       "interpreted as a value"},
      {"a key beyond ASCII before it on the line", "\"P\u03c9\u03c9\" = 1e-400\nP = 1",
       std::nullopt,
       "beam.toml:10: unknown key \"P\u03c9\u03c9\" in a point [[load]]; expected kind, x, P"},
      {"above the range", "P = 1e400", std::nullopt,
       not_a_value + "'1e400' could not be interpreted as a value"},
      {"just above the largest double", "P = 1.8e308", std::nullopt,
       "beam.toml:10:12: not TOML: Error while parsing floating-point: '1.8e308' could not be "
       "interpreted as a value"},
      {"below the range, with its unit", "P = \"1e-400 kN\"", std::nullopt,
       "beam.toml:10: P = \"1e-400 kN\": 1e-400 is beyond the range of a double;" + takes},
      {"below half the least subnormal, with its unit", "P = \"2.4e-324 kN\"", std::nullopt,
       "beam.toml:10: P = \"2.4e-324 kN\": 2.4e-324 is beyond the range of a double;" + takes},
      {"above the range, with its unit", "P = \"1e400 kN\"", std::nullopt,
       "beam.toml:10: P = \"1e400 kN\": 1e400 is beyond the range of a double;" + takes},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_file_result result =
        read_beam_file(head + "[[load]]\nkind = \"point\"\nx = 1\n" + r.p + "\n", "beam.toml");
    if (r.read) {
      EXPECT_TRUE(result.parsed) << (result.errors.empty() ? "" : result.errors[0]);
      if (!result.parsed || result.parsed->loads.size() != 1) {
        continue;
      }
      const double p = result.parsed->loads[0].value;
      EXPECT_EQ(p, *r.read);
      EXPECT_EQ(std::signbit(p), std::signbit(*r.read));
    } else {
      EXPECT_FALSE(result.parsed);
      EXPECT_EQ(result.errors, std::vector<std::string>{r.message});
    }
  }
}

// A section's I is the beam's, a material's E is the beam's, and each limit
// is read in its unit: 1 kN/cm² = 10 MPa, 1 kgf/cm² = 0.0980665 MPa.
TEST(BeamFile, ReadsASectionAsTheBeamsIAndItsLimitsInTheirUnits) {
  const std::string supports = "[[support]]\nx = 0\nkind = \"fixed\"\n";
  struct row {
    const char* why;
    std::string text;
    double e, i;  // GPa, m^4
    beam_limits limits;
  };
  const double concrete = (3250 * std::sqrt(30.0) + 14000) / 1000;
  const std::vector<row> rows{
      {"a rectangle in mm and E given",
       "length = 6\nE = 30\n[section]\nshape = \"rectangle\"\nb = \"200 mm\"\nh = \"40 cm\"\n",
       30,
       0.2 * 0.4 * 0.4 * 0.4 / 12,
       {}},
      {"a rolled profile of a steel",
       "length = 6\n[section]\nshape = \"ipe300\"\nmaterial = \"S235\"\n[limits]\nstress = "
       "\"16 kN/cm2\"\nshear_stress = \"90 N/mm2\"\ndeflection = \"L/300\"\n",
       210,
       section::profile_section(*section::profile_named("IPE 300")).i,
       {300, std::nullopt, 160, 90}},
      {"a concrete, E from its f_ck; a deflection as a length",
       "length = 6\n[section]\nshape = \"circle\"\nd = 0.3\nmaterial = \"C30\"\n[limits]\n"
       "deflection = \"20 mm\"\nstress = \"100 kgf/cm^2\"\n",
       concrete,
       std::numbers::pi * std::pow(0.3, 4) / 64,
       {std::nullopt, 0.02, 9.80665, std::nullopt}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_file_result result = read_beam_file(r.text + supports, "beam.toml");
    ASSERT_TRUE(result.parsed) << (result.errors.empty() ? "" : result.errors[0]);
    const beam& b = *result.parsed;
    ASSERT_TRUE(b.section);
    EXPECT_NEAR(b.e, r.e, r.e * 1e-15);
    EXPECT_NEAR(b.i, r.i, r.i * 1e-12);
    EXPECT_EQ(b.i, b.section->properties.i);
    EXPECT_EQ(b.limits.has_value(), r.text.find("[limits]") != std::string::npos);
    const beam_limits limits = b.limits.value_or(beam_limits{});
    EXPECT_EQ(limits.span_over, r.limits.span_over);
    EXPECT_EQ(limits.deflection, r.limits.deflection);
    ASSERT_EQ(limits.stress.has_value(), r.limits.stress.has_value());
    if (limits.stress) {
      EXPECT_NEAR(*limits.stress, *r.limits.stress, *r.limits.stress * 1e-15);
    }
    EXPECT_EQ(limits.shear_stress, r.limits.shear_stress);
  }
}

// A limit's stress takes the spellings of E's units, read in MPa.
TEST(BeamFile, ReadsAStressLimitInEverySpellingOfItsUnits) {
  struct row {
    std::string given;
    double mpa;
  };
  const std::vector<row> rows{
      {"160 MPa", 160},
      {"160 mpa", 160},
      {"160 N/mm2", 160},
      {"160 N/mm^2", 160},
      {"160 n/mm²", 160},
      {"16 kN/cm2", 160},
      {"16 kN/cm^2", 160},
      {"16 kN/cm²", 160},
      {"16 KN/CM2", 160},
      {"2700 kgf/cm2", 264.77955},
      {"2700 kgf/cm^2", 264.77955},
      {"2700 Kgf/cm²", 264.77955},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.given);
    const beam_file_result result = read_beam_file(
        "length = 6\n[section]\nshape = \"ipe300\"\nmaterial = \"S235\"\n[limits]\nstress = \"" +
            r.given + "\"\nshear_stress = \"" + r.given +
            "\"\n[[support]]\nx = 0\nkind = \"fixed\"\n",
        "beam.toml");
    if (!result.parsed || !result.parsed->limits) {
      ADD_FAILURE() << (result.errors.empty() ? "no limits" : result.errors[0]);
      continue;
    }
    EXPECT_EQ(result.parsed->limits->stress, r.mpa);
    EXPECT_EQ(result.parsed->limits->shear_stress, r.mpa);
  }
}

// What no beam file needs and what it cannot mean, each said with the
// file, the line and the key where the reader can name them.

// What no beam file needs and what it cannot mean, each said with the
// file, the line and the key where the reader can name them.
TEST(BeamFile, RefusesWhatNoBeamFileNeedsSayingWhereAndWhy) {
  struct row {
    const char* why;
    std::string text;
    std::string message;
  };
  const auto nested = [](const std::string& open, int depth, const std::string& close) {
    std::string key = "a";
    for (int k = 1; k < depth; ++k) {
      key += ".a";
    }
    return open + key + close + "\n";
  };
  const std::string too_deep =
      "beam.toml:7: more than 64 dots outside strings and comments, a key nested deeper than a "
      "beam file needs; a line holds at most 64";
  const std::string takes_m = " takes a number in m or a string such as \"12 m\" with m, cm or mm";
  const std::vector<row> rows{
      {"a table header 30000 deep, within the size", head + nested("[", 30000, "]"), too_deep},
      {"a dotted key of 65 dots, one too many", head + nested("", 66, " = 1"), too_deep},
      {"one byte more than 64 KiB, in a comment",
       head + "#" + std::string(65536 - head.size(), 'x') + "\n",
       "beam.toml: more than 65536 bytes; a beam file holds at most 65536"},
      {"x_b not a number", "x_b = nan\n" + head,
       "beam.toml:1: x_b = nan is not a finite number; x_b" + takes_m},
      {"x_b infinite", "x_b = inf\n" + head,
       "beam.toml:1: x_b = inf is not a finite number; x_b" + takes_m},
      {"x_b infinite with its unit", "x_b = \"-inf m\"\n" + head,
       "beam.toml:1: x_b = \"-inf m\" is not a finite number; x_b" + takes_m},
      {"a length past the largest double",
       "length = \"1e400 m\"\nE = 200\nI = 8e-5\n" + head.substr(head.find('[')),
       "beam.toml:1: length = \"1e400 m\": 1e400 is beyond the range of a double; length" +
           takes_m},
      {"no table in the supports' array", "length = 6\nE = 200\nI = 8e-5\nsupport = []\n",
       "beam.toml:4: support = [] holds no table; it takes tables, each headed [[support]]"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_file_result result = read_beam_file(r.text, "beam.toml");
    EXPECT_FALSE(result.parsed);
    EXPECT_EQ(result.errors, std::vector<std::string>{r.message});
  }
}

// A spring's stiffness, a rotational spring's and a settlement in each of
// their units, and a hinge's place, each in the schema's unit.
TEST(BeamFile, ReadsSpringsSettlementsAndHingesInTheirUnits) {
  struct row {
    std::string support;
    double k;
    double k_rotation;
    double settlement;
  };
  const std::vector<row> rows{
      {"kind = \"spring\"\nk = \"5000 kN/m\"", 5000, 0, 0},
      {"kind = \"spring\"\nk = \"5000 N/mm\"", 5000, 0, 0},  // 1 N/mm = 1 kN/m
      {"kind = \"spring\"\nk = \"50 kN/cm\"", 5000, 0, 0},   // 1 kN/cm = 100 kN/m
      {"kind = \"spring\"\nk = \"5e6 N/m\"", 5000, 0, 0},    // 1 N/m = 1/1000 kN/m
      {"kind = \"spring\"\nk = \"5 kN/mm\"", 5000, 0, 0},    // 1 kN/mm = 1000 kN/m
      {"kind = \"spring\"\nk = 5000\nk_rotation = \"2e7 Nm/rad\"", 5000, 2e4, 0},
      {"kind = \"pin\"\nk_rotation = \"20 kNm/mrad\"", 0, 2e4, 0},  // 1 /mrad = 1000 /rad
      {"kind = \"roller\"\nk_rotation = 20000", 0, 2e4, 0},
      {"kind = \"roller\"\nsettlement = \"10 mm\"", 0, 0, 0.01},
      {"kind = \"fixed\"\nsettlement = \"1 cm\"", 0, 0, 0.01},
      {"kind = \"pin\"\nsettlement = 0.01", 0, 0, 0.01},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.support);
    const beam_file_result result = read_beam_file(
        head + "[[support]]\nx = 6\n" + r.support + "\n[[hinge]]\nx = \"300 cm\"\n", "beam.toml");
    ASSERT_TRUE(result.parsed) << (result.errors.empty() ? "" : result.errors[0]);
    const support& s = result.parsed->supports.at(1);
    EXPECT_EQ(s.k, r.k);
    EXPECT_EQ(s.k_rotation.value_or(0), r.k_rotation);
    EXPECT_EQ(s.settlement, r.settlement);
    ASSERT_EQ(result.parsed->hinges.size(), 1U);
    EXPECT_EQ(result.parsed->hinges[0].x, 3);
  }
}

TEST(BeamFile, RefusesASupportKeyItsKindDoesNotTakeAtItsLine) {
  struct row {
    const char* why;
    std::string support;
    std::string message;
  };
  const std::vector<row> rows{
      {"a spring needs its stiffness", "kind = \"spring\"",
       "beam.toml:7: missing key k in a spring [[support]] (kN/m)"},
      {"a stiffness of zero holds nothing", "kind = \"spring\"\nk = \"0 kN/m\"",
       "beam.toml:10: k must be positive"},
      {"a negative rotational stiffness", "kind = \"pin\"\nk_rotation = -5",
       "beam.toml:10: k_rotation must be positive"},
      {"k on a pin", "kind = \"pin\"\nk = 5000",
       "beam.toml:10: a pin [[support]] takes no k; k is for kind \"spring\""},
      {"a rotational spring on a fixed support", "kind = \"fixed\"\nk_rotation = 5000",
       "beam.toml:10: a fixed [[support]] takes no k_rotation; k_rotation is for kind \"pin\", "
       "\"roller\" or \"spring\""},
      {"a settlement on a spring", "kind = \"spring\"\nk = 5\nsettlement = \"1 mm\"",
       "beam.toml:11: a spring [[support]] takes no settlement; settlement is for kind \"pin\", "
       "\"roller\" or \"fixed\""},
      {"a stiffness in a unit of length", "kind = \"spring\"\nk = \"5 mm\"",
       "beam.toml:10: k = \"5 mm\": \"mm\" is not a unit it takes; k takes kN/m, N/mm, kN/cm, "
       "N/m or kN/mm"},
      {"a hinge takes only its place", "kind = \"pin\"\n[[hinge]]\nx = 3\nkind = \"pin\"",
       "beam.toml:12: unknown key \"kind\" in a [[hinge]]; expected x"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_file_result result =
        read_beam_file(head + "[[support]]\nx = 6\n" + r.support + "\n", "beam.toml");
    EXPECT_FALSE(result.parsed);
    EXPECT_EQ(result.errors, std::vector<std::string>{r.message});
  }
}

// A segment's stretch and its own E and I in their units; what it leaves out
// stays the beam's.
TEST(BeamFile, ReadsSegmentsInTheirUnits) {
  const beam_file_result result =
      read_beam_file(head + "[[segment]]\nfrom = 0\nto = \"250 cm\"\nI = \"16000 cm4\"\n" +
                         "[[segment]]\nfrom = 4\nto = 6\nE = \"70000 MPa\"\nI = 2e-5\n",
                     "beam.toml");
  ASSERT_TRUE(result.parsed) << (result.errors.empty() ? "" : result.errors[0]);
  const std::vector<stiffness_segment>& g = result.parsed->segments;
  ASSERT_EQ(g.size(), 2U);
  EXPECT_EQ(g[0].from, 0);
  EXPECT_EQ(g[0].to, 2.5);
  EXPECT_FALSE(g[0].e);
  EXPECT_DOUBLE_EQ(g[0].i.value_or(0), 1.6e-4);
  EXPECT_EQ(g[1].from, 4);
  EXPECT_DOUBLE_EQ(g[1].e.value_or(0), 70);
  EXPECT_EQ(g[1].i.value_or(0), 2e-5);
}

// Each fault of a segment at the line of the key it lies in, or of the
// table when a key is missing.
TEST(BeamFile, RefusesAFaultySegmentAtItsLine) {
  struct row {
    const char* why;
    std::string segments;
    std::vector<std::string> messages;
  };
  const std::vector<row> rows{
      {"neither E nor I",
       "[[segment]]\nfrom = 1\nto = 2\n",
       {"beam.toml:7: a [[segment]]: it gives neither E nor I; a segment gives one of them or "
        "both"}},
      {"a segment that runs backwards",
       "[[segment]]\nfrom = 3\nto = 2\nI = 1e-4\n",
       {"beam.toml:9: to = 2 is not past from = 3"}},
      {"a segment of no length",
       "[[segment]]\nfrom = 2\nto = 2\nI = 1e-4\n",
       {"beam.toml:9: to = 2 is not past from = 2"}},
      {"past the beam's end",
       "[[segment]]\nfrom = 4\nto = 7\nI = 1e-4\n",
       {"beam.toml:9: to = 7 lies outside the beam [0, 6]"}},
      {"before its start",
       "[[segment]]\nfrom = -1\nto = 2\nE = 70\n",
       {"beam.toml:8: from = -1 lies outside the beam [0, 6]"}},
      {"a zero I", "[[segment]]\nfrom = 1\nto = 2\nI = 0\n", {"beam.toml:10: I must be positive"}},
      {"a negative E",
       "[[segment]]\nfrom = 1\nto = 2\nE = \"-70 GPa\"\n",
       {"beam.toml:10: E must be positive"}},
      {"an infinite I",
       "[[segment]]\nfrom = 1\nto = 2\nI = inf\n",
       {"beam.toml:10: I = inf is not a finite number; I takes a number in m^4 or a string such "
        "as \"12 m⁴\" with m⁴, cm⁴ or mm⁴ (⁴ also written 4 or ^4)"}},
      {"an unknown key",
       "[[segment]]\nfrom = 1\nto = 2\nI = 1e-4\nA = 5\n",
       {"beam.toml:11: unknown key \"A\" in a [[segment]]; expected from, to, E, I"}},
      {"two segments overlapping",
       "[[segment]]\nfrom = 0\nto = 3\nI = 1e-4\n[[segment]]\nfrom = 2\nto = 5\nE = 70\n",
       {"beam.toml:12: segments 1 and 2 overlap on [2, 3]: each stretch of the beam has one E "
        "and one I"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_file_result result = read_beam_file(head + r.segments, "beam.toml");
    EXPECT_FALSE(result.parsed);
    EXPECT_EQ(result.errors, r.messages);
  }
}

// Dots are counted outside strings and comments only, where a key can be:
// a comment or a string of any kind full of them is no deeper, however its
// quotes and escapes fall.
TEST(BeamFile, TakesDotsInStringsAndCommentsAsNoDepth) {
  const std::string dots(200, '.');
  const beam_file_result basic =
      read_beam_file("# " + dots + "\ntitle = \"\"\"" + dots + "\n\"\"" + dots + "\\\"\"\"\"\" # " +
                         dots + "\n" + "x_b = \"" + dots + "\\\"\"\n" + head,
                     "beam.toml");
  ASSERT_EQ(basic.errors.size(), 1U);
  EXPECT_TRUE(basic.errors[0].starts_with("beam.toml:4: x_b = \"" + dots)) << basic.errors[0];
  const beam_file_result literal = read_beam_file(
      "title = '''" + dots + "\n" + dots + "'''' # " + dots + "\n" + head, "beam.toml");
  ASSERT_TRUE(literal.parsed) << (literal.errors.empty() ? "" : literal.errors[0]);
  EXPECT_EQ(literal.parsed->title, dots + "\n" + dots + "'");
}

}  // namespace
}  // namespace kiris::diagram
