// The cells of a grid in order of their distance from a point, nearest
// first, without sorting the whole grid: a label that must be shown looks
// for room over a whole panel, and is nearly always placed within the first
// few rings of cells.
#pragma once

#include <cstddef>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace kiris::diagram {

struct grid_cell {
  std::size_t row = 0;
  std::size_t column = 0;
};

class nearest_cells {
 public:
  // A cell's distance is `row_distances[row] + column_distances[column]`
  // (each a squared distance, so none is negative); cells at the same
  // distance come in the grid's order, row by row, as a stable sort of the
  // whole grid would give them.
  nearest_cells(std::vector<double> row_distances, std::vector<double> column_distances);

  // The next cell, or nothing once every cell was given.
  std::optional<grid_cell> next();

 private:
  void gather_nearest();

  std::vector<double> rows_;
  std::vector<double> columns_;
  // The columns by distance, and for each row the first of them not given.
  std::vector<std::size_t> by_distance_;
  std::vector<std::size_t> given_;
  // The rows with cells left, by the distance of their nearest one.
  using head = std::pair<double, std::size_t>;
  std::priority_queue<head, std::vector<head>, std::greater<>> heads_;
  // The cells at the nearest distance not yet given, in the grid's order.
  std::vector<grid_cell> ring_;
  std::size_t ring_at_ = 0;
};

}  // namespace kiris::diagram
