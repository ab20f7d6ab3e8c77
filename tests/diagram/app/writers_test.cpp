// The csv, json and text documents and the driver over cases given in
// memory: the shape of each format, which side of a jump a row holds, the
// keys of an object, the lines of the text, and which cases are drawn,
// skipped or reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "app/write_cases.h"
#include "support/random_beams.h"
#include "support/text_lines.h"
#include "writers/csv/csv_writer.h"
#include "writers/json/json_writer.h"
#include "writers/worked/text_layout.h"
#include "writers/worked/text_writer.h"

namespace kiris::diagram {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Hands in-memory cases to the driver in order. Once they are spent, it can report one bad-input
// message before ending, which lets a test act like a file that breaks after some good cases.
class listed_cases final : public case_source {
 public:
  explicit listed_cases(std::vector<load_case> cases, std::string bad_end = "")
      : cases_(std::move(cases)), bad_end_(std::move(bad_end)) {}
  // Fills `into` through beam_of from the next load_case. After the last one, it returns bad_end_
  // once if it was given, and ended from then on.
  next_case read_case(beam& into) override {
    if (next_ < cases_.size()) {
      into = beam_of(cases_[next_++]);
      return {case_outcome::read, {}};
    }
    if (!bad_end_.empty()) {
      // Emptying bad_end_ here makes the bad outcome come once; any call after it ends the source.
      return {case_outcome::bad, std::exchange(bad_end_, {}), false};
    }
    return {case_outcome::ended, {}, false};
  }
  const std::string& name() const override { return name_; }
  std::optional<std::string> read_failure() const override { return std::nullopt; }

 private:
  std::vector<load_case> cases_;
  std::string bad_end_;
  std::size_t next_ = 0;
  // Every message the driver writes in these tests starts with this name.
  std::string name_ = "beam.txt";
};

// A temporary file as a stream, read back whole.
class captured {
 public:
  // The file is closed in the destructor. run declares both captures before the writer, so they
  // are destroyed after everything that writes to them.
  captured() : file_(std::tmpfile()) {}
  ~captured() { std::fclose(file_); }
  std::FILE* get() { return file_; }
  // fflush pushes out what the stream still buffers and rewind returns to the start. Each call
  // therefore reads everything written so far, in 4096-byte pieces until fread gives none.
  std::string text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string all;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
      all.append(buffer, got);
    }
    return all;
  }

 private:
  std::FILE* file_;
};

// A 4 m beam with a 10 kN P at mid-span. Mo and w get positions but no sizes, so they keep
// load_case's defaults. For this beam the json test expects reactions of 5 kN each and a largest
// moment of 5 · 2 = 10 kNm at x = 2.
load_case example() {
  load_case b;
  b.k_b = 4;
  b.t_y = 10;
  b.x_p = 2;
  b.x_mo = 1;
  b.x_w1 = 0.5;
  b.x_wm = 1;
  b.e = 20;
  b.i = 0.001;
  b.x_b = 2;
  return b;
}

struct run_result {
  int status;
  std::string document;
  std::string errors;
};

// Builds a Writer over a captured document, passing `extra` on as its constructor's arguments
// after the output: a row count, csv marks or nothing. It drives write_cases with only_case 0 for
// all cases or a number counted from 1.
template <typename Writer, typename... Extra>
run_result run(std::vector<load_case> cases, int only_case, std::string bad_end, Extra... extra) {
  captured document;
  captured errors;
  text_output out(document.get());
  Writer writer(out, extra...);
  listed_cases source(std::move(cases), std::move(bad_end));
  const int status = write_cases(source, writer, only_case, errors.get()).status;
  // Finishing before document.text() puts the document's closing text in the file before it is
  // read back.
  EXPECT_TRUE(writer.finish());
  return {status, document.text(), errors.text()};
}

using testing::lines_of;

// Reads the whole text with from_chars. If anything is left unread, it records a failure, but it
// still returns what was read.
double number_of(const std::string& text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ptr, text.data() + text.size()) << "not a whole number: " << text;
  return value;
}

