// The edit distance over ASCII letters folded to one case: profile and
// material names are ASCII.
#include "section/nearest_names.h"

#include <algorithm>
#include <numeric>

#include "text/messages.h"

namespace kiris::diagram::section {

namespace {

// Only the bytes a to z are raised to A to Z. Every other byte, non-ASCII ones included, compares
// as it stands, so "ipe" and "IPE" are at distance 0.
char folded(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// Keeps one row of the dynamic-programming table. After pass i, row[j] is the distance from the
// first i characters of a to the first j of b, and `diagonal` carries the previous pass's row[j-1]
// before it is overwritten. Example: "IPE 30" against "ipe 300" gives 1, one insertion.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  // Row 0: the empty prefix of a becomes the first j characters of b by j insertions, so an empty
  // a returns b.size().
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1);
      // The cheapest of deleting a's character (above + 1), inserting b's (left + 1), or
      // substituting or matching (change).
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Each name's distance is worked out once, and the indices are stable-sorted by it so that ties
// keep the names' order. Example: distances {3, 1, 2, 1, 4} with count 3 give indices 1, 3, 2, and
// all three are kept because 2 <= 1 + 1. No names give an empty result.
std::vector<std::string> nearest_names(std::string_view typed, std::span<const std::string> names,
                                       std::size_t count) {
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::vector<std::size_t> distance(names.size());
  for (std::size_t k = 0; k < names.size(); ++k) {
    distance[k] = edit_distance(typed, names[k]);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t x, std::size_t y) { return distance[x] < distance[y]; });
  // A name much farther than the nearest is no likely meaning of the typo.
  std::vector<std::string> nearest;
  for (std::size_t k = 0; k < std::min(count, order.size()); ++k) {
    // order[0] exists whenever the loop body runs, since k < order.size().
    if (distance[order[k]] > distance[order[0]] + 1) {
      break;
    }
    nearest.push_back(names[order[k]]);
  }
  return nearest;
}

std::string quoted_choice(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The first name has no separator, the last of two or more gets the message text for "or", and
    // the others get ", ". A single name comes out just quoted, and an empty list gives an empty
    // string.
    text += k == 0 ? "" : k + 1 == names.size() ? say(message::or_word) : ", ";
    text += "\"" + names[k] + "\"";
  }
  return text;
}

}  // namespace kiris::diagram::section
