// The csv document: its header, the rows asked for per case, which side of
// a jump a row holds, and the marks of a spreadsheet set to Turkish.
#include "writers/csv/csv_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "support/text_lines.h"
#include "support/written_document.h"

namespace kiris::diagram {
namespace {

using testing::lines_of;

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
  const auto lines = lines_of(write_document<csv_writer>({example(), second}, 5));
  ASSERT_EQ(lines.size(), 1U + 2 * 5);
  EXPECT_EQ(lines[0], "case,x_m,shear_kN,moment_kNm,slope_mrad,deflection_mm");
  const std::vector<std::string> xs{"0", "1", "2", "3", "4", "0", "0.75", "1.5", "2.25", "3"};
  for (std::size_t k = 1; k < lines.size(); ++k) {
    SCOPED_TRACE(lines[k]);
    std::vector<std::string> fields;
    std::istringstream row(lines[k]);
    for (std::string field; std::getline(row, field, ',');) {
      fields.push_back(field);
    }
    ASSERT_EQ(fields.size(), 6U);
    EXPECT_EQ(fields[0], k <= 5 ? "1" : "2");
    EXPECT_EQ(fields[1], xs[k - 1]);
    for (const auto& field : fields) {
      number_of(field);
    }
  }
  // At P (x = 2 of case 1) the row holds the shear right of the load; the
  // right support's row holds the value inside the span; the deflection is
  // zero on both supports.
  EXPECT_EQ(lines[3].substr(0, 9), "1,2,-5,10");
  EXPECT_EQ(lines[5].substr(0, 7), "1,4,-5,");
  EXPECT_TRUE(lines[1].ends_with(",0")) << lines[1];
  EXPECT_TRUE(lines[5].ends_with(",0")) << lines[5];
}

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
  const auto plain_lines = lines_of(write_document<csv_writer>({beam}, 7));
  const auto turkish_lines = lines_of(write_document<csv_writer>({beam}, 7, csv_marks{';', ','}));
  ASSERT_EQ(turkish_lines.size(), plain_lines.size());
  EXPECT_EQ(turkish_lines[0], "case;x_m;shear_kN;moment_kNm;slope_mrad;deflection_mm");
  int decimal_commas = 0;
  for (std::size_t k = 1; k < plain_lines.size(); ++k) {
    SCOPED_TRACE(turkish_lines[k]);
    const auto plain_fields = fields_of(plain_lines[k], ',');
    const auto turkish_fields = fields_of(turkish_lines[k], ';');
    ASSERT_EQ(turkish_fields.size(), 6U);
    for (std::size_t f = 0; f < turkish_fields.size(); ++f) {
      std::string field = turkish_fields[f];
      EXPECT_EQ(field.find('.'), std::string::npos);
      decimal_commas += field.find(',') != std::string::npos ? 1 : 0;
      std::replace(field.begin(), field.end(), ',', '.');
      EXPECT_EQ(field, plain_fields[f]);
    }
  }
  EXPECT_GT(decimal_commas, 0) << "no number with decimals was written";
}

// A segment's end gets a row of its own between the even ones, where the
// curves start to bend by another E·I: once, and not again where an even
// row falls on it; the ends of the beam have theirs already.
TEST(CsvDocument, HasARowAtEachEndOfASegment) {
  struct row {
    const char* why;
    stiffness_segment segment;
    int points;
    std::vector<std::string> xs;
  };
  const std::vector<row> rows{
      {"an end between the even rows",
       {0, 4, std::nullopt, 1.6e-4},
       5,
       {"0", "1.5", "3", "4", "4.5", "6"}},
      {"an end on an even row", {0, 4, std::nullopt, 1.6e-4}, 4, {"0", "2", "4", "6"}},
      {"both ends inside", {1.2, 2.5, 70, std::nullopt}, 3, {"0", "1.2", "2.5", "3", "6"}},
      {"a segment of the whole beam", {0, 6, 70, std::nullopt}, 3, {"0", "3", "6"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    beam b;
    b.length = 6;
    b.e = 210;
    b.i = 8.36e-5;
    b.supports = {{0, support_kind::fixed}};
    b.segments = {r.segment};
    b.loads = {{load_kind::point, 6, 6, 20, 20}};
    ASSERT_TRUE(check_beam(b).empty());
    const solve_outcome solved = solve_beam(b);
    ASSERT_TRUE(solved.solution);
    const auto lines = lines_of(write_beams<csv_writer>({b}, r.points));
    ASSERT_EQ(lines.size(), 1 + r.xs.size());
    for (std::size_t k = 0; k < r.xs.size(); ++k) {
      const std::vector<std::string> fields = fields_of(lines[k + 1], ',');
      ASSERT_EQ(fields.size(), 6U);
      EXPECT_EQ(fields[1], r.xs[k]);
      // The row holds the beam's own values there.
      const double x = number_of(fields[1]);
      const side from = x < b.length ? side::right : side::left;
      EXPECT_EQ(number_of(fields[5]), solved.solution->value(quantity::deflection, x, from));
    }
  }
}

}  // namespace
}  // namespace kiris::diagram