TEST(CsvDocument, HasTheHeaderAndTheAskedRowsPerCaseFromSupportToSupport) {
  load_case second = example();
  second.k_b = 3;
  second.x_p = 1;
  // The 5 reaches csv_writer's constructor through run's extra arguments as the rows per case.
  const run_result r = run<csv_writer>({example(), second}, 0, "", 5);
  ASSERT_EQ(r.status, status_all_written) << r.errors;
  const auto lines = lines_of(r.document);
  // One header line, then five rows for each of the two cases.
  ASSERT_EQ(lines.size(), 1U + 2 * 5);
  EXPECT_EQ(lines[0], "case,x_m,shear_kN,moment_kNm,slope_mrad,deflection_mm");
  // Rows run from support to support in span / 4 steps: 4 / 4 = 1 m for case 1 and 3 / 4 = 0.75 m
  // for case 2.
  const std::vector<std::string> xs{"0", "1", "2", "3", "4", "0", "0.75", "1.5", "2.25", "3"};
  for (std::size_t k = 1; k < lines.size(); ++k) {
    SCOPED_TRACE(lines[k]);
    std::vector<std::string> fields;
    std::istringstream row(lines[k]);
    for (std::string field; std::getline(row, field, ',');) {
      fields.push_back(field);
    }
    ASSERT_EQ(fields.size(), 6U);
    // Rows 1 to 5 belong to case 1 and rows 6 to 10 to case 2.
    EXPECT_EQ(fields[0], k <= 5 ? "1" : "2");
    EXPECT_EQ(fields[1], xs[k - 1]);
    // Every field, the case number and x included, must read back whole as a number.
    for (const auto& field : fields) {
      number_of(field);
    }
  }
  // At P (x = 2 of case 1) the row holds the shear right of the load; the
  // right support's row holds the value inside the span; the deflection is
  // zero on both supports.
  EXPECT_EQ(lines[3].substr(0, 9), "1,2,-5,10");
  // At x = 4 the shear stays at -5, the value just left of the roller, rather than the zero past
  // its reaction.
  EXPECT_EQ(lines[5].substr(0, 7), "1,4,-5,");
  EXPECT_TRUE(lines[1].ends_with(",0")) << lines[1];
  EXPECT_TRUE(lines[5].ends_with(",0")) << lines[5];
}

// Splits a line at each separator. An empty field after the last separator yields nothing.
std::vector<std::string> fields_of(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::istringstream row(line);
  for (std::string field; std::getline(row, field, separator);) {
    fields.push_back(field);
  }
  return fields;
}

// A spreadsheet set to Turkish reads ';' between fields and a decimal
// comma: field for field, the same numbers as the plain document.
TEST(CsvDocument, InTheTurkishStyleHoldsThePlainNumbersWithADecimalComma) {
  load_case beam = example();
  beam.w = 3;
  beam.i = 7e-5;
  const run_result plain = run<csv_writer>({beam}, 0, "", 7);
  // csv_marks sets ';' between fields and ',' as the decimal mark. The row count matches the plain
  // run, so their lines pair up one for one.
  const run_result turkish = run<csv_writer>({beam}, 0, "", 7, csv_marks{';', ','});
  const auto plain_lines = lines_of(plain.document);
  const auto turkish_lines = lines_of(turkish.document);
  ASSERT_EQ(turkish_lines.size(), plain_lines.size());
  EXPECT_EQ(turkish_lines[0], "case;x_m;shear_kN;moment_kNm;slope_mrad;deflection_mm");
  // Counts fields that show a decimal comma, so the test fails if no field had a decimal to show
  // the mark on.
  int decimal_commas = 0;
  for (std::size_t k = 1; k < plain_lines.size(); ++k) {
    SCOPED_TRACE(turkish_lines[k]);
    const auto plain_fields = fields_of(plain_lines[k], ',');
    const auto turkish_fields = fields_of(turkish_lines[k], ';');
    ASSERT_EQ(turkish_fields.size(), 6U);
    for (std::size_t f = 0; f < turkish_fields.size(); ++f) {
      std::string field = turkish_fields[f];
      // No point may remain. Turning each comma back into a point must give the plain field
      // exactly, so only the mark differs, never the digits.
      EXPECT_EQ(field.find('.'), std::string::npos);
      decimal_commas += field.find(',') != std::string::npos ? 1 : 0;
      std::replace(field.begin(), field.end(), ',', '.');
      EXPECT_EQ(field, plain_fields[f]);
    }
  }
  EXPECT_GT(decimal_commas, 0) << "no number with decimals was written";
}

