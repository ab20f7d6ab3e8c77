// The text document as a terminal shows it: within eighty columns, and no
// number cut across two lines.
#include "writers/worked/text_writer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "analysis/solve_beam.h"
#include "support/captured_stream.h"
#include "support/random_beams.h"
#include "support/text_lines.h"

namespace kiris::diagram {
namespace {

using testing::lines_of;

// power of ten's dot and superscripts.
bool number_character_at(std::string_view text, std::size_t at) {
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
    if ((byte & 0xC0) == 0x80) {
      continue;
    }
    const std::string_view rest = line.substr(k);
    const bool wide = (byte >= 0xE3 && byte <= 0xED) || byte == 0xF0 ||
                      rest.starts_with("\xEF\xBC") || rest.starts_with("\xEF\xBD");
    const bool combining = byte == 0xCC || (byte == 0xCD && rest < "\xCD\xB0");
    count += combining ? 0 : wide ? 2 : 1;
  }
  return count;
}

bool ends_in_number(std::string_view line) {
  std::size_t last = line.size();
  while (last > 0 && (static_cast<unsigned char>(line[--last]) & 0xC0) == 0x80) {
  }
  return !line.empty() && number_character_at(line, last);
}

// The text format of many random beams, with titles of wide characters, as
// a terminal shows it: no line passes 80 columns, and none ends inside a
// number that the next goes on with.
TEST(TextDocument, KeepsEveryNumberOnOneLineWithinEightyColumnsOnRandomBeams) {
  const std::vector<std::string_view> title_parts{"梁", "の計算",  "😀", "보",     "ＡＢ",
                                                  "é",  "e\u0301", " ", "kiriş ", "x"};
  for (const language lang : {language::english, language::turkish}) {
    captured document;
    text_output out(document.get());
    text_writer writer(out, lang);
    std::mt19937 random(1616);
    for (int drawn = 0; drawn < 200;) {
      beam b = random_beam(random, true);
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
      if (k + 1 < lines.size() && ends_in_number(lines[k])) {
        const std::size_t start = lines[k + 1].find_first_not_of(' ');
        if (start != std::string::npos && number_character_at(lines[k + 1], start)) {
          cut.push_back(lines[k] + " / " + lines[k + 1]);
        }
      }
    }
    EXPECT_EQ(cut.size(), 0U) << (cut.empty() ? "" : cut.front());
    EXPECT_EQ(wide.size(), 0U) << (wide.empty() ? "" : wide.front());
  }
}

}  // namespace
}  // namespace kiris::diagram
