// Each case as numbered steps; equations wrap between their terms, the
// continuation lines indented under the first, so no line passes 80 columns.
#include "writers/worked/text_writer.h"

#include <variant>

#include "text/number_text.h"
#include "text/significant_digits.h"
#include "text/utf8_text.h"
#include "worked/worked_solution.h"
#include "writers/worked/result_text.h"
#include "writers/worked/table_render.h"
#include "writers/worked/text_layout.h"
#include "writers/worked/worked_render.h"
#include "writers/worked/worked_words.h"

namespace kiris::diagram {

namespace {

// Items stand three columns in, and an equation's continued lines four further, so they stand
// apart from the item's first line.
constexpr std::string_view item_indent = "   ";
constexpr std::string_view continued_indent = "       ";

// One result per item, wrapped like prose: name, value, unit, a couple's sense and the abscissa in
// metres; a wrapped result continues at the deeper indent.
void append_results(std::string& out, language lang, const worked_solution& w) {
  for (const result_row& row : w.results) {
    std::string line(result_name(lang, row.kind));
    if (!row.name.empty()) {
      line += " " + row.name;
    }
    const shown_result shown = show_result(lang, row);
    line += ": " + shown.value + " ";
    line += shown.unit;
    if (!shown.sense.empty()) {
      line += " ";
      line += shown.sense;
    }
    line += ", x = " + significant_text(row.x) + " m";
    out += wrap_words(line, {item_indent, continued_indent});
  }
}

}  // namespace

void text_writer::write_case(const drawn_case& drawn) {
  const worked_solution w = work_out(drawn.number, drawn.beam, drawn.solution, drawn.summary);
  const page_words& words = words_for(lang_);
  text_.clear();
  // A blank line separates each case from the one before; the count also tells finish whether
  // anything was written.
  if (cases_++ > 0) {
    text_ += '\n';
  }
  std::string heading(words.document);
  heading += " — ";
  heading += words.load_case;
  heading += ' ';
  heading += std::to_string(drawn.number);
  if (!w.title.empty()) {
    // A title is the beam file's: a control character in it would drive the terminal.
    heading += ": " + utf8::displayable(w.title);
  }
  text_ += wrap_words(heading, {"", "  "});
  // The underline follows the heading's width in columns, capped at text_width for a heading long
  // enough to wrap.
  text_ += std::string(std::min<std::size_t>(columns(heading), text_width), '=') + "\n";
  int number = 0;
  for (const step& st : w.steps) {
    // An empty step is skipped without using a number, but the results step always shows, since
    // its results list comes from the worked solution, not from its items.
    if (st.items.empty() && st.kind != step_kind::results) {
      continue;
    }
    text_ += '\n';
    text_ += wrap_words(std::to_string(++number) + ". " + std::string(step_title(lang_, st.kind)),
                        {"", item_indent});
    for (const step_item& item : st.items) {
      if (const auto* n = std::get_if<note>(&item)) {
        text_ += wrap_words(plain_note(lang_, *n), {item_indent, item_indent});
        continue;
      }
      if (const auto* t = std::get_if<table>(&item)) {
        text_ += text_table(lang_, *t, item_indent);
        continue;
      }
      // Only the text of each equation piece is kept, for wrap_pieces to break between them.
      std::vector<std::string> pieces;
      for (equation_piece& piece : equation_pieces(std::get<equation>(item), false)) {
        pieces.push_back(std::move(piece.text));
      }
      text_ += wrap_pieces(pieces, {item_indent, continued_indent});
    }
    if (st.kind == step_kind::results) {
      append_results(text_, lang_, w);
    }
  }
  out_.write(text_);
}

// With no case written, the no_case words stand alone; otherwise nothing is left to write. Always
// returns true.
bool text_writer::finish() {
  if (cases_ == 0) {
    text_.assign(words_for(lang_).no_case);
    text_ += '\n';
    out_.write(text_);
  }
  return true;
}

}  // namespace kiris::diagram