// The text with every number outside a string replaced by N; a number that
// does not read back whole stays as it is, and so fails the comparison.
std::string skeleton_of(const std::string& text) {
  std::string skeleton;
  bool in_string = false;
  for (std::size_t k = 0; k < text.size();) {
    const char c = text[k];
    // A number may start only at a minus sign or a digit outside quotes. Its token runs over
    // digits, points, e, + and -, and it becomes N only if from_chars reads all of it.
    const bool starts_number = c == '-' || (c >= '0' && c <= '9');
    if (!in_string && starts_number) {
      // At the end of the text, find_first_not_of gives npos. substr then takes the rest, and k =
      // npos ends the loop.
      const std::size_t end = text.find_first_not_of("0123456789.e+-", k);
      const std::string token = text.substr(k, end - k);
      double value = 0;
      const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
      skeleton += result.ptr == token.data() + token.size() ? "N" : token;
      k = end;
      continue;
    }
    // Each quote flips in_string, so a digit inside a key such as "r1_kN" stays as written.
    in_string = c == '"' ? !in_string : in_string;
    skeleton += c;
    ++k;
  }
  return skeleton;
}

// The second case's x_b of 7 lies outside the 4 m span, so only the first object carries x_b and
// the deflection there. Objects stand one per line between the brackets.
TEST(JsonDocument, HoldsOneObjectPerDrawnCaseWithExactlyTheDocumentedKeys) {
  load_case outside = example();
  outside.x_b = 7;
  const run_result r = run<json_writer>({example(), outside}, 0, "");
  ASSERT_EQ(r.status, status_all_written) << r.errors;
  const auto lines = lines_of(r.document);
  ASSERT_EQ(lines.size(), 4U) << r.document;
  EXPECT_EQ(lines[0], "[");
  EXPECT_EQ(lines[3], "]");
  const std::string head =
      R"({"case": N, "r1_kN": N, "r2_kN": N, )"
      R"("reactions": [{"x": N, "kind": "pin", "force_kN": N}, {"x": N, "kind": "roller", "force_kN": N}], )"
      R"("slope_left_mrad": N, "slope_right_mrad": N, )";
  const std::string tail =
      R"("max_deflection": {"x": N, "mm": N}, "max_moment": {"x": N, "kNm": N}, )"
      R"("min_moment": {"x": N, "kNm": N}, "max_shear": {"x": N, "kN": N}})";
  // The first object takes the x_b pair between the slopes and the maximum deflection, and ends in
  // a separating comma; the last object has none.
  EXPECT_EQ(skeleton_of(lines[1]), head + R"("x_b": N, "deflection_at_x_b_mm": N, )" + tail + ",");
  EXPECT_EQ(skeleton_of(lines[2]), head + tail);
  // Worked for example(): 10 kN at mid-span of 4 m gives 5 and 5 kN. The largest moment is 5 · 2 =
  // 10 kNm under P, the least is 0 at the left support, and the largest shear is 5 kN at x = 0.
  EXPECT_NE(lines[1].find(R"("case": 1, "r1_kN": 5, "r2_kN": 5, )"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("max_moment": {"x": 2, "kNm": 10}, "min_moment": {"x": 0, "kNm": 0}, )"
                          R"("max_shear": {"x": 0, "kN": 5}})"),
            std::string::npos)
      << lines[1];
}

// With no case, the document is the empty array on one line, and the status still says all were
// written.
TEST(JsonDocument, WithNoCaseIsAnEmptyArray) {
  const run_result r = run<json_writer>({}, 0, "");
  EXPECT_EQ(r.document, "[]\n");
  EXPECT_EQ(r.status, status_all_written);
}

