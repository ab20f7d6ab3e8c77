// The driver over cases given in memory: which cases are written, skipped
// or reported, and the exit status that says so.
#include "app/write_cases.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "support/text_lines.h"
#include "support/written_document.h"
#include "writers/json/json_writer.h"

namespace kiris::diagram {
namespace {

using testing::lines_of;

// The infinities and NaN below spoil a case's span, P or I, or the start of a zero w.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// A case_source over cases held in memory. It hands them out in order and, once they are spent,
// can end with one bad-input message instead of a plain end, which lets a test act like a file
// that fails partway.
class listed_cases final : public case_source {
 public:
  explicit listed_cases(std::vector<load_case> cases, std::string bad_end = "")
      : cases_(std::move(cases)), bad_end_(std::move(bad_end)) {}
  // Past the last case, a non-empty bad_end_ is returned once as a bad outcome, and every call
  // after that reports ended.
  next_case read_case(beam& into) override {
    if (next_ < cases_.size()) {
      into = beam_of(cases_[next_++]);
      return {case_outcome::read, {}};
    }
    if (!bad_end_.empty()) {
      // std::exchange hands the message over and leaves bad_end_ empty, so the next call falls
      // through to ended.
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
  std::string name_ = "beam.txt";
};

struct run_result {
  int status;
  std::string document;
  std::string errors;
};

// Builds a Writer over a captured document, with `extra` going to its constructor. It runs
// write_cases over the listed cases, where only_case is 0 for every case or a case number counted
// from 1.
template <typename Writer, typename... Extra>
run_result run(std::vector<load_case> cases, int only_case, std::string bad_end, Extra... extra) {
  captured document;
  captured errors;
  text_output out(document.get());
  Writer writer(out, extra...);
  listed_cases source(std::move(cases), std::move(bad_end));
  const int status = write_cases(source, writer, only_case, errors.get()).status;
  // The writer is finished before document.text(), so what it closes the document with is in the
  // file when it is read back.
  EXPECT_TRUE(writer.finish());
  return {status, document.text(), errors.text()};
}

TEST(WriteCases, SkipsACaseThatIsNoBeamNamingItsAnswersAndDrawsTheOthers) {
  struct row {
    const char* why;
    void (*spoil)(load_case&);
    std::vector<std::string> messages;
  };
  // Each row spoils the middle case of three. The driver must skip it with one message per bad
  // answer, naming case 2 and the answer's number, draw cases 1 and 3, and report
  // status_case_skipped.
  const std::vector<row> rows{
      {"span zero",
       [](load_case& b) { b.k_b = 0; },
       {"beam.txt: case 2, answer 1 (span, m): 0 is not a positive finite number; case skipped"}},
      {"span infinite and E negative",
       [](load_case& b) {
         // Two faults in one case give two messages, in the order of their answers, 1 then 9.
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
         // A start of 3 plus a length of 1.5 ends at 4.5, past the 4 m span. The fault is laid on
         // answer 8, the length, since the start itself lies inside.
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
    // The four lines are the opening bracket, case 1, case 3 and the closing bracket. Cases keep
    // the input's numbers, so the skipped one leaves a gap.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_TRUE(lines[1].starts_with(R"({"case": 1,)"));
    EXPECT_TRUE(lines[2].starts_with(R"({"case": 3,)"));
  }
}

// A zero moment or zero w is no fault wherever it stands, even at a NaN position. An x_b outside
// the span is no fault either; it only leaves x_b out of the object.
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
  // These are the reactions of a 10 kN P at 1 m on a 5 m span: 10 · 4 / 5 = 8 at the left and 10 ·
  // 1 / 5 = 2 at the right.
  EXPECT_TRUE(lines[1].starts_with(R"({"case": 2, "r1_kN": 8, "r2_kN": 2,)")) << lines[1];

  // Asking for case 3 of two writes no case, names how many the input holds, and leaves an empty
  // array.
  const run_result none = run<json_writer>({example(), second}, 3, "");
  EXPECT_EQ(none.status, status_case_skipped);
  EXPECT_EQ(none.errors, "beam.txt: there is no case 3, the input holds 2\n");
  EXPECT_EQ(none.document, "[]\n");
}

TEST(WriteCases, StopsAtBadInputKeepingTheCasesBeforeIt) {
  const std::string message =
      R"(beam.txt: case 2, answer 5 (position of Mo, m): not a number: "1x")";
  // The bad answer follows case 1: the message is written as given plus a newline, and case 1
  // stays between its brackets.
  const run_result r = run<json_writer>({example()}, 0, message);
  EXPECT_EQ(r.status, status_case_skipped);
  EXPECT_EQ(r.errors, message + "\n");
  EXPECT_EQ(lines_of(r.document).size(), 3U);
}

// 1.1 + 2.2 in single precision passes 3.3 by a step of its last bit: the
// user meant the load to reach the support, and it is drawn so.
TEST(WriteCases, TakesAwLoadThatReachesTheSupportUpToSinglePrecision) {
  load_case b = example();
  b.k_b = static_cast<double>(3.3F);
  b.x_p = 1;
  b.w = 2;
  b.x_w1 = static_cast<double>(1.1F);
  b.x_wm = static_cast<double>(2.2F);
  // The rounded start plus length exceeds the rounded span, so the case passes only by the
  // tolerance.
  ASSERT_GT(b.x_w1 + b.x_wm, b.k_b);
  EXPECT_TRUE(check_load_case(b).empty());
  EXPECT_EQ(w_end(b), b.k_b);
  // At 2.3F the end lies about 0.1 past the span, far beyond single-precision steps, so exactly
  // one fault is found.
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
  // Floats in [4, 8) have exponent 2 and 23 fraction bits, so their spacing is 2^(2 - 23) = 2^-21.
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
    // With a start of 1, the load ends at 4 + steps · 2^-21. For one or two steps, w_end snaps it
    // to the span and check_load_case finds nothing; for three steps, neither happens.
    b.x_wm = 3 + r.steps * step;
    EXPECT_EQ(w_end(b) == b.k_b, r.reaches);
    EXPECT_EQ(check_load_case(b).empty(), r.reaches);
  }
}

}  // namespace
}  // namespace kiris::diagram
