// The grid's cells nearest first must come in exactly the order a stable
// sort of the whole grid by distance gives, ties and rounding included: a
// label lands on the first free cell, so any other order moves labels.
#include "writers/svg/nearest_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kiris::diagram {
namespace {

using cells = std::vector<std::pair<std::size_t, std::size_t>>;

cells sorted_whole(const std::vector<double>& rows, const std::vector<double>& columns) {
  cells all;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      all.emplace_back(r, c);
    }
  }
  std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
    return rows[a.first] + columns[a.second] < rows[b.first] + columns[b.second];
  });
  return all;
}

cells given(const std::vector<double>& rows, const std::vector<double>& columns) {
  nearest_cells order(rows, columns);
  cells out;
  while (const auto cell = order.next()) {
    out.emplace_back(cell->row, cell->column);
  }
  return out;
}

// An evenly spaced run of cells along one axis.
struct cell_run {
  double from;
  double step;
  double span;
  std::size_t count;
};

// Squared distances from a point to the cells of a run, each zero where
// the point falls within the cell's span.
std::vector<double> squared_gaps(const cell_run& run, double at) {
  std::vector<double> out;
  for (std::size_t k = 0; k < run.count; ++k) {
    const double lo = run.from + run.step * static_cast<double>(k);
    const double gap = std::max({lo - at, at - (lo + run.span), 0.0});
    out.push_back(gap * gap);
  }
  return out;
}

TEST(NearestCells, ComeInTheOrderOfAStableSortOfTheWholeGrid) {
  std::mt19937 draw(7);
  std::vector<double> few_rows;
  std::vector<double> few_columns;
  for (int k = 0; k < 40; ++k) {
    few_rows.push_back(static_cast<double>(draw() % 4));
    few_columns.push_back(static_cast<double>(draw() % 4));
  }
  const struct {
    std::string why;
    std::vector<double> rows;
    std::vector<double> columns;
  } rows[] = {
      {"a point inside a panel: whole rings of cells at one distance",
       squared_gaps({0, 4, 11.55, 20}, 37), squared_gaps({0, 6, 40, 30}, 91)},
      {"a point beside the panel: no cell holds it", squared_gaps({10, 4, 8.4, 15}, -3.25),
       squared_gaps({10, 6, 25, 12}, 200.5)},
      {"sums that round to one value while the column distances differ: the "
       "grid's order, not the columns', decides",
       {1e16, 0.0},
       {1.0, 0.0, 2.0, 3.0}},
      {"many equal distances in both directions", few_rows, few_columns},
      {"one row", {5.0}, {3.0, 1.0, 3.0, 0.0, 1.0}},
      {"no column: nothing", {1.0, 2.0}, {}},
      {"no row: nothing", {}, {1.0, 2.0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(given(row.rows, row.columns), sorted_whole(row.rows, row.columns));
  }
}

}  // namespace
}  // namespace kiris::diagram
