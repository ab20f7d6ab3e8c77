// The page of each case: its heading, the steps with the equations as
// MathML, the results table. Long equations break between terms into the
// rows of a table, since browsers do not break MathML lines themselves.
#include "diagram/html_writer.h"

#include <variant>

#include "diagram/math_markup.h"
#include "diagram/significant_digits.h"
#include "diagram/text_layout.h"
#include "diagram/worked_render.h"
#include "diagram/worked_solution.h"
#include "diagram/worked_words.h"

namespace kiris::diagram {

namespace {

// A line of an equation on an A4 page in the document's size, in the
// columns its text form takes.
constexpr std::size_t line_columns = 64;

// The math fonts Debian ships (fonts-stix, fonts-dejavu-extra) before any
// the system prefers: the brackets stretch only with one of them.
constexpr std::string_view style = R"(body {
  font-family: 'DejaVu Serif', 'STIX Two Text', 'STIX', serif;
  color: #111;
  line-height: 1.45;
  max-width: 52em;
  margin: 2em auto;
  padding: 0 1em;
}
math { font-family: 'STIX Two Math', 'STIX Math', 'DejaVu Math TeX Gyre', math; }
h1 { font-size: 1.45em; margin-bottom: 0.2em; }
h2 { font-size: 1.1em; margin: 1.3em 0 0.4em; border-bottom: 1px solid #aaa; }
p { margin: 0.3em 0; }
.eq { margin: 0.35em 0 0.35em 1.5em; overflow-x: auto; }
.eq math { display: block; text-align: left; }
.eq mfrac > * { math-style: normal; math-depth: 0; }
table.results { border-collapse: collapse; margin-top: 0.5em; }
table.results th, table.results td { border: 1px solid #999; padding: 0.2em 0.7em; }
table.results td.number { text-align: right; font-variant-numeric: tabular-nums; }
@page { size: A4; margin: 15mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  section.case + section.case { break-before: page; }
  h2 { break-after: avoid; }
  .eq, tr { break-inside: avoid; }
}
)";

std::string escaped_text(std::string_view text) {
  return mathml::escaped(text);
}

// Fills lines greedily: each piece takes its columns plus one. A piece that would carry a started
// line past 64 begins a new line, indented by 2em. Pieces of 30, 25 and 20 columns take 31 and 26,
// so 57, and then 21 would make 78, so the third opens a second line. A piece wider than 64 still
// goes whole onto a line of its own.
void append_equation(std::string& out, const equation& eq) {
  const std::vector<equation_piece> pieces = equation_pieces(eq, true);
  std::vector<std::string> lines(1);
  std::size_t used = 0;
  for (const equation_piece& piece : pieces) {
    const std::size_t width = piece.columns + 1;
    if (used > 0 && used + width > line_columns) {
      lines.emplace_back("<mspace width=\"2em\"/>");
      used = 0;
    }
    lines.back() += piece.mathml;
    used += width;
  }
  std::string content;
  // A single line stays a plain row. Several lines become a left-aligned table with one row each,
  // which is where the break falls.
  if (lines.size() == 1) {
    content = mathml::row(lines.front());
  } else {
    content = "<mtable columnalign=\"left\">";
    for (const std::string& line : lines) {
      content += "<mtr><mtd>" + mathml::row(line) + "</mtd></mtr>";
    }
    content += "</mtable>";
  }
  out += "<div class=\"eq\">" + mathml::math(content, true) + "</div>\n";
}

// The two deflection kinds break out of the switch to the final return, as does any value outside
// the listed kinds.
std::string result_unit(result_kind kind) {
  switch (kind) {
    case result_kind::reaction_force:
    case result_kind::max_shear:
      return unit_force;
    case result_kind::reaction_moment:
    case result_kind::max_moment:
    case result_kind::min_moment:
      return unit_moment;
    case result_kind::slope_left:
    case result_kind::slope_right:
      return unit_slope;
    case result_kind::deflection_at_x_b:
    case result_kind::max_deflection:
      break;
  }
  return unit_deflection;
}

// One row per result: the kind's name in the language, followed by the row's own name after a
// space when it has one. The position and the value are rounded by significant and then written by
// plain_number.
void append_results(std::string& out, language lang, const worked_solution& w) {
  const worked_words& words = worked_words_for(lang);
  out += "<table class=\"results\"><thead><tr><th>" + escaped_text(words.quantity) + "</th><th>" +
         escaped_text(words.position) + "</th><th>" + escaped_text(words.value) + "</th><th>" +
         escaped_text(words.unit) + "</th></tr></thead>\n<tbody>\n";
  for (const result_row& row : w.results) {
    std::string name(result_name(lang, row.kind));
    // A result without a name of its own is shown with the kind's name alone.
    if (!row.name.empty()) {
      name += " " + row.name;
    }
    out += "<tr><td>" + escaped_text(name) + "</td><td class=\"number\">" +
           escaped_text(plain_number(significant(row.x))) + "</td><td class=\"number\">" +
           escaped_text(plain_number(significant(row.value))) + "</td><td>" +
           escaped_text(result_unit(row.kind)) + "</td></tr>\n";
  }
  out += "</tbody></table>\n";
}

}  // namespace

// Builds the whole head in `text_`, including the language tag, title and style, and sends it in
// one write. It must come before any case, since it opens the body.
void html_writer::begin() {
  const worked_words& words = worked_words_for(lang_);
  text_ = "<!DOCTYPE html>\n<html lang=\"";
  text_ += words.language_tag;
  text_ += "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>";
  text_ += escaped_text(words.document);
  text_ += "</title>\n<style>\n";
  text_ += style;
  text_ += "</style>\n</head>\n<body>\n";
  out_.write(text_);
}

// Works the case out in full, builds its section in `text_` and writes it in one call. `cases_`
// counts the cases written, for finish.
void html_writer::write_case(const drawn_case& drawn) {
  const worked_solution w = work_out(drawn.number, drawn.beam, drawn.solution, drawn.summary);
  const worked_words& words = worked_words_for(lang_);
  ++cases_;
  text_ = "<section class=\"case\">\n<h1>";
  text_ += escaped_text(words.load_case);
  text_ += ' ';
  text_ += std::to_string(drawn.number);
  if (!w.title.empty()) {
    text_ += ": " + escaped_text(w.title);
  }
  text_ += "</h1>\n";
  int number = 0;
  // A step with no items is left out and takes no number. The results step is the exception: it is
  // always shown, since its table comes from `w.results` and not from its items. The headings are
  // therefore numbered 1, 2, 3 over the steps actually shown.
  for (const step& st : w.steps) {
    if (st.items.empty() && st.kind != step_kind::results) {
      continue;
    }
    text_ += "<h2>" + std::to_string(++number) + ". " + escaped_text(step_title(lang_, st.kind)) +
             "</h2>\n";
    for (const step_item& item : st.items) {
      // An item is either a note or an equation, so anything that is not a note is taken as an
      // equation.
      if (const auto* n = std::get_if<note>(&item)) {
        text_ += "<p>" + html_note(lang_, *n) + "</p>\n";
      } else {
        append_equation(text_, std::get<equation>(item));
      }
    }
    if (st.kind == step_kind::results) {
      append_results(text_, lang_, w);
    }
  }
  text_ += "</section>\n";
  out_.write(text_);
}

// With no case written, the body holds a sentence saying so instead of staying empty. The page is
// closed either way, and the result is always true.
bool html_writer::finish() {
  text_.clear();
  if (cases_ == 0) {
    text_ += "<p>" + escaped_text(labels_for(lang_).no_case) + "</p>\n";
  }
  text_ += "</body>\n</html>\n";
  out_.write(text_);
  return true;
}

}  // namespace kiris::diagram
