// Numbers right-aligned under their headings, names left-aligned; the row
// of sums under a rule, named Σ.
#include "writers/worked/table_render.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "text/xml_escape.h"
#include "writers/worked/math_markup.h"
#include "writers/worked/text_layout.h"
#include "writers/worked/worked_render.h"
#include "writers/worked/worked_words.h"

namespace kiris::diagram {

namespace {

constexpr std::string_view sum_name = "Σ";
// The blank columns between neighbouring columns; each block's rule counts them too.
constexpr std::size_t gap = 2;

std::string heading(const table& t, std::size_t c) {
  return plain_math(t.header[c]) + " [" + t.units[c] + "]";
}

std::string shown_cell(const std::optional<math_node>& cell) {
  return cell ? plain_math(*cell) : std::string{};
}

// Pads by terminal columns, not bytes, so lines holding multibyte signs still align; text already
// as wide as width, or wider, gets no fill.
std::string padded(const std::string& text, std::size_t width, bool right) {
  const std::size_t fill = width - std::min(width, columns(text));
  return right ? std::string(fill, ' ') + text : text + std::string(fill, ' ');
}

}  // namespace

std::string text_table(language lang, const table& t, std::string_view indent) {
  // The grid: the heading row, a row a part, the sums; columns 0 and 1 the
  // index and the part's name.
  std::vector<std::vector<std::string>> grid;
  std::vector<std::string> head{"i", std::string{table_part_heading(lang)}};
  for (std::size_t c = 0; c < t.header.size(); ++c) {
    head.push_back(heading(t, c));
  }
  grid.push_back(std::move(head));
  for (const table_row& row : t.rows) {
    std::vector<std::string> line{row.index, std::string{part_name(lang, row.part)}};
    for (const std::optional<math_node>& cell : row.cells) {
      line.push_back(shown_cell(cell));
    }
    grid.push_back(std::move(line));
  }
  std::vector<std::string> sums{std::string{sum_name}, {}};
  for (const std::optional<math_node>& cell : t.sums) {
    sums.push_back(shown_cell(cell));
  }
  grid.push_back(std::move(sums));
  // The heading row sets the number of columns, and each width is the widest cell of its column,
  // counted in terminal columns.
  std::vector<std::size_t> widths(grid.front().size());
  for (const std::vector<std::string>& line : grid) {
    for (std::size_t c = 0; c < line.size(); ++c) {
      widths[c] = std::max(widths[c], columns(line[c]));
    }
  }
  // Every block repeats the index and name columns, so the value columns share the room left after
  // them. A block always takes at least its first column, even past room, so the loop always moves
  // on. Example: room 77, names 12, value widths 20, 20 and 20: 12 + 2 + 20 = 34, then 56, then 78
  // > 77, so the third column begins a second block after a blank line.
  const std::size_t room = text_width - columns(indent);
  const std::size_t names = widths[0] + gap + widths[1];
  std::string out;
  for (std::size_t first = 2; first < widths.size();) {
    std::size_t last = first;
    std::size_t used = names + gap + widths[first];
    while (last + 1 < widths.size() && used + gap + widths[last + 1] <= room) {
      used += gap + widths[++last];
    }
    if (first > 2) {
      out += '\n';
    }
    for (std::size_t r = 0; r < grid.size(); ++r) {
      // A rule as wide as the block goes under the heading row and over the sums row.
      if (r == 1 || r + 1 == grid.size()) {
        out += std::string{indent} + std::string(used, '-') + '\n';
      }
      std::string line{indent};
      line += padded(grid[r][0], widths[0], false) + std::string(gap, ' ');
      line += padded(grid[r][1], widths[1], false);
      for (std::size_t c = first; c <= last; ++c) {
        line += std::string(gap, ' ') + padded(grid[r][c], widths[c], true);
      }
      // Trims the blanks that padding leaves after an empty or narrow last cell.
      line.erase(line.find_last_not_of(' ') + 1);
      out += line + '\n';
    }
    first = last + 1;
  }
  return out;
}

// The html form needs no blocks. Headings are inline MathML with the unit in brackets, and value
// cells are right-aligned through the number class. The sums row comes last under Σ with an empty
// name cell, and an absent cell gives an empty td.
std::string html_table(language lang, const table& t) {
  const auto number_cell = [](const std::optional<math_node>& cell) {
    return "<td class=\"number\">" + (cell ? xml_escaped(plain_math(*cell)) : std::string{}) +
           "</td>";
  };
  std::string out = "<table class=\"results\"><thead><tr><th>i</th><th>";
  out += xml_escaped(table_part_heading(lang));
  out += "</th>";
  for (std::size_t c = 0; c < t.header.size(); ++c) {
    out += "<th>" + mathml::math(markup_math(t.header[c]), false) + " [" + xml_escaped(t.units[c]) +
           "]</th>";
  }
  out += "</tr></thead>\n<tbody>\n";
  for (const table_row& row : t.rows) {
    // The page's style is every case's; a part's name keeps to one line here.
    out += "<tr><td>" + xml_escaped(row.index) + "</td><td style=\"white-space: nowrap\">" +
           xml_escaped(part_name(lang, row.part)) + "</td>";
    for (const std::optional<math_node>& cell : row.cells) {
      out += number_cell(cell);
    }
    out += "</tr>\n";
  }
  out += "<tr><td>";
  out += sum_name;
  out += "</td><td></td>";
  for (const std::optional<math_node>& cell : t.sums) {
    out += number_cell(cell);
  }
  out += "</tr>\n</tbody></table>\n";
  return out;
}

}  // namespace kiris::diagram