TEST(WriteCases, SkipsACaseThatIsNoBeamNamingItsAnswersAndDrawsTheOthers) {
  struct row {
    const char* why;
    void (*spoil)(load_case&);
    std::vector<std::string> messages;
  };
  // The middle of three cases is spoilt row by row. Only it is skipped, with one message per bad
  // answer naming case 2; cases 1 and 3 are drawn, and the status is status_case_skipped.
  const std::vector<row> rows{
      {"span zero",
       [](load_case& b) { b.k_b = 0; },
       {"beam.txt: case 2, answer 1 (span, m): 0 is not a positive finite number; case skipped"}},
      {"span infinite and E negative",
       [](load_case& b) {
         // Two faults give two messages in answer order, 1 then 9, for the one case.
         b.k_b = infinity;
         b.e = -1;
       },
       {"beam.txt: case 2, answer 1 (span, m): inf is not a positive finite number; case skipped",
        "beam.txt: case 2, answer 9 (E, GPa): -1 is not a positive finite number; case skipped"}},
      {"I not a number",
       [](load_case& b) { b.i = not_a_number; },
       {"beam.txt: case 2, answer 10 (I, m^4): nan is not a positive finite number; case "
        "skipped"}},
      {"P not finite",
       [](load_case& b) { b.t_y = -infinity; },
       {"beam.txt: case 2, answer 2 (P, kN): -inf is not a finite load; case skipped"}},
      {"P beyond the right support",
       [](load_case& b) { b.x_p = 4.5; },
       {"beam.txt: case 2, answer 3 (position of P, m): 4.5 lies outside the span [0, 4]; case "
        "skipped"}},
      {"Mo left of the left support",
       [](load_case& b) {
         b.mo = 3;
         b.x_mo = -0.25;
       },
       {"beam.txt: case 2, answer 5 (position of Mo, m): -0.25 lies outside the span [0, 4]; "
        "case skipped"}},
      {"w ending past the span",
       [](load_case& b) {
         b.w = 2;
         // A start of 3 with a length of 1.5 ends at 4.5, beyond the 4 m span. Answer 8, the
         // length, takes the blame, since the start is inside.
         b.x_w1 = 3;
         b.x_wm = 1.5;
       },
       {"beam.txt: case 2, answer 8 (length of w, m): the load ends at 4.5, past the span [0, 4]; "
        "case skipped"}},
      {"w of negative length",
       [](load_case& b) {
         b.w = 2;
         b.x_wm = -1;
       },
       {"beam.txt: case 2, answer 8 (length of w, m): -1 is a negative length; case skipped"}},
      {"w starting before the span",
       [](load_case& b) {
         b.w = 2;
         b.x_w1 = -1;
       },
       {"beam.txt: case 2, answer 7 (start of w, m): -1 lies outside the span [0, 4]; case "
        "skipped"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    load_case spoilt = example();
    r.spoil(spoilt);
    const run_result result = run<json_writer>({example(), spoilt, example()}, 0, "");
    EXPECT_EQ(result.status, status_case_skipped);
    EXPECT_EQ(lines_of(result.errors), r.messages);
    const auto lines = lines_of(result.document);
    // The lines are the brackets and the objects of cases 1 and 3. The skipped case's number is
    // not reused.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_TRUE(lines[1].starts_with(R"({"case": 1,)"));
    EXPECT_TRUE(lines[2].starts_with(R"({"case": 3,)"));
  }
}

// Zero loads are no fault at any position, NaN included. An x_b of -3 outside the span only drops
// x_b from the object.
TEST(WriteCases, TakesZeroLoadsAtAnyPositionAndXbOutsideTheSpan) {
  load_case b = example();
  b.mo = 0;
  b.x_mo = -100;
  b.w = 0;
  b.x_w1 = not_a_number;
  b.x_b = -3;
  const run_result r = run<json_writer>({b}, 0, "");
  EXPECT_EQ(r.status, status_all_written) << r.errors;
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(r.document.find("x_b"), std::string::npos);
}

TEST(WriteCases, DrawsTheAskedCaseAloneAndSaysWhenThereIsNone) {
  load_case second = example();
  second.k_b = 5;
  second.x_p = 1;
  const run_result only = run<json_writer>({example(), second, example()}, 2, "");
  EXPECT_EQ(only.status, status_all_written);
  const auto lines = lines_of(only.document);
  ASSERT_EQ(lines.size(), 3U);
  // A 10 kN P at 1 m on 5 m gives 10 · 4 / 5 = 8 at the left and 10 · 1 / 5 = 2 at the right.
  EXPECT_TRUE(lines[1].starts_with(R"({"case": 2, "r1_kN": 8, "r2_kN": 2,)")) << lines[1];

  // Case 3 of two: nothing is drawn, the count the input holds is named, and the array stays
  // empty.
  const run_result none = run<json_writer>({example(), second}, 3, "");
  EXPECT_EQ(none.status, status_case_skipped);
  EXPECT_EQ(none.errors, "beam.txt: there is no case 3, the input holds 2\n");
  EXPECT_EQ(none.document, "[]\n");
}

TEST(WriteCases, StopsAtBadInputKeepingTheCasesBeforeIt) {
  const std::string message =
      R"(beam.txt: case 2, answer 5 (position of Mo, m): not a number: "1x")";
  // The bad answer after case 1 is passed on as given, plus a newline, and case 1 stays in the
  // document.
  const run_result r = run<json_writer>({example()}, 0, message);
  EXPECT_EQ(r.status, status_case_skipped);
  EXPECT_EQ(r.errors, message + "\n");
  EXPECT_EQ(lines_of(r.document).size(), 3U);
}

}  // namespace
}  // namespace kiris::diagram

