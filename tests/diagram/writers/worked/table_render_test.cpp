// A table of the worked solution as the text and the page write it: its
// columns side by side while they fit, in blocks below when not, each number
// right under the end of its heading, and the page's rows one cell a column.
#include "writers/worked/table_render.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/text_lines.h"
#include "writers/worked/text_layout.h"
#include "writers/worked/worked_render.h"

namespace kiris::diagram {
namespace {

using kiris::testing::lines_of;

// Two parts under `count` columns whose numbers take `digits` digits, the
// sums under every other column.
struct table_size {
  std::size_t count;
  int digits;
};

table table_of(table_size size) {
  const auto [count, digits] = size;
  const auto shown = [digits = digits](double v) {
    math_node n = result(v);
    n.digits = digits;
    return n;
  };
  table t;
  for (std::size_t c = 0; c < count; ++c) {
    std::string name = "Q";
    name += std::to_string(c);
    t.header.push_back(symbol(name, "i"));
    t.units.emplace_back("m⁴");
  }
  for (const section::part_kind part : {section::part_kind::top_fillets, section::part_kind::web}) {
    table_row row{part, std::to_string(t.rows.size() + 1), {}};
    for (std::size_t c = 0; c < count; ++c) {
      row.cells.emplace_back(shown(-1.234567891e-10 * static_cast<double>(c + 1)));
    }
    t.rows.push_back(row);
  }
  for (std::size_t c = 0; c < count; ++c) {
    t.sums.push_back(c % 2 == 0 ? std::optional<math_node>(shown(2.5e-10)) : std::nullopt);
  }
  return t;
}

// The column of the terminal where `text` ends in `line`; 0 when it is not there.
std::size_t end_of(const std::string& line, const std::string& text) {
  const std::size_t at = line.find(text);
  return at == std::string::npos ? 0 : columns(line.substr(0, at + text.size()));
}

TEST(TableRender, ColumnsGoIntoBlocksThatFitTheLine) {
  struct row {
    const char* reason;
    table_size size;
    std::size_t blocks;
  };
  const row rows[] = {
      {"three columns fit beside the names", {3, 4}, 1},
      // The names take 1 + 2 + 16 columns, each number 17 (−6.17283946×10⁻¹⁰)
      // and the gap before it 2: three columns a block fill 76 of the 77 left.
      {"six wide columns go three a block", {6, 9}, 2},
      {"seven, the seventh in a block of its own", {7, 9}, 3},
      // At 7 digits a number takes 15: a fourth column would make a line of
      // 3 + 19 + 4·17 = 90.
      {"a fourth column that would pass the line's end", {6, 7}, 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    const table t = table_of(r.size);
    const std::vector<std::string> lines = lines_of(text_table(language::english, t, "   "));
    std::size_t headings = 0;
    for (const std::string& line : lines) {
      EXPECT_LE(columns(line), text_width) << line;
      headings += line.find("part") != std::string::npos ? 1U : 0U;
    }
    EXPECT_EQ(headings, r.blocks);
    // Each heading once, each number under its heading's end, in both rows.
    for (std::size_t c = 0; c < r.size.count; ++c) {
      std::string heading = plain_math(t.header[c]);
      heading += " [m⁴]";
      std::size_t found = 0;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t end = end_of(lines[k], heading);
        if (end == 0) {
          continue;
        }
        ++found;
        ASSERT_LT(k + 3, lines.size());
        for (std::size_t part = 0; part < 2; ++part) {
          const std::string& cells = lines[k + 2 + part];
          EXPECT_EQ(cells.substr(0, 4), "   " + t.rows[part].index) << cells;
          EXPECT_EQ(end_of(cells, plain_math(*t.rows[part].cells[c])), end) << cells;
        }
      }
      EXPECT_EQ(found, 1U) << heading;
    }
  }
}

TEST(TableRender, ThePageHasACellForEveryColumnOfEveryRow) {
  const table t = table_of({6, 4});
  const std::string page = html_table(language::turkish, t);
  std::size_t rows = 0;
  for (const std::string& line : lines_of(page)) {
    if (!line.starts_with("<tr><td>")) {
      continue;
    }
    ++rows;
    std::size_t cells = 0;
    for (std::size_t at = line.find("<td"); at != std::string::npos;
         at = line.find("<td", at + 1)) {
      ++cells;
    }
    EXPECT_EQ(cells, t.header.size() + 2) << line;
  }
  EXPECT_EQ(rows, t.rows.size() + 1) << page;
  EXPECT_NE(page.find("<td style=\"white-space: nowrap\">üst köşe dolguları</td>"),
            std::string::npos);
  EXPECT_NE(page.find("<tr><td>Σ</td>"), std::string::npos);
}

}  // namespace
}  // namespace kiris::diagram
