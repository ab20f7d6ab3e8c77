// Adding the same row distance to two column distances keeps their order,
// since rounding is monotonic, so each row's cells are nearest first in the
// columns' order; but two cells may round to one sum, so each distance's
// cells are gathered from every row whole and put in the grid's order
// before any is given.
#include "writers/svg/nearest_cells.h"

#include <algorithm>
#include <numeric>

namespace kiris::diagram {

nearest_cells::nearest_cells(std::vector<double> row_distances,
                             std::vector<double> column_distances)
    : rows_(std::move(row_distances)),
      columns_(std::move(column_distances)),
      by_distance_(columns_.size()),
      given_(rows_.size(), 0) {
  std::iota(by_distance_.begin(), by_distance_.end(), std::size_t{0});
  std::sort(by_distance_.begin(), by_distance_.end(),
            [&](std::size_t a, std::size_t b) { return columns_[a] < columns_[b]; });
  if (columns_.empty()) {
    return;
  }
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    heads_.emplace(rows_[row] + columns_[by_distance_[0]], row);
  }
}

void nearest_cells::gather_nearest() {
  ring_.clear();
  ring_at_ = 0;
  if (heads_.empty()) {
    return;
  }
  const double nearest = heads_.top().first;
  while (!heads_.empty() && heads_.top().first == nearest) {
    const std::size_t row = heads_.top().second;
    heads_.pop();
    std::size_t& at = given_[row];
    while (at < by_distance_.size() && rows_[row] + columns_[by_distance_[at]] == nearest) {
      ring_.push_back({row, by_distance_[at]});
      ++at;
    }
    if (at < by_distance_.size()) {
      heads_.emplace(rows_[row] + columns_[by_distance_[at]], row);
    }
  }
  std::sort(ring_.begin(), ring_.end(), [](const grid_cell& a, const grid_cell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
}

std::optional<grid_cell> nearest_cells::next() {
  if (ring_at_ == ring_.size()) {
    gather_nearest();
  }
  if (ring_at_ == ring_.size()) {
    return std::nullopt;
  }
  return ring_[ring_at_++];
}

}  // namespace kiris::diagram