namespace kiris::diagram {
namespace {

// 1.1 + 2.2 in single precision passes 3.3 by a step of its last bit: the
// user meant the load to reach the support, and it is drawn so.
TEST(WriteCases, TakesAwLoadThatReachesTheSupportUpToSinglePrecision) {
  load_case b = example();
  b.k_b = static_cast<double>(3.3F);
  b.x_p = 1;
  b.w = 2;
  b.x_w1 = static_cast<double>(1.1F);
  b.x_wm = static_cast<double>(2.2F);
  // The rounded start plus length lies above the rounded span, so the case is taken only by the
  // tolerance.
  ASSERT_GT(b.x_w1 + b.x_wm, b.k_b);
  EXPECT_TRUE(check_load_case(b).empty());
  EXPECT_EQ(w_end(b), b.k_b);
  // At 2.3F the end lies about 0.1 past the span, far beyond any single-precision step, so exactly
  // one fault is reported.
  b.x_wm = static_cast<double>(2.3F);
  ASSERT_EQ(check_load_case(b).size(), 1U);
  EXPECT_EQ(check_load_case(b)[0].message,
            "the load ends at 3.399999976158142, past the span [0, 3.3]");
}

// A span of 4 m has single-precision steps of 2^-21 m: w ending two steps
// past it reaches the roller, three steps past it overhangs the beam.
TEST(WriteCases, TakesAwLoadToReachTheSupportWithinTwoSinglePrecisionSteps) {
  struct row {
    const char* why;
    double steps;
    bool reaches;
  };
  // Floats in [4, 8) have exponent 2 and 23 fraction bits: a spacing of 2^(2 - 23) = 2^-21.
  const double step = 0x1p-21;
  for (const row& r : {row{"one step past: 4 + 2^-21", 1, true},
                       row{"two steps past: 4 + 2^-20, 4 (1 + 2^-22)", 2, true},
                       row{"three steps past: 4 + 3 2^-21", 3, false}}) {
    SCOPED_TRACE(r.why);
    load_case b = example();
    b.k_b = 4;
    b.x_p = 1;
    b.w = 2;
    b.x_w1 = 1;
    // The load ends at 1 + 3 + steps · 2^-21. w_end and check_load_case must agree: both take one
    // and two steps and refuse three.
    b.x_wm = 3 + r.steps * step;
    EXPECT_EQ(w_end(b) == b.k_b, r.reaches);
    EXPECT_EQ(check_load_case(b).empty(), r.reaches);
  }
}

}  // namespace
}  // namespace kiris::diagram

