// The built kiris-diagram end to end: beside the built kiris on the same
// answers, on bad input and bad command lines, writing -o whole or not at
// all, and drawing well-formed SVG in both languages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "support/text_lines.h"

namespace kiris::testing {
namespace {

namespace fs = std::filesystem;

// The three things one run leaves: all the child wrote to standard output and to standard error,
// read back from their files, and its end as child_process::wait_for_end words it, which the tests
// compare with strings such as "exit status 0" or a "killed by signal N " prefix.
struct finished {
  std::string out;
  std::string err;
  std::string ending;
};

// Reads the file whole and in binary, so CR bytes and bytes that are no UTF-8 come back exactly as
// the program wrote them.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Writes the text as given, in binary, so LF stays LF and the CR LF rows below reach the program
// unchanged; an existing file of that name is truncated first.
void write_file(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

// Each test gets a folder of its own, named suite.test under KIRIS_DIAGRAM_WORK_DIR; answers,
// outputs and every place handed to -o are resolved against it by path().
class DiagramProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(KIRIS_DIAGRAM_WORK_DIR) /
              (std::string(test->test_suite_name()) + "." + test->name());
    // A folder left by an earlier run of the same test is wiped first, so leftovers() and the
    // fs::exists checks see only what this run made.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  // path("stdout") and path("stderr") are where run_from puts the child's outputs, so a test must
  // not give its own files those names.
  fs::path path(std::string_view name) const { return folder_ / name; }
  const fs::path& folder() const { return folder_; }

  // Runs a program in the test's folder with standard input from `input`
  // (nothing when empty) and both outputs into files.
  finished run(const std::string& program, const std::vector<std::string>& arguments,
               const fs::path& input = {}) {
    // With no input named the child reads /dev/null and meets the end of input at once, instead of
    // waiting on the test process's own standard input.
    const auto in = open_file(input.empty() ? "/dev/null" : input.string(), O_RDONLY);
    return run_from(program, arguments, in.get());
  }

  // The same with standard input a descriptor, or child_process::closed.
  finished run_from(const std::string& program, const std::vector<std::string>& arguments,
                    int input) {
    // Both outputs go to files truncated on each run, so a child that writes more than a pipe
    // holds never blocks on the test; they are read only after it ends.
    const auto out = open_file(path("stdout").string(), O_WRONLY | O_CREAT | O_TRUNC);
    const auto err = open_file(path("stderr").string(), O_WRONLY | O_CREAT | O_TRUNC);
    std::string ending;
    {
      // The child lives only inside this block and is given 120 seconds, so it has ended before
      // its output files are read back.
      child_process child(program, arguments, {input, out.get(), err.get()});
      ending = child.wait_for_end(test_clock::now() + std::chrono::seconds(120));
    }
    return {read_file(path("stdout")), read_file(path("stderr")), ending};
  }

  finished diagram(const std::vector<std::string>& arguments, const fs::path& input = {}) {
    // KIRIS_DIAGRAM_BINARY is the kiris-diagram built beside these tests, given by the build.
    return run(KIRIS_DIAGRAM_BINARY, arguments, input);
  }

  // The answers in a file of their own.
  fs::path answers(std::string_view text, std::string_view name = "answers.txt") {
    // Writes the answers into the test's folder under `name`, replacing a file of that name, and
    // returns the full path for use as an argument or as standard input.
    write_file(path(name), text);
    return path(name);
  }

 private:
  fs::path folder_;
};

// One whole case, twelve lines: eleven answers and a pause value. By the messages below answer 1
// is the span (4), answer 2 P (10), answer 3 its position (2), answer 9 E and answer 11 x_b; P =
// 10 at the middle of a 4 m span gives 5 kN at each end.
const std::string example = "4\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n0\n";

// Overlapping matches count too, as each search restarts one byte past the last match: "aa" in
// "aaa" counts 2. Tests count a key such as "\"case\"" to count the cases drawn.
std::size_t count_of(const std::string& text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// Reads the number after the first `"key": ` in an object given as text; only the first match
// counts, so callers pass a substring starting at the wanted member when a key repeats.
double json_number(const std::string& object, const std::string& key) {
  const std::string name = "\"" + key + "\": ";
  const std::size_t at = object.find(name);
  // A missing key records a failure and returns NaN, so every comparison made on the result fails
  // as well instead of passing on a stray zero.
  double value = std::numeric_limits<double>::quiet_NaN();
  if (at == std::string::npos) {
    ADD_FAILURE() << key << " is missing in " << object;
    return value;
  }
  const char* const first = object.data() + at + name.size();
  // from_chars stops at the first byte that cannot continue a number, so the ", " or "}" after the
  // value ends it; if nothing was read, result.ptr stays at first and the check below fails.
  const auto result = std::from_chars(first, object.data() + object.size(), value);
  EXPECT_NE(result.ptr, first) << key << " holds no number in " << object;
  return value;
}

// kiris's report lines: "  R1 =   5.00", the value after the "=".
std::vector<double> report_values(const std::string& report, std::string_view label) {
  std::vector<double> values;
  for (const std::string& line : lines_of(report)) {
    // Only what comes before a CR counts, so a report with CR LF line ends parses like one with LF
    // ends.
    const std::string text = line.substr(0, line.find('\r'));
    const auto at = text.find(label);
    // A label counts only as the first non-blank text of its line, so the same letters further
    // along a line, such as "y = " inside another label, are not taken.
    if (at != std::string::npos && text.find_first_not_of(' ') == at) {
      // stod skips the blanks after the "=": the line "  R1 =   5.00" with label "R1 = " gives 5.
      values.push_back(std::stod(text.substr(at + label.size())));
    }
  }
  return values;
}

// Fixed notation with exactly `decimals` digits after the point and never an exponent:
// decimal(4.5, 2) is "4.50"; 64 bytes hold every value the test below passes.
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
  // A fixed seed makes the beams the same on every run, so any failing case can be run again as it
  // was.
  std::mt19937_64 random(0x6b697269);
  std::uniform_real_distribution<double> unit(0, 1);
  std::string text;
  constexpr int cases = 300;
  for (int k = 0; k < cases; ++k) {
    // Spans run from 1 to 8 m in whole hundredths: round(700·u)/100 lies in [0, 7], so u = 0.5
    // gives a span of 4.5.
    const double span = 1 + std::round(700 * unit(random)) / 100;
    // A position from 0 to the span itself in whole hundredths: span 4.5 and u = 0.25 give
    // round(112.5)/100 = 1.13, as round takes halves away from zero.
    auto on_span = [&] { return std::round(span * 100 * unit(random)) / 100; };
    const double start = on_span();
    // Some loads end exactly at the right support.
    const double length =
        k % 7 == 0 ? span - start : std::round((span - start) * 100 * unit(random)) / 100;
    // The twelve answers in kiris's order: span, P from -20 to 20, its position, Mo from -20 to
    // 20, its position, a sixth value from -10 to 10, the start and length above, E a whole number
    // from 100 to 210, a tenth value from 0.0002 to 0.0010, x_b on the span, and the pause value
    // 0.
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
  // kiris reads all 300 cases from the one file; the test requires it to end with status 2 and
  // still reads the report it printed.
  const finished kiris = run(KIRIS_BINARY, {}, input);
  ASSERT_EQ(kiris.ending, "exit status 2") << kiris.err;
  // kiris-diagram draws the same cases as JSON, one object a line, which the loop below compares
  // with kiris's printed figures.
  const finished drawn = diagram({"--format", "json", input.string()});
  ASSERT_EQ(drawn.ending, "exit status 0") << drawn.err;

  // Each label's values come out in case order, one a case, so index k of every vector belongs to
  // case k + 1.
  const auto r1 = report_values(kiris.out, "R1 = ");
  const auto r2 = report_values(kiris.out, "R2 = ");
  const auto c = report_values(kiris.out, "c = ");
  const auto y = report_values(kiris.out, "y = ");
  ASSERT_EQ(r1.size(), static_cast<std::size_t>(cases));
  ASSERT_EQ(c.size(), static_cast<std::size_t>(cases));
  auto objects = lines_of(drawn.out);
  // The array's "[" and "]" stand on lines of their own around one object a line, hence two lines
  // more than cases and case k + 1 at index k + 1.
  ASSERT_EQ(objects.size(), static_cast<std::size_t>(cases) + 2);
  double worst = 0;
  for (int k = 0; k < cases; ++k) {
    const std::string& object = objects[static_cast<std::size_t>(k) + 1];
    SCOPED_TRACE("case " + std::to_string(k + 1) + ": " + object);
    auto agrees = [&](double ours, double printed, const char* what) {
      // Single precision carries some 7 digits; the sums behind c and y can
      // cancel digits of terms a hundred times larger.
      const double slack = 0.005 + 1e-5 * std::max(1.0, std::fabs(printed));
      // worst keeps the largest amount by which a difference passed half a hundredth; it starts at
      // 0, so a run where every difference lies inside that reports 0.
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
  // The excess is only recorded as a test property, not checked, so how close the two programs
  // came can be read from the test report.
  RecordProperty("largest_excess_over_half_a_hundredth", shown.str());
}

// One input and what it must give: the expected message on standard error, the expected ending,
// and how many cases are still drawn before or despite the bad answer.
struct bad_input {
  const char* why;
  std::string input;
  std::string message;  // after "answers.txt: "; empty: none
  const char* ending;
  std::size_t drawn;
};

TEST_F(DiagramProgram, ReportsBadInputWhereItIsAndDrawsWhatCameBefore) {
  const std::string whole = example;
  // The example less its last two bytes, "0\n": one whole case without its pause value.
  const std::string no_pause = example.substr(0, example.size() - 2);
  // Several inputs are cut from the example: whole.substr(1) drops the span's "4" so another span
  // can stand in front, substr(2) drops "4\n", substr(5) drops "4\n10\n", the first two answers,
  // and substr(7) drops "4\n10\n2\n".
  const std::vector<bad_input> rows{
      {"a letter in a number", "4\n10\n2\n0\n1x\n",
       R"(case 1, answer 5 (position of Mo, m): not a number: "1x")", "exit status 1", 0},
      {"the second case cut short", whole + "4\n10\n",
       "case 2, answer 3 (position of P, m): the input ends here, the case is cut short",
       "exit status 1", 1},
      {"cut short on an unterminated line", whole + "4\n10",
       "case 2, answer 3 (position of P, m): the input ends here, the case is cut short",
       "exit status 1", 1},
      {"a case without its pause value ends cleanly", no_pause, "", "exit status 0", 1},
      {"blank lines after the last case end cleanly", whole + "\n  \n\n", "", "exit status 0", 1},
      {"an empty input holds no case", "", "", "exit status 0", 0},
      {"a bad pause value after a whole case", no_pause + "pause\n",
       R"(case 1, answer 12 (pause value): not a number: "pause")", "exit status 1", 1},
      {"a zero repeat count", whole + "0*5\n",
       R"(case 2, answer 1 (span, m): zero repeat count: "0*5")", "exit status 1", 1},
      {"a repeat count too large", "4\n300000000*1\n",
       R"(case 1, answer 2 (P, kN): repeat count over 200000000: "300000000*1")", "exit status 1",
       0},
      {"a value cut off by the end of input", "4\n10\n1e",
       R"(case 1, answer 3 (position of P, m): not a number: "1e")", "exit status 1", 0},
      {"a value then text on an unterminated last line is taken",
       no_pause.substr(0, no_pause.size() - 2) + "2 x", "", "exit status 0", 1},
      {"a code page 857 letter", "4\n10\n2\n\x9F\n",
       R"(case 1, answer 4 (Mo, kNm): not a number: "\x9F")", "exit status 1", 0},
      {"a long bad line is quoted in part", "4\n1" + std::string(60, 'x') + "\n",
       "case 1, answer 2 (P, kN): not a number: \"1" + std::string(39, 'x') + "...\"",
       "exit status 1", 0},
      {"a NaN modulus, whose sign bit the reader sets",
       "4\n10\n2\n0\n1\n0\n0.5\n1\nnan\n0.001\n2\n",
       "case 1, answer 9 (E, GPa): nan is not a positive finite number; case skipped",
       "exit status 1", 0},
      {"a null span before any case is zero", ",\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n",
       "case 1, answer 1 (span, m): 0 is not a positive finite number; case skipped",
       "exit status 1", 0},
      // A skipped answer is quoted as typed, not as the single-precision
      // value it became (0, -0, inf, 4.5).
      {"a span that underflows to zero", "1d-50" + whole.substr(1),
       "case 1, answer 1 (span, m): 1d-50 is not a positive finite number; case skipped",
       "exit status 1", 0},
      {"a negative zero span", "-0" + whole.substr(1),
       "case 1, answer 1 (span, m): -0 is not a positive finite number; case skipped",
       "exit status 1", 0},
      {"a load past single precision, behind a repeat count", "4\n2*1e39\n" + whole.substr(5),
       "case 1, answer 2 (P, kN): 1e39 is not a finite load; case skipped", "exit status 1", 0},
      {"a position and the span as typed", "4.0\n10\n4.50 m\n" + whole.substr(7),
       "case 1, answer 3 (position of P, m): 4.50 lies outside the span [0, 4.0]; case skipped",
       "exit status 1", 0},
      {"a null answer keeps the text of the value it keeps",
       "4.0" + whole.substr(1) + ",\n10\n4.5\n" + whole.substr(7),
       "case 2, answer 3 (position of P, m): 4.5 lies outside the span [0, 4.0]; case skipped",
       "exit status 1", 1},
      {"lines ended by CR alone are one line", "4\r10\r2\r0\r1\r0\r0.5\r1\r20\r0.001\r2\r0\r",
       "case 1, answer 2 (P, kN): the input ends here, the case is cut short (its lines end in CR "
       "alone, which makes them one line: the values after the first were ignored as text after "
       "it)",
       "exit status 1", 0},
      // Warned of, and read as kiris reads it.
      {"a decimal comma", "6,5\n" + whole.substr(2),
       R"(case 1, answer 1 (span, m): "6,5" is read as 6: a comma ends a value, it is no decimal mark)",
       "exit status 0", 1},
      {"a decimal comma after a repeat count, and text after it",
       "4\n 2*10,5 kN\n" + whole.substr(5),
       R"(case 1, answer 2 (P, kN): "2*10,5 kN" is read as 10: a comma ends a value, it is no decimal mark)",
       "exit status 0", 1},
      {"a decimal comma without its leading zero", whole + ",5\n" + whole.substr(2),
       R"(case 2, answer 1 (span, m): ",5" keeps the previous case's value: a comma ends a value, it is no decimal mark)",
       "exit status 0", 2},
      {"a comma before a word or a blank is no decimal comma", "4, m\n10,x\n" + whole.substr(5), "",
       "exit status 0", 1},
  };
  for (const bad_input& row : rows) {
    SCOPED_TRACE(row.why);
    // Every row runs twice, the second time with each LF made CR LF, and must give the same
    // message, ending and count of cases both times.
    for (bool crlf : {false, true}) {
      std::string input = row.input;
      if (crlf) {
        input.clear();
        for (char c : row.input) {
          // Only LF bytes become CR LF; a CR already in a row, as in the row of lines ended by CR
          // alone, stays as it is.
          input += c == '\n' ? std::string{"\r\n"} : std::string{c};
        }
      }
      const finished r = diagram({"--format", "json", answers(input).string()});
      EXPECT_EQ(r.ending, row.ending) << (crlf ? "CR LF" : "LF");
      // A message is one line, prefixed with the answers file's full path and ": "; an empty
      // expected message means standard error stays empty.
      EXPECT_EQ(r.err, row.message.empty()
                           ? ""
                           : path("answers.txt").string() + ": " + row.message + "\n");
      // Counting the "case" key counts the case objects drawn, including those drawn before the
      // input went bad.
      EXPECT_EQ(count_of(r.out, "\"case\""), row.drawn) << r.out;
      // Even a run that ends on bad input closes the JSON array, so what was drawn before it is a
      // whole document.
      EXPECT_TRUE(r.out.ends_with("]\n")) << "the array is closed";
    }
  }
}

TEST_F(DiagramProgram, ReadsStandardInputWhenNoFileIsNamed) {
  // The second case stops after two answers, so every way of giving this input must end with
  // status 1 and the cut-short message.
  const fs::path input = answers(example + "4\n10\n");
  const finished named = diagram({"--format", "csv", input.string()});
  const finished piped = diagram({"--format", "csv"}, input);
  const finished dash = diagram({"--format", "csv", "-"}, input);
  EXPECT_EQ(piped.out, named.out);
  EXPECT_EQ(dash.out, named.out);
  // Read from standard input, the message names "standard input" in place of a path; the output is
  // the same whether the file is named, piped or given as "-".
  EXPECT_EQ(piped.err,
            "standard input: case 2, answer 3 (position of P, m): the input ends here, the case is "
            "cut short\n");
  EXPECT_EQ(piped.ending, "exit status 1");
}

TEST_F(DiagramProgram, NullAnswersKeepThePreviousCasesValues) {
  // Ten bare commas are null answers 1 to 10 of case 2, then 3 is its answer 11; no pause value
  // follows, which ends the input cleanly.
  const fs::path input = answers(example + ",\n,\n,\n,\n,\n,\n,\n,\n,\n,\n3\n");
  const finished r = diagram({"--format", "json", input.string()});
  ASSERT_EQ(r.ending, "exit status 0") << r.err;
  const auto objects = lines_of(r.out);
  // "[", case 1, case 2 and "]".
  ASSERT_EQ(objects.size(), 4U);
  // Case 2 keeps case 1's values for its null answers, so its reactions equal case 1's; only x_b,
  // its eleventh answer, was given anew.
  EXPECT_EQ(json_number(objects[2], "r1_kN"), json_number(objects[1], "r1_kN"));
  EXPECT_EQ(json_number(objects[2], "x_b"), 3);
}

// The example IPE 300 of S235 over 6 m under 20 kN/m against its table's
// row (A = 53.8 cm², Iy = 8356 cm⁴, Wy = 557 cm³, S = 314 cm³, tw = 7.1 mm):
// σ = (wL²/8)/Wy at midspan, τ = (wL/2)·S/(Iy·tw) at the support, and
// y = 5wL⁴/(384EI) against L/300 = 20 mm. Each figure is within the 0.5 %
// the table's rounding allows.
TEST_F(DiagramProgram, ReportsASectionsStressesAndChecksInJson) {
  // The example beam file is found through KIRIS_DIAGRAM_EXAMPLES, given by the build.
  const finished r =
      diagram({"--format", "json", std::string{KIRIS_DIAGRAM_EXAMPLES} + "/ipe-section.toml"});
  ASSERT_EQ(r.ending, "exit status 0") << r.err;
  const auto objects = lines_of(r.out);
  ASSERT_EQ(objects.size(), 3U) << r.out;
  const std::string& object = objects[1];
  // The rest of the object from the first occurrence of `key`, so json_number finds the "x" or
  // "MPa" of that member and not an earlier one of the same name.
  const auto after = [&](std::string_view key) { return object.substr(object.find(key)); };
  const auto near = [](double value, double expected) {
    // Half a percent of the expected figure, the room the table's rounding leaves.
    EXPECT_NEAR(value, expected, expected * 0.005);
  };
  // wL²/8 = 20·36/8 = 90 kNm over Wy = 557e-6 m³ gives kN/m², and 1e-3 turns that into MPa: about
  // 161.6.
  const double sigma = 90 / 557e-6 * 1e-3;
  // The support shear wL/2 = 60 kN, with S in m³, Iy in m⁴ and tw in m, gives about 31.8 MPa.
  const double tau = 60 * 314e-6 / (8356e-8 * 0.0071) * 1e-3;
  const double y = 5 * 20 * std::pow(6, 4) / (384 * 210e6 * 8356e-8) * 1e3;
  near(json_number(object, "A_cm2"), 53.8);
  near(json_number(object, "I_cm4"), 8356);
  // The profile is symmetric, so its centroid lies at half the 300 mm depth exactly, and the top
  // and bottom moduli checked next are both 557.
  EXPECT_NEAR(json_number(object, "centroid_mm"), 150, 1e-9);
  near(json_number(object, "W_top_cm3"), 557);
  near(json_number(object, "W_bottom_cm3"), 557);
  near(json_number(object, "S_cm3"), 314);
  // At the centroid the width is the web's thickness, 7.1 mm.
  EXPECT_NEAR(json_number(object, "width_at_centroid_mm"), 7.1, 1e-12);
  // The bending stress peaks at midspan, x = 3 on the 6 m span, and the shear stress at the
  // support, x = 0.
  EXPECT_EQ(json_number(after("\"max_bending_stress\""), "x"), 3);
  near(json_number(after("\"max_bending_stress\""), "MPa"), sigma);
  EXPECT_NE(object.find("\"fibre\": \"bottom\""), std::string::npos);
  EXPECT_EQ(json_number(after("\"max_shear_stress\""), "x"), 0);
  near(json_number(after("\"max_shear_stress\""), "MPa"), tau);
  const std::string checks = after("\"checks\"");
  EXPECT_NE(checks.find("{\"what\": \"bending_stress\", \"x\": 3, "), std::string::npos);
  EXPECT_NE(checks.find("\"allowed\": 160, "), std::string::npos);
  // The bending check allows 160 MPa and the shear check 90 MPa, so the ratios come to about
  // 161.6/160 ≈ 1.01 and 31.8/90 ≈ 0.35.
  near(json_number(after("\"bending_stress\""), "ratio"), sigma / 160);
  near(json_number(after("\"shear_stress\""), "ratio"), tau / 90);
  near(json_number(after("\"deflection\""), "value"), y);
  EXPECT_NE(checks.find("\"allowed\": 20, "), std::string::npos);
  // Only the bending check fails; shear at about 0.35 and deflection at about 19.2 of 20 mm hold.
  EXPECT_EQ(count_of(checks, "\"holds\": false"), 1U) << "σ is just above 160 MPa: " << checks;
  EXPECT_EQ(count_of(checks, "\"holds\": true"), 2U) << checks;
  // The object ends by closing its checks array and then itself.
  EXPECT_TRUE(object.ends_with("]}")) << object;
}

// A command line that must be refused, and the one line expected on standard error for it.
struct usage_case {
  std::vector<std::string> arguments;
  std::string message;  // the one line on standard error, after "kiris-diagram: "
};

// Every refusal is one line that names the option and what it takes.
TEST_F(DiagramProgram, RefusesABadCommandLineWithStatusTwo) {
  const std::string input = answers(example).string();
  // Shared start of every --points refusal; each row adds the quoted value as typed.
  const std::string points = "--points takes a whole number from 2 to 1000000, not ";
  const std::string case_number = "--case takes a case number, 1 or more, not ";
  // Each row's message is compared whole after the "kiris-diagram: " prefix, so the wording and
  // the quoting of the bad value both count.
  const std::vector<usage_case> rows{
      {{"--frobnicate", input},
       "The following argument was not expected: --frobnicate (see --help)"},
      {{input, "--case"}, "--case: 1 required N missing (see --help)"},
      {{path("missing.txt").string()},
       "cannot open " + path("missing.txt").string() + ": No such file or directory"},
      {{"--format", "pdf", input}, R"(--format takes svg, csv, json, html or text, not "pdf")"},
      // A format's name, never the number it stands for inside the program.
      {{"--format", "1", input}, R"(--format takes svg, csv, json, html or text, not "1")"},
      {{"--lang", "fr", input}, R"(--lang takes tr or en, not "fr")"},
      {{"--points", "1", input}, points + R"("1")"},
      {{"--points", "abc", input}, points + R"("abc")"},
      // Decimal only: no base prefix, no exponent, no sign, no blank.
      {{"--points", "0x10", input}, points + R"("0x10")"},
      {{"--points", "1e3", input}, points + R"("1e3")"},
      {{"--points", "+5", input}, points + R"("+5")"},
      {{"--points", "5 ", input}, points + R"("5 ")"},
      {{"--points", "1000001", input}, points + R"("1000001")"},
      {{"--case", "0", input}, case_number + R"("0")"},
      {{"--case", "-1", input}, case_number + R"("-1")"},
      {{"--case", "99999999999", input}, case_number + R"("99999999999")"},
      // An empty name is no name, not standard input.
      {{""}, R"(FILE takes a file name, or - for standard input, not "")"},
      {{input, "-o", ""}, R"(--output takes a file name, or - for standard output, not "")"},
      {{"--input", "toml", input}, R"(--input takes auto, answers or beam, not "toml")"},
  };
  for (const usage_case& row : rows) {
    SCOPED_TRACE(row.message);
    const finished r = diagram(row.arguments);
    EXPECT_EQ(r.ending, "exit status 2");
    EXPECT_EQ(r.err, "kiris-diagram: " + row.message + "\n");
    // A refused command line draws nothing, so standard output must stay empty.
    EXPECT_EQ(r.out, "");
  }
  const finished help = diagram({"--help"});
  EXPECT_EQ(help.ending, "exit status 0");
  EXPECT_NE(help.out.find("--format"), std::string::npos) << help.out;
  const finished version = diagram({"--version"});
  EXPECT_EQ(version.ending, "exit status 0");
  // --version prints exactly this one line and ends with status 0.
  EXPECT_EQ(version.out, "kiris-diagram 1.0.0\n");
}

// The working folder of the children of one test.
class working_folder {
 public:
  // Changes the test process's own working folder, which the children started while the object
  // lives inherit; the previous folder is saved first so the destructor can put it back even after
  // a failed expectation.
  explicit working_folder(const fs::path& folder) : before_(fs::current_path()) {
    fs::current_path(folder);
  }
  // Copies are deleted so that only one object restores the folder.
  working_folder(const working_folder&) = delete;
  working_folder& operator=(const working_folder&) = delete;
  ~working_folder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

TEST_F(DiagramProgram, ReadsOptionNumbersInDecimalAndEveryNameAfterTwoDashesAsAFile) {
  std::string text;
  // Twelve cases differing only in answer 11, k % 4, so each drawn case can be told from its
  // neighbours.
  for (int k = 1; k <= 12; ++k) {
    text += "4\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n" + std::to_string(k % 4) + "\n0\n";
  }
  const fs::path input = answers(text);
  // Not case 8, as a leading zero would make it in octal.
  const finished tenth = diagram({"--format", "json", "--case", "010", input.string()});
  ASSERT_EQ(tenth.ending, "exit status 0") << tenth.err;
  ASSERT_EQ(lines_of(tenth.out).size(), 3U) << tenth.out;
  EXPECT_TRUE(lines_of(tenth.out)[1].starts_with("{\"case\": 10,")) << tenth.out;
  const finished rows =
      diagram({"--format", "csv", "--points", "010", "--case", "1", input.string()});
  // --points 010 gives ten rows of case 1 plus the header: eleven lines.
  EXPECT_EQ(lines_of(rows.out).size(), 11U) << rows.out;

  // The last of an option given twice counts, as with most programs.
  const finished twice =
      diagram({"--format", "svg", "--format", "json", "--case", "2", input.string()});
  // svg then json: the later json holds, and --case 2 makes the array begin with case 2.
  EXPECT_TRUE(twice.out.starts_with("[\n{\"case\": 2,")) << twice.out;

  // Files named like options, read from the test's folder.
  write_file(path("-f"), example);
  write_file(path("--case"), example);
  // Drawn from a full path before the folder changes, as the reference each name after "--" must
  // match.
  const finished plain = diagram({"--format", "json", answers(example, "plain.txt").string()});
  // From here on the children run in the test's folder, so the bare names "-f" and "--case" reach
  // the files just written there.
  const working_folder here(folder());
  for (const char* name : {"-f", "--case"}) {
    SCOPED_TRACE(name);
    // "--" ends the options, so a name that looks like an option is read as a file.
    const finished dashed = diagram({"--format", "json", "--", name});
    EXPECT_EQ(dashed.ending, "exit status 0") << dashed.err;
    EXPECT_EQ(dashed.out, plain.out);
  }
}

struct output_name_case {
  std::string why;
  std::vector<std::string> options;  // beside the input; "OUT" is the test's folder
  std::string written;               // the output's name in the folder, or "stdout"
  std::string format;                // the document expected there; empty: refused
};

// Without --format the name given to -o says the format; --format, when
// given, holds whatever the name.
TEST_F(DiagramProgram, TakesTheFormatFromTheOutputsExtension) {
  const std::string input = answers(example).string();
  // The reference document of each format, drawn to standard output with --format; each -o row
  // below must write exactly one of these.
  std::map<std::string, std::string> documents;
  for (const char* format : {"svg", "csv", "json", "html", "text"}) {
    const finished r = diagram({"--format", format, input});
    ASSERT_EQ(r.ending, "exit status 0") << r.err;
    documents[format] = r.out;
  }
  // A folder whose name holds a dot, for the row that checks such a dot is not taken as an
  // extension.
  fs::create_directory(path("beam.d"));
  // out ends with "/", so out + "cozum.svg" names a file inside the test's folder.
  const std::string out = folder().string() + "/";
  const std::vector<output_name_case> rows{
      {".svg", {"-o", out + "cozum.svg"}, "cozum.svg", "svg"},
      {".csv", {"-o", out + "cozum.csv"}, "cozum.csv", "csv"},
      {".json", {"-o", out + "cozum.json"}, "cozum.json", "json"},
      {".html", {"-o", out + "cozum.html"}, "cozum.html", "html"},
      {".txt is the worked solution as text", {"-o", out + "cozum.txt"}, "cozum.txt", "text"},
      {"an extension in upper case", {"-o", out + "COZUM.HTML"}, "COZUM.HTML", "html"},
      {"an extension in mixed case", {"--output", out + "cozum.Csv"}, "cozum.Csv", "csv"},
      {"only the last extension counts", {"-o", out + "cozum.svg.json"}, "cozum.svg.json", "json"},
      {"no extension keeps the default", {"-o", out + "cozum"}, "cozum", "svg"},
      {"a dot in a folder's name is no extension",
       {"-o", out + "beam.d/cozum"},
       "beam.d/cozum",
       "svg"},
      {"a name that starts with a dot has no extension", {"-o", out + ".json"}, ".json", "svg"},
      {"standard output keeps the default", {"-o", "-"}, "stdout", "svg"},
      {"--format before -o holds", {"--format", "json", "-o", out + "a.svg"}, "a.svg", "json"},
      {"--format after -o holds", {"-o", out + "b.html", "-f", "text"}, "b.html", "text"},
      {"--format holds beside an unknown extension",
       {"-o", out + "c.pdf", "-f", "csv"},
       "c.pdf",
       "csv"},
      {"--format svg given holds too", {"-o", out + "d.csv", "--format", "svg"}, "d.csv", "svg"},
      {"an extension that names no format", {"-o", out + "cozum.pdf"}, "cozum.pdf", ""},
      {"a near miss is no format", {"-o", out + "cozum.htm"}, "cozum.htm", ""},
      {"a format's name is not its extension", {"-o", out + "cozum.text"}, "cozum.text", ""},
  };
  for (const output_name_case& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<std::string> arguments = row.options;
    arguments.push_back(input);
    const finished r = diagram(arguments);
    const fs::path written = path(row.written);
    // A refused name ends with status 2, quotes the name as given, and leaves no file of that name
    // behind.
    if (row.format.empty()) {
      EXPECT_EQ(r.ending, "exit status 2");
      EXPECT_EQ(r.err,
                "kiris-diagram: --output takes a name ending in .svg, .csv, .json, .html or "
                ".txt, or --format beside it, not \"" +
                    written.string() + "\"\n");
      EXPECT_FALSE(fs::exists(written));
      continue;
    }
    EXPECT_EQ(r.ending, "exit status 0") << r.err;
    // A row writing to "-" is compared with standard output, the others with the file they named.
    EXPECT_EQ(row.written == "stdout" ? r.out : read_file(written), documents[row.format]);
  }
  // No -o at all: standard output, in the default format.
  EXPECT_EQ(diagram({input}).out, documents["svg"]);
}

struct terminal_case {
  std::string why;
  std::vector<std::string> arguments;  // "INPUT": an answers file
  std::string message;                 // on standard error; empty: none
  int sessions;                        // the inputs typed, each ended with the key
  std::size_t cases;                   // drawn in all
};

// Standard input left to a terminal says what it waits for and how to end;
// a terminal that is not read says nothing.
TEST_F(DiagramProgram, SaysWhatATerminalIsReadForAndHowToEndIt) {
  const std::string answers_message =
      "kiris-diagram: waiting on the terminal for kiris's answers, one a line, eleven and a pause "
      "value a case; end with Ctrl-D\n";
  const std::string input = answers(example).string();
  const std::vector<terminal_case> rows{
      {"no file named", {"--format", "json"}, answers_message, 1, 1},
      {"- named", {"--format", "json", "-"}, answers_message, 1, 1},
      {"- after a file, said when its turn comes",
       {"--format", "json", input, "-"},
       answers_message,
       1,
       2},
      {"a beam file",
       {"--format", "json", "--input", "beam"},
       "kiris-diagram: waiting on the terminal for a beam file (TOML); end with Ctrl-D\n",
       1,
       1},
      {"a file named: the terminal is not read", {"--format", "json", input}, "", 1, 1},
      {"- twice: the terminal is read again after its end",
       {"--format", "json", "-", "-"},
       answers_message + answers_message,
       2,
       2},
  };
  // end_of_file_key ends one session of typing; the example plus the key is one whole input, and a
  // row that reads "-" twice gets two.
  const std::string typed_answers = example + end_of_file_key;
  const std::string typed_beam =
      read_file(fs::path(KIRIS_DIAGRAM_EXAMPLES) / "propped.toml") + end_of_file_key;
  for (const terminal_case& row : rows) {
    SCOPED_TRACE(row.why);
    // A row reads a beam when "beam" stands among its arguments, as after "--input"; such rows
    // type a beam file instead of answers.
    const bool beam = std::ranges::find(row.arguments, "beam") != row.arguments.end();
    // Canonical mode hands input over line by line and turns the end-of-file key into an end of
    // input, as a person typing would.
    pseudo_terminal terminal = open_pseudo_terminal(terminal_mode::canonical);
    for (int session = 0; session < row.sessions; ++session) {
      // Every session is typed before the program starts; the terminal holds the bytes until they
      // are read.
      ASSERT_TRUE(write_all(terminal.master.get(), beam ? typed_beam : typed_answers));
    }
    // The slave end becomes the child's standard input, so the program finds a terminal there and
    // not a file.
    const finished r = run_from(KIRIS_DIAGRAM_BINARY, row.arguments, terminal.slave.get());
    EXPECT_EQ(r.ending, "exit status 0") << r.err;
    // A named file alone leaves the terminal unread and so says nothing; with "-" after a file the
    // message comes when "-" is reached.
    EXPECT_EQ(r.err, row.message);
    EXPECT_TRUE(r.out.starts_with("[\n{\"case\": 1,")) << r.out;
    EXPECT_EQ(count_of(r.out, "{\"case\": "), row.cases) << r.out;
  }
}

TEST_F(DiagramProgram, WritesCsvForASpreadsheetSetToTurkish) {
  const finished r =
      diagram({"--format", "csv", "--csv-style", "tr", "--points", "2", answers(example).string()});
  ASSERT_EQ(r.ending, "exit status 0") << r.err;
  // --csv-style tr puts semicolons between fields and a comma as the decimal mark; --points 2
  // gives just the two ends, with shear 5 at x = 0 and -5 at x = 4 for P = 10 at the middle of the
  // 4 m span.
  EXPECT_EQ(r.out,
            "case;x_m;shear_kN;moment_kNm;slope_mrad;deflection_mm\n"
            "1;0;5;0;-0,49999997625127546;0\n"
            "1;4;-5;0;0,49999997625127546;0\n");
}

TEST_F(DiagramProgram, WritesTheOutputFileWholeOrLeavesItAsItWas) {
  const fs::path target = path("beam.svg");
  // A run that must not write: the given ending, the old bytes still in place, and no
  // beam.svg.part beside them.
  auto untouched = [&](const finished& r, const char* ending) {
    EXPECT_EQ(r.ending, ending) << r.err;
    EXPECT_EQ(read_file(target), "the old drawing");
    EXPECT_FALSE(fs::exists(path("beam.svg.part")));
  };
  write_file(target, "the old drawing");
  // A missing input is found before anything is written, so the run ends with status 2 and the old
  // drawing stays.
  untouched(diagram({path("missing.txt").string(), "-o", target.string()}), "exit status 2");
  // A folder is no input, found before anything is written.
  fs::create_directory(path("folder"));
  untouched(diagram({path("folder").string(), "-o", target.string()}), "exit status 2");

  // A case that is no beam is skipped; the others' drawing replaces the old.
  std::string spoilt = example;
  // The first byte "4" becomes "-4", so the middle case has a span of -4, which is no beam; cases
  // 1 and 3 around it are still drawn.
  spoilt.replace(0, 1, "-4");
  const fs::path input = answers(example + spoilt + example);
  const finished r = diagram({input.string(), "-o", target.string()});
  // A skipped case makes the status 1, yet the target is still replaced by the drawing of the
  // other cases, and nothing goes to standard output.
  EXPECT_EQ(r.ending, "exit status 1");
  EXPECT_EQ(r.out, "");
  const std::string svg = read_file(target);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // The SVG titles each drawn case "Yük durumu N"; the "<" after the number keeps "1" from also
  // matching "10" and the like.
  EXPECT_EQ(count_of(svg, "Yük durumu 1<"), 1U);
  EXPECT_EQ(count_of(svg, "Yük durumu 2<"), 0U);
  EXPECT_EQ(count_of(svg, "Yük durumu 3<"), 1U);
  EXPECT_FALSE(fs::exists(path("beam.svg.part")));
}

TEST_F(DiagramProgram, DrawsTheAskedCaseAlone) {
  // assorted.txt is found through KIRIS_DIAGRAM_CASES; by the message below it holds 5 cases.
  const fs::path input = answers(read_file(fs::path(KIRIS_DIAGRAM_CASES) / "assorted.txt"));
  const finished csv = diagram({"--format", "csv", "--points", "3", "--case", "3", input.string()});
  ASSERT_EQ(csv.ending, "exit status 0") << csv.err;
  // The header and three points of case 3.
  EXPECT_EQ(lines_of(csv.out).size(), 4U);
  for (const std::string& line : lines_of(csv.out)) {
    EXPECT_TRUE(line.starts_with("case,") || line.starts_with("3,")) << line;
  }
  // Case 3 holds only a moment of -12 at the left support of a 5 m span.
  EXPECT_TRUE(lines_of(csv.out)[1].starts_with("3,0,2.4,-12,")) << lines_of(csv.out)[1];
  // Asking for a case past the last ends with status 1 and a message naming the file and how many
  // cases it holds.
  const finished missing = diagram({"--case", "9", input.string()});
  EXPECT_EQ(missing.ending, "exit status 1");
  EXPECT_EQ(missing.err, input.string() + ": there is no case 9, the input holds 5\n");
}

// Every drawing must parse as XML; xmllint is found when the build is
// configured, and its absence fails the test rather than skipping it.
TEST_F(DiagramProgram, DrawsWellFormedSvgInEitherLanguage) {
  // KIRIS_XMLLINT is the path found at configure time; empty or ending in NOTFOUND means none was
  // found, and the test then fails rather than passing unchecked.
  const std::string xmllint = KIRIS_XMLLINT;
  ASSERT_FALSE(xmllint.empty() || xmllint.ends_with("NOTFOUND"))
      << "xmllint is needed (Debian: libxml2-utils)";
  std::vector<fs::path> inputs;
  // Every file in both example folders is drawn in both languages, with an empty answers file and
  // a title full of markup added below.
  for (const auto& entry : fs::directory_iterator(KIRIS_DIAGRAM_CASES)) {
    inputs.push_back(entry.path());
  }
  for (const auto& entry : fs::directory_iterator(KIRIS_DIAGRAM_EXAMPLES)) {
    inputs.push_back(entry.path());
  }
  // An empty answers file draws no case, so the axis labels checked below are not looked for in
  // its document.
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
      // SVG is the default format; every pass writes drawing.svg anew, and xmllint then reads that
      // file.
      const finished r = diagram({"--lang", lang, input.string(), "-o", svg.string()});
      EXPECT_EQ(r.ending, "exit status 0") << r.err;
      const finished lint = run(xmllint, {"--noout", svg.string()});
      EXPECT_EQ(lint.ending, "exit status 0") << lint.err;
      EXPECT_EQ(lint.err, "");
      const std::string text = read_file(svg);
      const bool english = std::string_view(lang) == "en";
      // The other language's words must be absent: an English drawing has no Turkish title, and a
      // Turkish one no English title.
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
    // Past the last byte next is 0, which no C1 check matches.
    const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0U;
    // A C1 control takes two bytes in UTF-8, 0xC2 followed by a byte from 0x80 to 0x9F.
    const bool c1 = byte == 0xC2 && next >= 0x80 && next <= 0x9F;
    // Near the end substr gives fewer than three bytes, which compare unequal, so no read passes
    // the text's end.
    const bool xml_refused =
        text.substr(k, 3) == "\xEF\xBF\xBE" || text.substr(k, 3) == "\xEF\xBF\xBF";
    // Any byte under 0x20 except LF, DEL, a C1 pair or either refused triple counts; its index is
    // returned, and npos when the text holds none.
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
    // The text output must hold no control byte at all and must show the title with each
    // unshowable character as U+FFFD.
    EXPECT_EQ(unshowable_at(text.out), std::string_view::npos) << text.out;
    EXPECT_NE(text.out.find(r.shown), std::string::npos) << text.out;
    // The same title written as SVG and as HTML must pass xmllint and show the same replacement.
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

// What a folder holds besides the files a test put there: a temporary left
// behind shows up here.
std::vector<std::string> leftovers(const fs::path& folder, const std::vector<std::string>& known) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      others.push_back(name);
    }
  }
  return others;
}

// follow picks stat or lstat; lstat reports a symbolic link as a link rather than the file it
// names. A failed call records a failure and returns a zeroed struct, so mode checks on it fail
// too.
struct stat status_of(const fs::path& file, bool follow = true) {
  struct stat status {};
  const int result = follow ? ::stat(file.c_str(), &status) : ::lstat(file.c_str(), &status);
  EXPECT_EQ(result, 0) << file;
  return status;
}

// The umask the children inherit, set for one test and put back.
class file_creation_mask {
 public:
  // umask sets the new mask and returns the old one, kept for the destructor; the mask belongs to
  // the whole process, so every child started meanwhile inherits it.
  explicit file_creation_mask(mode_t mask) : before_(::umask(mask)) {}
  file_creation_mask(const file_creation_mask&) = delete;
  file_creation_mask& operator=(const file_creation_mask&) = delete;
  ~file_creation_mask() { ::umask(before_); }

 private:
  mode_t before_;
};

// Where -o points and what each kind of place must look like afterwards.
// The folder's own files besides these must be gone: no temporary stays.
struct output_place {
  // Shown by SCOPED_TRACE when the row's checks fail.
  const char* why;
  // Makes the place in the folder; returns the -o argument.
  std::function<std::string(const fs::path& folder)> prepare;
  // Checks it once kiris-diagram has ended, given the document it wrote.
  std::function<void(const fs::path& folder, const finished& run, const std::string& document)>
      check;
  std::vector<std::string> files;  // what the folder holds afterwards
};

TEST_F(DiagramProgram, ReplacesARegularFileSafelyAndWritesAnythingElseDirectly) {
  // With mask 027, a file created with mode 0666 comes out 0640, the mode the first row expects.
  const file_creation_mask mask(027);
  const fs::path input = answers(example);
  // The reference document, drawn to standard output, which every row's target must end up
  // holding.
  const finished expected = diagram({"--format", "json", input.string()});
  ASSERT_EQ(expected.ending, "exit status 0") << expected.err;
  const std::string document = expected.out;
  // A test process as root can hand a file to another user, and
  // kiris-diagram, as root too, must hand it back; anyone else keeps theirs.
  const uid_t other_user = ::geteuid() == 0 ? 4321 : ::geteuid();
  auto old_file = [](const fs::path& file, mode_t mode) {
    // The old text is longer than the document, so a file written over without being truncated or
    // replaced would keep a tail and fail the content check.
    write_file(file,
               "the old document, longer than the new one would be if it were kept partly "
               "so that a file written over instead of replaced shows its tail");
    ::chmod(file.c_str(), mode);
  };
  // lstat, not stat, so a symbolic link left in the target's place fails the regular-file check.
  auto holds_document = [&](const fs::path& file) {
    EXPECT_EQ(read_file(file), document) << file;
    EXPECT_TRUE(S_ISREG(status_of(file, false).st_mode)) << file;
  };
  auto ended_well = [](const finished& r) {
    EXPECT_EQ(r.ending, "exit status 0") << r.err;
    EXPECT_EQ(r.err, "");
  };
  // Shared by the FIFO row's two lambdas: prepare opens the reading end, and check takes it over
  // and reads the document from it.
  int fifo_reader = -1;
  const std::vector<output_place> rows{
      {"a new file gets the mode the umask leaves",
       [](const fs::path& f) { return (f / "out.json").string(); },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / "out.json");
         EXPECT_EQ(status_of(f / "out.json").st_mode & 07777, 0640U);
       },
       {"out.json"}},
      {"an old file keeps its mode and its owner, and loses its old bytes",
       [&](const fs::path& f) {
         old_file(f / "out.json", 0600);
         // The old file's owner is set apart from the process's, so the check can see whether the
         // replacement kept it.
         EXPECT_EQ(::chown((f / "out.json").c_str(), other_user, other_user), 0);
         return (f / "out.json").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / "out.json");
         const struct stat status = status_of(f / "out.json");
         EXPECT_EQ(status.st_mode & 07777, 0600U);
         EXPECT_EQ(status.st_uid, other_user);
         EXPECT_EQ(status.st_gid, other_user);
       },
       {"out.json"}},
      {"a symbolic link stays, and the file it names is replaced",
       [&](const fs::path& f) {
         fs::create_directory(f / "elsewhere");
         old_file(f / "elsewhere" / "real.json", 0604);
         // A relative link target, resolved from link.json's folder to elsewhere/real.json.
         fs::create_symlink("elsewhere/real.json", f / "link.json");
         return (f / "link.json").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         EXPECT_EQ(fs::read_symlink(f / "link.json"), "elsewhere/real.json");
         holds_document(f / "elsewhere" / "real.json");
         EXPECT_EQ(status_of(f / "elsewhere" / "real.json").st_mode & 07777, 0604U);
         // No temporary may stay in elsewhere, beside the file that was replaced.
         EXPECT_EQ(leftovers(f / "elsewhere", {"real.json"}), std::vector<std::string>{});
       },
       {"link.json", "elsewhere"}},
      {"a link to a link to a missing file: the file is made where the last one points",
       [](const fs::path& f) {
         fs::create_symlink("second", f / "first");
         // second holds an absolute path to made.json, which does not exist yet; first names
         // second.
         fs::create_symlink(f / "made.json", f / "second");
         return (f / "first").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         EXPECT_TRUE(fs::is_symlink(f / "first"));
         EXPECT_TRUE(fs::is_symlink(f / "second"));
         holds_document(f / "made.json");
       },
       {"first", "second", "made.json"}},
      {"a link planted at the old temporary name leads nowhere",
       [&](const fs::path& f) {
         old_file(f / "victim", 0644);
         // A link at out.json.part pointing to victim; victim must not receive the document, and
         // the link itself stays.
         fs::create_symlink("victim", f / "out.json.part");
         return (f / "out.json").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / "out.json");
         EXPECT_NE(read_file(f / "victim"), document);
         EXPECT_TRUE(fs::is_symlink(f / "out.json.part"));
       },
       {"out.json", "victim", "out.json.part"}},
      {"a new name of 248 bytes, too long for a temporary of the name and more",
       [](const fs::path& f) { return (f / std::string(248, 'n')).string(); },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         // The document must arrive under the 248-byte name, with nothing else left in the folder.
         holds_document(f / std::string(248, 'n'));
       },
       {std::string(248, 'n')}},
      {"an old file whose name is 255 bytes, the longest a name may be",
       [&](const fs::path& f) {
         // An existing file whose name leaves no room for a suffix; it must still be replaced,
         // with nothing left beside it.
         old_file(f / std::string(255, 'o'), 0640);
         return (f / std::string(255, 'o')).string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / std::string(255, 'o'));
       },
       {std::string(255, 'o')}},
      {"a character device (as root a private node, else /dev/null) stays a device",
       [](const fs::path& f) {
         if (::geteuid() != 0) {
           return std::string{"/dev/null"};
         }
         // As root the device node is one of the test's own, made with mknod, so nothing the run
         // does reaches the system's /dev/null.
         EXPECT_EQ(::mknod((f / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         return (f / "null").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         // Checked with lstat: the target must still be a character device, not a regular file put
         // in its place.
         const fs::path device = ::geteuid() == 0 ? f / "null" : fs::path("/dev/null");
         EXPECT_TRUE(S_ISCHR(status_of(device, false).st_mode));
       },
       {::geteuid() == 0 ? "null" : ""}},
      {"a FIFO is written into, and stays a FIFO",
       [&](const fs::path& f) {
         EXPECT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
         // Open for reading first, so the program's open does not wait.
         fifo_reader = ::open((f / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         EXPECT_GE(fifo_reader, 0);
         return (f / "fifo").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         // unique_fd takes the descriptor over and closes it when check returns.
         const unique_fd reader(fifo_reader);
         ::fcntl(reader.get(), F_SETFL, 0);
         // With blocking restored, read_to_end reads until the program has closed its end, giving
         // up after ten seconds.
         EXPECT_EQ(read_to_end(reader.get(), test_clock::now() + std::chrono::seconds(10)),
                   document);
         EXPECT_TRUE(S_ISFIFO(status_of(f / "fifo", false).st_mode));
       },
       {"fifo"}},
      {"a link as /dev/stdout is, to /proc/self/fd/1: standard output, itself a file here",
       // A private link: a fault that replaced it would not replace the system's.
       [](const fs::path& f) {
         // In the program, /proc/self/fd/1 leads to its own standard output, which run_from has
         // made the file path("stdout").
         fs::create_symlink("/proc/self/fd/1", f / "stdout");
         return (f / "stdout").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         // The document must arrive on standard output, and the link must still lead where it did.
         EXPECT_EQ(r.out, document);
         EXPECT_EQ(fs::read_symlink(f / "stdout"), "/proc/self/fd/1");
       },
       {"stdout"}},
      {"- is standard output",
       [](const fs::path&) { return std::string{"-"}; },
       [&](const fs::path&, const finished& r, const std::string&) {
         ended_well(r);
         EXPECT_EQ(r.out, document);
       },
       {}},
  };
  for (const output_place& row : rows) {
    SCOPED_TRACE(row.why);
    const fs::path place = path("place");
    // place is made anew for every row, so files of one row cannot count for the next.
    fs::remove_all(place);
    fs::create_directory(place);
    // prepare builds the row's place and returns the -o argument; check runs before the leftover
    // count.
    const std::string target = row.prepare(place);
    const finished r = diagram({"--format", "json", input.string(), "-o", target});
    row.check(place, r, document);
    std::vector<std::string> files = row.files;
    // An empty name stands for no file, as the device row lists for a run that is not root, and is
    // dropped before comparing.
    std::erase(files, "");
    // Anything else left in place is a temporary or a file made where none was expected.
    EXPECT_EQ(leftovers(place, files), std::vector<std::string>{});
  }
}

struct output_failure {
  const char* why;
  std::vector<std::string> arguments;  // before the input file
  const char* ending;
  std::string message;  // the whole of standard error
  // Empty by default, so run reads /dev/null; only the row that reads "-" sets it.
  fs::path standard_input{};
};

// The place is checked before anything is read; a write that fails later
// names the file and the reason.
TEST_F(DiagramProgram, NamesTheFileAndTheReasonWhenTheDocumentCannotBeWritten) {
  fs::create_directory(path("folder"));
  write_file(path("old.svg"), "old");
  // As root, a private node of the full device: a fault that replaced the
  // device with a file would not replace the system's.
  std::string full = "/dev/full";
  // As root a device node of the test's own is made, so the system's /dev/full is never the
  // target.
  if (::geteuid() == 0) {
    full = path("full").string();
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  }
  const std::string named_folder = path("folder").string();
  const std::string missing = path("no-such-folder/out.svg").string();
  const fs::path input = answers(example);
  const std::string beam = path("beam.toml").string();
  write_file(beam, "length = 6\nE = 200\nI = 8e-5\n");
  // link.txt is relative and resolves to answers.txt beside it; hard.txt is a second name for the
  // same file as the input.
  fs::create_symlink("answers.txt", path("link.txt"));
  fs::create_hard_link(input, path("hard.txt"));
  // The expected refusal: the output as given, then the input as it was named, or "standard
  // input".
  auto is_input = [](const std::string& output, const std::string& read) {
    return "kiris-diagram: cannot write " + output + ": it is also read as " + read + "\n";
  };
  const std::vector<output_failure> rows{
      {"-o names the answers file read",
       {"-o", input.string()},
       "exit status 2",
       is_input(input.string(), input.string())},
      {"-o names the beam file read, with an answers file after it",
       {"--format", "json", "-o", beam, beam},
       "exit status 2",
       is_input(beam, beam)},
      {"-o names a symbolic link to the input",
       {"-o", path("link.txt").string()},
       "exit status 2",
       is_input(path("link.txt").string(), input.string())},
      {"-o names a hard link to the input",
       {"-o", path("hard.txt").string()},
       "exit status 2",
       is_input(path("hard.txt").string(), input.string())},
      {"-o names the file that standard input reads",
       {"-o", path("hard.txt").string(), "-"},
       "exit status 2",
       is_input(path("hard.txt").string(), "standard input"),
       input},
      {"-o names a folder",
       {"-o", named_folder},
       "exit status 2",
       "kiris-diagram: cannot write " + named_folder + ": Is a directory\n"},
      {"-o names a place in a missing folder",
       {"-o", missing},
       "exit status 2",
       "kiris-diagram: cannot write " + missing + ": No such file or directory\n"},
      {"-o names a file inside a file",
       {"-o", path("old.svg").string() + "/x"},
       "exit status 2",
       "kiris-diagram: cannot write " + path("old.svg").string() + "/x: Not a directory\n"},
      {"a device that is full",
       {"-o", full},
       "exit status 1",
       "kiris-diagram: cannot write " + full + ": No space left on device\n"},
  };
  for (const output_failure& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<std::string> arguments = row.arguments;
    // The answers file comes last; the beam row already names beam.toml as input before it.
    arguments.push_back(input.string());
    // standard_input is empty except in the "-" row, where the input file is also standard input.
    const finished r = diagram(arguments, row.standard_input);
    EXPECT_EQ(r.ending, row.ending);
    EXPECT_EQ(r.err, row.message);
    EXPECT_EQ(r.out, "");
  }
  // Then standard output itself sits on the full device, with no -o, so the failure must name
  // standard output.
  const auto full_device = open_file(full, O_WRONLY);
  const auto in = open_file(input.string(), O_RDONLY);
  const auto err = open_file(path("stderr").string(), O_WRONLY | O_CREAT | O_TRUNC);
  child_process child(KIRIS_DIAGRAM_BINARY, {}, {in.get(), full_device.get(), err.get()});
  EXPECT_EQ(child.wait_for_end(test_clock::now() + std::chrono::seconds(60)), "exit status 1");
  EXPECT_EQ(read_file(path("stderr")),
            "kiris-diagram: cannot write standard output: No space left on device\n");
  // leftovers reports only extra names, so listing "full" does no harm when it was never made.
  EXPECT_EQ(leftovers(folder(), {"folder", "old.svg", "full", "answers.txt", "stdout", "stderr",
                                 "beam.toml", "link.txt", "hard.txt"}),
            std::vector<std::string>{});
  // The device, private or the system's, is still a character device and not a file.
  EXPECT_TRUE(S_ISCHR(status_of(full, false).st_mode));
  // None of the files read or refused as targets changed.
  EXPECT_EQ(read_file(path("old.svg")), "old");
  EXPECT_EQ(read_file(input), example);
  EXPECT_EQ(read_file(beam), "length = 6\nE = 200\nI = 8e-5\n");
}

struct planted_link {
  const char* why;
  mode_t folder_mode;
  uid_t folder_owner;
  uid_t link_owner;
  bool followed;
};

// In a sticky folder that anyone may write, another user can plant a link
// where a root-only file is expected; it is followed only as the kernel's
// protection of such links would let open follow it: when it belongs to
// the user or to the folder's owner.
TEST_F(DiagramProgram, FollowsALinkInAStickyFolderOnlyAsTheKernelWould) {
  // Handing a link and a folder to other users takes root.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "giving a link to another user needs root";
  }
  constexpr uid_t other = 4321;
  constexpr uid_t third = 4322;
  const fs::path input = answers(example);
  const finished expected = diagram({"--format", "json", input.string()});
  ASSERT_EQ(expected.ending, "exit status 0") << expected.err;
  const std::vector<planted_link> rows{
      {"another user's link in a sticky folder open to all", 01777, 0, other, false},
      {"a link of a third user in another user's sticky folder", 01777, other, third, false},
      {"the folder owner's link", 01777, other, other, true},
      {"the user's own link in another user's folder", 01777, other, 0, true},
      {"another user's link in a folder open to all but not sticky", 0777, 0, other, true},
      {"another user's link in a sticky folder only its group may write", 01775, 0, other, true},
  };
  for (const planted_link& row : rows) {
    SCOPED_TRACE(row.why);
    const fs::path place = path("place");
    fs::remove_all(place);
    fs::create_directories(place / "shared");
    const fs::path secret = place / "secret";
    write_file(secret, "root's own");
    ::chmod(secret.c_str(), 0600);
    const fs::path link = place / "shared" / "out.json";
    // The link in shared leads to ../secret, root's own file with mode 0600.
    fs::create_symlink("../secret", link);
    // lchown changes the link itself, not the secret it leads to.
    ASSERT_EQ(::lchown(link.c_str(), row.link_owner, row.link_owner), 0);
    ASSERT_EQ(::chown((place / "shared").c_str(), row.folder_owner, row.folder_owner), 0);
    // The mode is set after the chown, so it stands as the row gives it.
    ASSERT_EQ(::chmod((place / "shared").c_str(), row.folder_mode), 0);
    const finished r = diagram({"--format", "json", input.string(), "-o", link.string()});
    // A followed link puts the document into secret; a refused one ends with status 2 and leaves
    // secret as it was.
    if (row.followed) {
      EXPECT_EQ(r.ending, "exit status 0") << r.err;
      EXPECT_EQ(read_file(secret), expected.out);
    } else {
      EXPECT_EQ(r.ending, "exit status 2");
      EXPECT_EQ(r.err, "kiris-diagram: cannot write " + link.string() + ": Permission denied\n");
      EXPECT_EQ(read_file(secret), "root's own");
    }
    EXPECT_TRUE(fs::is_symlink(link));
    // Neither place nor shared may keep a temporary either way.
    EXPECT_EQ(leftovers(place, {"secret", "shared"}), std::vector<std::string>{});
    EXPECT_EQ(leftovers(place / "shared", {"out.json"}), std::vector<std::string>{});
  }
}

// TMPDIR for the children of one test.
class temporary_folder_variable {
 public:
  // Saves TMPDIR when it is set, then sets it for the children started while the object lives.
  explicit temporary_folder_variable(const std::string& folder) {
    if (const char* before = std::getenv("TMPDIR")) {
      before_ = before;
    }
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  temporary_folder_variable(const temporary_folder_variable&) = delete;
  temporary_folder_variable& operator=(const temporary_folder_variable&) = delete;
  ~temporary_folder_variable() {
    // An empty saved value means TMPDIR was not set before, so it is unset again.
    if (before_.empty()) {
      ::unsetenv("TMPDIR");
    } else {
      ::setenv("TMPDIR", before_.c_str(), 1);
    }
  }

 private:
  std::string before_;
};

TEST_F(DiagramProgram, SpoolsTheDrawingInTmpdirAndNamesItWhenItCannot) {
  const fs::path input = answers(example);
  fs::create_directory(path("spool"));
  {
    const temporary_folder_variable variable(path("spool").string());
    // Without -o the drawing goes to standard output, spooled in TMPDIR, which must be empty again
    // afterwards.
    const finished r = diagram({input.string()});
    EXPECT_EQ(r.ending, "exit status 0") << r.err;
    EXPECT_TRUE(r.out.ends_with("</svg>\n"));
    EXPECT_EQ(leftovers(path("spool"), {}), std::vector<std::string>{});
  }
  const std::string missing = path("no-spool").string();
  // A TMPDIR that does not exist, for the rest of the test.
  const temporary_folder_variable variable(missing);
  const finished r = diagram({input.string(), "-o", path("out.svg").string()});
  // The run ends with status 1, names the folder and the reason, and never makes out.svg.
  EXPECT_EQ(r.ending, "exit status 1");
  EXPECT_EQ(r.err, "kiris-diagram: cannot create a temporary file in " + missing +
                       ": No such file or directory\n");
  EXPECT_FALSE(fs::exists(path("out.svg")));
}

// No core file for the children of one test: one would be left in the
// folder beside the temporary that must be gone.
class no_core_files {
 public:
  // The current limits are saved; only the soft limit is set to 0 and the hard limit kept, so the
  // destructor can raise it back.
  no_core_files() {
    ::getrlimit(RLIMIT_CORE, &before_);
    rlimit none = before_;
    none.rlim_cur = 0;
    EXPECT_EQ(::setrlimit(RLIMIT_CORE, &none), 0);
  }
  no_core_files(const no_core_files&) = delete;
  no_core_files& operator=(const no_core_files&) = delete;
  ~no_core_files() { ::setrlimit(RLIMIT_CORE, &before_); }

 private:
  rlimit before_{};
};

struct ending_signal {
  int number;
  const char* why;
};

// The program waits on a pipe with no answers yet, its temporary open; a
// signal that ends it must take the temporary along. SIGKILL cannot.
TEST_F(DiagramProgram, RemovesItsTemporaryWhenASignalEndsIt) {
  const no_core_files no_cores;
  const std::vector<ending_signal> rows{
      {SIGINT, "Ctrl-C"},
      {SIGTERM, "kill's default"},
      {SIGHUP, "the terminal closed"},
      {SIGQUIT, "Ctrl-\\, which also dumps core"},
      {SIGUSR1, "a user signal, whose default ends the program"},
      {SIGUSR2, "the other user signal"},
      {SIGALRM, "an alarm set by whoever started it"},
      {SIGXFSZ, "a file size limit reached"},
      {SIGXCPU, "a processor time limit reached"},
      {SIGSEGV, "a fault, as another process sends it"},
      {SIGABRT, "abort"},
      {SIGBUS, "a bus error"},
      {SIGFPE, "an arithmetic fault"},
      {SIGILL, "an illegal instruction"},
      {SIGTRAP, "a trap"},
      {SIGSYS, "a bad system call"},
      {SIGPIPE, "a pipe with no reader"},
      {SIGVTALRM, "a virtual timer"},
      {SIGPROF, "a profiling timer"},
      {SIGIO, "input ready, asked for by no one"},
      {SIGPWR, "the power failing"},
      {SIGSTKFLT, "a coprocessor stack fault"},
      {SIGRTMIN, "the first real-time signal"},
      {SIGRTMAX, "the last real-time signal"},
  };
  for (const ending_signal& row : rows) {
    const int number = row.number;
    SCOPED_TRACE(std::to_string(number) + ": " + row.why);
    // A folder each: a temporary one signal leaves cannot pass for the next's.
    const fs::path place = path("signal-" + std::to_string(number));
    fs::create_directory(place);
    const fs::path target = place / "out.svg";
    write_file(target, "the old drawing");
    // The test keeps the write end open after writing the example, so the program reads one case
    // and then waits for more, its temporary open.
    pipe_ends input = make_pipe();
    const auto out = open_file(path("stdout").string(), O_WRONLY | O_CREAT | O_TRUNC);
    // Standard output and standard error share one file; only the folder's contents are checked
    // here.
    child_process child(KIRIS_DIAGRAM_BINARY, {"-o", target.string()},
                        {input.read_end.get(), out.get(), out.get()});
    // The test's copy of the read end is closed, so only the child holds it.
    input.read_end.reset();
    ASSERT_TRUE(write_all(input.write_end.get(), example));
    const auto deadline = test_clock::now() + std::chrono::seconds(30);
    // Polls every 2 ms, up to 30 seconds, for any name in place besides out.svg, which is the
    // temporary.
    while (leftovers(place, {"out.svg"}).empty() && test_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(leftovers(place, {"out.svg"}).size(), 1U) << "no temporary appeared";
    child.send_signal(number);
    // The ending must name the signal: the program must end by it, not exit on its own.
    EXPECT_TRUE(child.wait_for_end(test_clock::now() + std::chrono::seconds(30))
                    .starts_with("killed by signal " + std::to_string(number) + " "));
    // The temporary is gone and the old drawing stays as it was.
    EXPECT_EQ(leftovers(place, {"out.svg"}), std::vector<std::string>{});
    EXPECT_EQ(read_file(target), "the old drawing");
  }
}

// Runs started together on the same -o, each with other answers: whatever
// order they end in, the file is one whole document of one of them.
TEST_F(DiagramProgram, ConcurrentRunsOnOneOutputEachLeaveAWholeDocument) {
  constexpr int runs = 4;
  std::vector<fs::path> inputs;
  std::vector<std::string> documents;
  for (int k = 0; k < runs; ++k) {
    std::string text;
    // 200 + k copies of the example make each run's document differ in its count of cases, so the
    // final file shows which run it came from.
    for (int c = 0; c < 200 + k; ++c) {
      text += example;
    }
    inputs.push_back(answers(text, "answers" + std::to_string(k) + ".txt"));
    const finished alone = diagram({"--format", "csv", inputs.back().string()});
    ASSERT_EQ(alone.ending, "exit status 0") << alone.err;
    documents.push_back(alone.out);
  }
  const fs::path target = path("out.csv");
  const auto err = open_file(path("stderr").string(), O_WRONLY | O_CREAT | O_TRUNC);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<child_process>> children;
    children.reserve(inputs.size());
    for (const fs::path& input : inputs) {
      children.push_back(std::make_unique<child_process>(
          KIRIS_DIAGRAM_BINARY,
          std::vector<std::string>{"--format", "csv", input.string(), "-o", target.string()},
          std::array<int, 3>{child_process::closed, child_process::closed, err.get()}));
    }
    for (auto& child : children) {
      EXPECT_EQ(child->wait_for_end(test_clock::now() + std::chrono::seconds(120)),
                "exit status 0");
    }
    // After each round the file must equal one run's whole document, never a mix.
    EXPECT_NE(std::find(documents.begin(), documents.end(), read_file(target)), documents.end());
  }
  EXPECT_EQ(read_file(path("stderr")), "");
  std::vector<std::string> known{"out.csv", "stdout", "stderr"};
  for (const fs::path& input : inputs) {
    known.push_back(input.filename().string());
  }
  // No temporary of any run may stay in the folder.
  EXPECT_EQ(leftovers(folder(), known), std::vector<std::string>{});
}

// Standard output cannot be taken back: a read error there still ends in a
// whole document, of the cases drawn before it; a file to be replaced is
// left as it was.
TEST_F(DiagramProgram, ClosesTheDocumentAfterAReadError) {
  // A closed standard input fails to read with EBADF; the JSON array is still opened and closed,
  // "[]".
  const finished closed =
      run_from(KIRIS_DIAGRAM_BINARY, {"--format", "json"}, child_process::closed);
  EXPECT_EQ(closed.ending, "exit status 1");
  EXPECT_EQ(closed.out, "[]\n");
  EXPECT_EQ(closed.err, "kiris-diagram: cannot read standard input: Bad file descriptor\n");
  const finished svg = run_from(KIRIS_DIAGRAM_BINARY, {}, child_process::closed);
  EXPECT_EQ(svg.ending, "exit status 1");
  // The default SVG output is also finished after the read error.
  EXPECT_TRUE(svg.out.ends_with("</svg>\n")) << svg.out;

  write_file(path("out.json"), "old");
  const finished kept =
      run_from(KIRIS_DIAGRAM_BINARY, {"--format", "json", "-o", path("out.json").string()},
               child_process::closed);
  EXPECT_EQ(kept.ending, "exit status 1");
  EXPECT_EQ(read_file(path("out.json")), "old");

  // A folder is refused when it is opened, before any document begins.
  const finished folder_input = diagram({"--format", "json", folder().string()});
  EXPECT_EQ(folder_input.ending, "exit status 2");
  EXPECT_EQ(folder_input.out, "");
  EXPECT_EQ(folder_input.err,
            "kiris-diagram: cannot read " + folder().string() + ": Is a directory\n");
}

struct undrawable_run {
  const char* why;
  std::string name;
  std::string text;
  std::vector<std::string> options;
  const char* ending;
  // Whether the run must replace the old drawing or leave it as it was.
  bool replaced;  // whether the old drawing gives way
};

// A run that could draw no case at all leaves the old drawing; one that
// read no case because there was none writes the empty document it asked
// for.
TEST_F(DiagramProgram, LeavesTheOldFileWhenNoCaseCouldBeDrawn) {
  std::string spoilt = example;
  spoilt.replace(0, 1, "-4");
  const std::vector<undrawable_run> rows{
      {"a beam file that does not parse", "beam.toml", "length = [\n", {}, "exit status 1", false},
      {"a beam file no support holds",
       "beam.toml",
       "length = 6\nE = 200\nI = 8e-5\n",
       {},
       "exit status 1",
       false},
      {"answers whose only case is no beam", "answers.txt", spoilt, {}, "exit status 1", false},
      {"a case asked for that is not there",
       "answers.txt",
       example,
       {"--case", "2"},
       "exit status 1",
       false},
      {"an empty answers file", "answers.txt", "", {}, "exit status 0", true},
  };
  const fs::path target = path("beam.svg");
  for (const undrawable_run& row : rows) {
    SCOPED_TRACE(row.why);
    write_file(target, "the old drawing");
    const fs::path input = answers(row.text, row.name);
    std::vector<std::string> arguments = row.options;
    // Options first, then the input, then -o and the target.
    arguments.insert(arguments.end(), {input.string(), "-o", target.string()});
    const finished r = diagram(arguments);
    EXPECT_EQ(r.ending, row.ending) << r.err;
    if (row.replaced) {
      EXPECT_TRUE(read_file(target).ends_with("</svg>\n"));
    } else {
      EXPECT_EQ(read_file(target), "the old drawing");
    }
    // No temporary may stay beside beam.svg in any row.
    EXPECT_EQ(leftovers(folder(), {"beam.svg", "beam.toml", "answers.txt", "stdout", "stderr"}),
              std::vector<std::string>{});
  }
}

// A cantilever with a tip load, in ten lines.
const std::string good_beam =
    "length = 6\nE = 200\nI = 8e-5\n[[support]]\nx = 0\nkind = \"fixed\"\n"
    "[[load]]\nkind = \"point\"\nx = 6\nP = 2\n";

struct bad_beam_file {
  const char* why;
  std::string text;
  // Each expected line of standard error, after beam.toml's full path; order counts.
  std::vector<std::string> messages;  // each after "beam.toml"
};

// Each bad file is reported by its line and key, or by its case when it is
// no beam, and skipped with status 1; the good file after it is drawn as
// case 2 all the same.
TEST_F(DiagramProgram, ReportsBadBeamFilesByLineAndKeyAndDrawsTheOthers) {
  const std::vector<bad_beam_file> rows{
      {"a syntax error: line, column and the parser's words",
       "length = 6\nE = 200\nI = 8e-5\n[[support\nx = 0\n",
       {":4:10: not TOML: Error while parsing table header: expected ']', saw '\\n'"}},
      {"typos of a key and of a table",
       "lenght = 6\nE = 200\nI = 8e-5\n[[loads]]\nx = 1\n[[support]]\nx = 0\nkind = \"fixed\"\n",
       {":1: unknown key \"lenght\" in the beam; expected title, length, E, I, "
        "[section], [limits], x_b, [[support]], [[load]]",
        ":4: unknown key \"loads\" in the beam; expected title, length, E, I, "
        "[section], [limits], x_b, [[support]], [[load]]",
        ": missing key length in the beam (m)"}},
      {"a key of another kind of load",
       good_beam + "[[load]]\nkind = \"point\"\nx = 1\nP = 2\nw = 3\n",
       {":15: unknown key \"w\" in a point [[load]]; expected kind, x, P"}},
      {"wrong types, a wrong unit, an unknown kind, a missing value",
       "length = \"6 kg\"\nE = true\nI = \"8000 cm4\"\n[[support]]\nx = 0\nkind = \"hinge\"\n"
       "[[load]]\nkind = \"point\"\nx = 2\n[[load]]\nkind = \"distributed\"\nfrom = 1\nto = 2\n"
       "w = [1, 2, 3]\n",
       {":1: length = \"6 kg\": \"kg\" is not a unit it takes; length takes m, cm or mm",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one message over two lines
        ":2: E is a boolean; E takes a number in GPa or a string such as \"12 GPa\" with GPa, MPa, "
        "N/mm2 or N/mm^2",
        ":6: kind = \"hinge\" is not a kind of a [[support]]; expected \"pin\", \"roller\" or "
        "\"fixed\"",
        ":7: missing key P in a point [[load]] (kN)",
        ":14: w holds 3 values; it takes one, or two as [start, end]"}},
      {"supports as a number and as a single table",
       "length = 6\nE = 200\nI = 8e-5\nsupport = 4\n[load]\nkind = \"point\"\n",
       {":4: support is a number; it takes tables, each headed [[support]]",
        ":5: load is a table; it takes tables, each headed [[load]]"}},
      {"a single pin: the beam turns",
       "length = 6\nE = 200\nI = 8e-5\n[[support]]\nx = 3\nkind = \"pin\"\n",
       {": case 1: a single pin at x = 3 cannot hold the beam: it turns about it; add a support "
        "or fix this one; case skipped"}},
      {"no support, a load off the beam, a load that runs backwards",
       "length = 6\nE = 200\nI = 8e-5\n[[load]]\nkind = \"point\"\nx = \"700 cm\"\nP = 1\n"
       "[[load]]\nkind = \"distributed\"\nfrom = 4\nto = 4\nw = 1\n",
       {": case 1: load 1: x = 7 lies outside the beam [0, 6]; case skipped",
        ": case 1: load 2: to = 4 is not past from = 4; case skipped",
        ": case 1: no support holds the beam; case skipped"}},
      {"I beside a section, a misspelt profile and material, both the beam's E",
       "length = 6\nE = 200\nI = 8e-5\n[section]\nshape = \"IPE 310\"\nmaterial = \"S240\"\n"
       "[[support]]\nx = 0\nkind = \"fixed\"\n",
       {":6: material = \"S240\" is no material known here; the nearest are \"S235\", \"S275\" "
        "or \"C20\"",
        ":4: shape = \"IPE 310\" is no shape or rolled profile; the nearest are \"IPE 300\", "
        "\"IPE 330\" or \"IPE 360\"",
        ":2: E and the [section]'s material both give the beam's E; give one of them",
        ":3: I and [section] both give the beam's I; give one of them"}},
      {"a section's dimensions that make no shape, and bad limits",
       "length = 6\nE = 200\n[section]\nshape = \"I\"\nh = \"300 mm\"\nb = \"5 mm\"\n"
       "tw = \"7 mm\"\ntf = \"10 mm\"\n[limits]\ndeflection = \"L/0\"\nstress = \"16 kPa\"\n"
       "shear_stress = -3\n[[support]]\nx = 0\nkind = \"fixed\"\n",
       {":3: the I's web tw is wider than its flange b",
        ":10: deflection = \"L/0\": L/ takes a positive number, as in \"L/300\"",
        ":11: stress = \"16 kPa\": \"kPa\" is not a unit it takes; stress takes MPa, N/mm2, "
        "N/mm^2, kN/cm2, kN/cm^2, kgf/cm2 or kgf/cm^2",
        ":12: shear_stress must be positive"}},
      {"limits without a section",
       "length = 6\nE = 200\nI = 8e-5\n[limits]\nstress = 160\n[[support]]\nx = 0\n"
       "kind = \"fixed\"\n",
       {":4: [limits] holds the beam to stresses a [section] gives; give the beam a [section] in "
        "place of I"}},
      {"two supports at one place, E not positive",
       "length = 6\nE = 0\nI = 8e-5\n[[support]]\nx = 2\nkind = \"pin\"\n[[support]]\nx = "
       "\"2000 mm\"\nkind = \"roller\"\n",
       {": case 1: E = 0 is not a positive finite number; case skipped",
        ": case 1: supports 1 and 2 stand at one x = 2; case skipped"}},
  };
  write_file(path("good.toml"), good_beam);
  for (const bad_beam_file& row : rows) {
    SCOPED_TRACE(row.why);
    write_file(path("beam.toml"), row.text);
    const finished r =
        diagram({"--format", "json", path("beam.toml").string(), path("good.toml").string()});
    EXPECT_EQ(r.ending, "exit status 1");
    std::vector<std::string> expected;
    for (const std::string& message : row.messages) {
      // Syntax and key errors carry "; case 1 skipped" after them; messages starting ": case"
      // already say the case is skipped.
      const bool syntax_or_key = !message.starts_with(": case");
      expected.push_back(path("beam.toml").string() + message +
                         (syntax_or_key ? "; case 1 skipped" : ""));
    }
    // The lines must match exactly and in order.
    EXPECT_EQ(lines_of(r.err), expected);
    const auto objects = lines_of(r.out);
    // "[", case 2 and "]".
    ASSERT_EQ(objects.size(), 3U) << r.out;
    EXPECT_TRUE(objects[1].starts_with("{\"case\": 2, ")) << objects[1];
  }
}

// Answers files and beam files in one run are numbered in the order given;
// standard input is answers unless --input beam, which also takes a beam
// file of any name.
TEST_F(DiagramProgram, NumbersTheCasesOfSeveralInputsInTheirOrder) {
  const fs::path two_cases = answers(example + example);
  write_file(path("beam.toml"), good_beam);
  const finished mixed =
      diagram({"--format", "json", path("beam.toml").string(), two_cases.string(), "-"}, two_cases);
  ASSERT_EQ(mixed.ending, "exit status 0") << mixed.err;
  const auto objects = lines_of(mixed.out);
  ASSERT_EQ(objects.size(), 7U) << mixed.out;
  // A beam file's object lists its reactions by support; the answers objects open with r1_kN, 5 kN
  // in each.
  EXPECT_TRUE(
      objects[1].starts_with("{\"case\": 1, \"reactions\": [{\"x\": 0, \"kind\": \"fixed\""))
      << objects[1];
  for (std::size_t k = 2; k <= 5; ++k) {
    EXPECT_TRUE(objects[k].starts_with("{\"case\": " + std::to_string(k) + ", \"r1_kN\": 5, "))
        << objects[k];
  }
  write_file(path("beam.txt"), good_beam);
  const finished named =
      diagram({"--format", "json", "--input", "beam", path("beam.txt").string()});
  const finished piped = diagram({"--format", "json", "--input", "beam"}, path("beam.txt"));
  EXPECT_EQ(named.ending, "exit status 0") << named.err;
  EXPECT_EQ(piped.ending, "exit status 0") << piped.err;
  // In the mixed output every object but the last ends with a comma; a single-case output has
  // none, hence the "," added.
  EXPECT_EQ(lines_of(named.out)[1] + ",", objects[1]);
  EXPECT_EQ(lines_of(piped.out)[1] + ",", objects[1]);
  // Without --input beam the same text is answers: not a number.
  const finished as_answers = diagram({"--format", "json"}, path("beam.txt"));
  EXPECT_EQ(as_answers.ending, "exit status 1");
  EXPECT_NE(as_answers.err.find("standard input: case 1, answer 1 (span, m): not a number"),
            std::string::npos)
      << as_answers.err;
}

// The units a file may give are converted once, on reading: the same beam
// in bare numbers and in strings with units solves to the same figures.
TEST_F(DiagramProgram, ReadsQuantitiesWithTheirUnits) {
  write_file(path("bare.toml"),
             "length = 4.8\nE = 30\nI = 5.4e-3\nx_b = 2.4\n[[support]]\nx = 0\nkind = \"fixed\"\n"
             "[[support]]\nx = 4.8\nkind = \"fixed\"\n[[load]]\nkind = \"distributed\"\nfrom = 0\n"
             "to = 4.8\nw = 18\n[[load]]\nkind = \"point\"\nx = 2.4\nP = 25\n[[load]]\n"
             "kind = \"moment\"\nx = 1\nM = 2\n");
  // The same beam in units: 480 cm = 4.8 m, 30000 N/mm2 = 30 GPa, 540000 cm^4 = 5.4e-3 m^4, 2400
  // mm = 2.4 m, 18000 N/m = 18 kN/m, 25000 N = 25 kN, 100 cm = 1 m and 2000 N·m = 2 kNm.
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
  // The whole output must be equal byte for byte.
  EXPECT_EQ(units.out, bare.out);
}

// A beam file is read no further than a beam file can be long: a device
// that never ends, or a file too long for one, is refused as its case, and
// the cases around it are written to -o with no temporary left.
TEST_F(DiagramProgram, RefusesABeamFileLongerThanABeamFileNeeds) {
  struct row {
    const char* why;
    std::vector<std::string> options;
    std::string input;
  };
  write_file(path("good.toml"), good_beam);
  // A link to a device that never ends, named .toml; the row that gives /dev/zero directly needs
  // --input beam instead.
  fs::create_symlink("/dev/zero", path("zero.toml"));
  std::string deep = "[a";
  // "[a" plus 239999 ".a" and "]\n" is 2 + 479998 + 2 = 480002 bytes, well past the 65536 the
  // message names.
  for (int k = 1; k < 240000; ++k) {
    deep += ".a";
  }
  write_file(path("deep.toml"), deep + "]\n");
  const std::vector<row> rows{
      {"a device that never ends, named a beam file", {"--input", "beam"}, "/dev/zero"},
      {"a .toml link to a device that never ends", {}, path("zero.toml").string()},
      {"a table header nested 240000 deep", {}, path("deep.toml").string()},
  };
  const std::string good = path("good.toml").string();
  const fs::path target = path("out.json");
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    std::vector<std::string> arguments = r.options;
    arguments.insert(arguments.end(),
                     {"--format", "json", "-o", target.string(), good, r.input, good});
    const finished run = diagram(arguments);
    EXPECT_EQ(run.ending, "exit status 1");
    EXPECT_EQ(run.err, r.input +
                           ": more than 65536 bytes; a beam file holds at most 65536; case 2 "
                           "skipped\n");
    const auto objects = lines_of(read_file(target));
    // "[", case 1, case 3 and "]".
    EXPECT_EQ(objects.size(), 4U) << read_file(target);
    // Indexing only when four lines came back, so a short output fails the count without reading
    // past it.
    if (objects.size() == 4) {
      EXPECT_TRUE(objects[1].starts_with("{\"case\": 1, ")) << objects[1];
      EXPECT_TRUE(objects[2].starts_with("{\"case\": 3, ")) << objects[2];
    }
    EXPECT_EQ(leftovers(folder(),
                        {"good.toml", "zero.toml", "deep.toml", "out.json", "stdout", "stderr"}),
              std::vector<std::string>{});
  }
}

// Opens a FIFO for writing once a reader has opened it, or gives up at the
// deadline; the write end is left blocking.
unique_fd open_writer(const fs::path& fifo, test_clock::time_point deadline) {
  for (;;) {
    // Opening a FIFO for writing with O_NONBLOCK fails with ENXIO while no reader has it open.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return unique_fd(fd);
    }
    // Any other error, or the deadline passing, gives an empty handle.
    if (errno != ENXIO || test_clock::now() > deadline) {
      return {};
    }
    // Retries every 2 ms until the program opens the FIFO for reading.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Each FIFO's writer opens it once, as a shell's process substitution does:
// the program must open each once, when its turn comes, and read it whole.
TEST_F(DiagramProgram, OpensEachFifoOnceWhenItsTurnComes) {
  const fs::path beam_fifo = path("beam.toml");
  const fs::path answers_fifo = path("answers");
  ASSERT_EQ(::mkfifo(beam_fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(answers_fifo.c_str(), 0600), 0);
  const auto out = open_file(path("stdout").string(), O_WRONLY | O_CREAT | O_TRUNC);
  const auto err = open_file(path("stderr").string(), O_WRONLY | O_CREAT | O_TRUNC);
  child_process child(KIRIS_DIAGRAM_BINARY,
                      {"--format", "json", beam_fifo.string(), answers_fifo.string()},
                      {child_process::closed, out.get(), err.get()});
  const auto deadline = test_clock::now() + std::chrono::seconds(30);
  // Writers open in argument order; each open succeeds only once the program has opened that FIFO
  // for reading, so a program reaching the answers FIFO first would leave the beam writer waiting
  // until the deadline.
  for (const auto& [fifo, text] :
       {std::pair{beam_fifo, good_beam}, std::pair{answers_fifo, example}}) {
    SCOPED_TRACE(fifo.filename().string());
    const unique_fd writer = open_writer(fifo, deadline);
    ASSERT_GE(writer.get(), 0) << "the program never opened it";
    // Each writer closes when its iteration ends, which gives the program the end of that input.
    EXPECT_TRUE(write_all(writer.get(), text));
  }
  EXPECT_EQ(child.wait_for_end(deadline), "exit status 0") << read_file(path("stderr"));
  const auto objects = lines_of(read_file(path("stdout")));
  ASSERT_EQ(objects.size(), 4U) << read_file(path("stdout"));
  EXPECT_TRUE(objects[1].starts_with("{\"case\": 1, \"reactions\": ")) << objects[1];
  // The beam file is case 1 with its reactions, and the answers case 2 with 5 kN at the left.
  EXPECT_TRUE(objects[2].starts_with("{\"case\": 2, \"r1_kN\": 5, ")) << objects[2];
}

}  // namespace
}  // namespace kiris::testing