namespace kiris::diagram {
namespace {

// What a reader takes for a number going on: a digit, its point, the
// power of ten's dot and superscripts.
bool number_character_at(std::string_view text, std::size_t at) {
  // Each sign is compared as its whole UTF-8 byte sequence at byte offset `at`, so "·" and the
  // superscripts match only where all of their bytes stand.
  for (std::string_view c : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "·",
                             "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "⁻"}) {
    if (at + c.size() <= text.size() && text.substr(at, c.size()) == c) {
      return true;
    }
  }
  return false;
}

// The columns a terminal gives a line of these documents, counted apart
// from the program's own count, by each character's first byte: what
// starts U+3000 to U+DFFF (CJK, kana, Hangul), U+FF00 to U+FF7F (full-width
// letters) or a plane past the first (emoji) takes two, a combining mark
// (U+0300 to U+036F) none. The program's own signs lie outside all three.
std::size_t terminal_columns(std::string_view line) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const auto byte = static_cast<unsigned char>(line[k]);
    // Continuation bytes, 10xxxxxx, are skipped, so each character is counted once, at its lead
    // byte.
    if ((byte & 0xC0) == 0x80) {
      continue;
    }
    const std::string_view rest = line.substr(k);
    // For example, "梁" starts with byte 0xE6, within 0xE3 to 0xED, and takes two columns. "😀"
    // starts with 0xF0, and "Ａ" starts with 0xEF 0xBC.
    const bool wide = (byte >= 0xE3 && byte <= 0xED) || byte == 0xF0 ||
                      rest.starts_with("\xEF\xBC") || rest.starts_with("\xEF\xBD");
    // U+0301 is 0xCC 0x81. A lead 0xCD counts as combining only up to U+036F, that is 0xCD 0xAF,
    // so it must compare below 0xCD 0xB0.
    const bool combining = byte == 0xCC || (byte == 0xCD && rest < "\xCD\xB0");
    count += combining ? 0 : wide ? 2 : 1;
  }
  return count;
}

bool ends_in_number(std::string_view line) {
  std::size_t last = line.size();
  // Steps back over continuation bytes to the lead byte of the last character, which
  // number_character_at then reads as a whole. An empty line gives false.
  while (last > 0 && (static_cast<unsigned char>(line[--last]) & 0xC0) == 0x80) {
  }
  return !line.empty() && number_character_at(line, last);
}

// The text format of many random beams, with titles of wide characters, as
// a terminal shows it: no line passes 80 columns, and none ends inside a
// number that the next goes on with.
TEST(TextDocument, KeepsEveryNumberOnOneLineWithinEightyColumnsOnRandomBeams) {
  // The parts mix two-column characters, a precomposed é and an e with a combining accent, spaces
  // and Turkish letters, so wrapping is tested against columns rather than bytes.
  const std::vector<std::string_view> title_parts{"梁", "の計算",  "😀", "보",     "ＡＢ",
                                                  "é",  "e\u0301", " ", "kiriş ", "x"};
  for (const language lang : {language::english, language::turkish}) {
    captured document;
    text_output out(document.get());
    text_writer writer(out, lang);
    // A fixed seed gives the same beams on every run, so any failure repeats.
    std::mt19937 random(1616);
    for (int drawn = 0; drawn < 200;) {
      beam b = random_beam(random, true);
      // Each title gets 0 to 29 parts chosen at random.
      for (std::size_t k = random() % 30; k > 0; --k) {
        b.title += title_parts[random() % title_parts.size()];
      }
      if (!check_beam(b).empty()) {
        continue;
      }
      const solve_outcome solved = solve_beam(b);
      if (!solved.solution) {
        continue;
      }
      const beam_summary summary = summarize(*solved.solution, b.x_b);
      // drawn grows only for a beam that passes check_beam and solves, so the 200 cases are
      // numbered 1 to 200 with no gaps.
      writer.write_case({++drawn, b, *solved.solution, summary});
    }
    ASSERT_TRUE(writer.finish());
    const std::vector<std::string> lines = lines_of(document.text());
    std::vector<std::string> cut;
    std::vector<std::string> wide;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (terminal_columns(lines[k]) > 80) {
        wide.push_back(lines[k]);
      }
      // A cut is a line ending in a number sign whose next line, after its leading spaces, starts
      // with one. This catches a number split by a wrap even when the next line is indented.
      if (k + 1 < lines.size() && ends_in_number(lines[k])) {
        const std::size_t start = lines[k + 1].find_first_not_of(' ');
        if (start != std::string::npos && number_character_at(lines[k + 1], start)) {
          cut.push_back(lines[k] + " / " + lines[k + 1]);
        }
      }
    }
    // On failure, the first offending line, or pair of lines, is shown.
    EXPECT_EQ(cut.size(), 0U) << (cut.empty() ? "" : cut.front());
    EXPECT_EQ(wide.size(), 0U) << (wide.empty() ? "" : wide.front());
  }
}

}  // namespace
}  // namespace kiris::diagram
