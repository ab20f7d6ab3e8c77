// The page of each case: its heading, the steps with the equations as
// MathML, the results table. Long equations break between terms into the
// rows of a table, since browsers do not break MathML lines themselves.
#include "writers/worked/html_writer.h"

#include <variant>

#include "text/number_text.h"
#include "text/significant_digits.h"
#include "text/xml_escape.h"
#include "worked/worked_solution.h"
#include "writers/svg/case_panel.h"
#include "writers/worked/math_markup.h"
#include "writers/worked/result_text.h"
#include "writers/worked/table_render.h"
#include "writers/worked/text_layout.h"
#include "writers/worked/worked_render.h"
#include "writers/worked/worked_words.h"

namespace kiris::diagram {

namespace {

// A line of an equation on an A4 page in the document's size, in the
// columns its text form takes (a fraction set on two levels takes less).
constexpr std::size_t line_columns = 84;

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
.eq { margin: 0.35em 0 0.35em 1.5em; padding: 0.15em 0; overflow-x: auto; overflow-y: hidden; }
.eq math { display: block; text-align: left; }
.eq mfrac > * { math-style: normal; math-depth: 0; }
figure { margin: 0.6em 0; }
figure svg { display: block; max-width: 100%; height: auto; }
figure.convention svg { max-width: 26em; }
table.results { border-collapse: collapse; margin-top: 0.5em; }
table.results th, table.results td { border: 1px solid #999; padding: 0.2em 0.7em; }
table.results td.number { text-align: right; font-variant-numeric: tabular-nums; }
@page { size: A4; margin: 15mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  section.case + section.case { break-before: page; }
  h2 { break-after: avoid; }
  .eq, tr, figure { break-inside: avoid; }
}
)";

// The signs in a picture: a load and a couple positive, a sagging moment
// positive, v up and y down.
constexpr std::string_view convention_sketch =
    R"(<figure class="convention"><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 420 120" )"
    R"(width="420" height="120" font-family="DejaVu Serif, serif" font-size="14">)"
    R"(<line x1="20" y1="60" x2="250" y2="60" stroke="#222" stroke-width="4"/>)"
    R"(<line x1="70" y1="12" x2="70" y2="52" stroke="#c0392b" stroke-width="2"/>)"
    R"(<path d="M64 44 L70 54 L76 44 Z" fill="#c0392b"/>)"
    R"(<text x="80" y="26">P, w &gt; 0</text>)"
    R"(<path d="M168 40 A20 20 0 1 1 168 80" fill="none" stroke="#1565c0" stroke-width="2"/>)"
    R"(<path d="M160 76 L168 82 L170 72 Z" fill="#1565c0"/>)"
    R"(<text x="196" y="36">M₀ &gt; 0</text>)"
    R"(<path d="M280 50 Q330 90 380 50" fill="none" stroke="#222" stroke-width="3"/>)"
    R"(<text x="300" y="108">M &gt; 0</text>)"
    R"(<line x1="30" y1="110" x2="30" y2="78" stroke="#2e7d32" stroke-width="2"/>)"
    R"(<path d="M25 84 L30 74 L35 84 Z" fill="#2e7d32"/><text x="38" y="90">v</text>)"
    R"(<line x1="120" y1="78" x2="120" y2="110" stroke="#2e7d32" stroke-width="2"/>)"
    R"(<path d="M115 104 L120 114 L125 104 Z" fill="#2e7d32"/><text x="128" y="104">y</text>)"
    R"(</svg></figure>)"
    "\n";

// The case as the svg format draws it, its sketch, four diagrams and table.
void append_drawing(std::string& out, const drawn_case& drawn, language lang) {
  // Wrapping the inline svg in a figure puts it under the style's figure rules: block display,
  // scaled down to the column's width, and kept whole across printed pages.
  out += "<figure>";
  out += svg_drawing(drawn, lang);
  out += "</figure>\n";
}

// Packs the equation's pieces greedily into lines of at most line_columns. Each piece counts its
// columns plus one for the space after it, and a piece that would pass the limit opens a new line
// unless the current line is still empty, so a piece wider than a line stands alone on one.
// Example: pieces of 40, 30 and 20 columns count 41, 31 and 21; 41 + 31 = 72 fits, 72 + 21 = 93
// does not, so the third starts a second line.
void append_equation(std::string& out, const equation& eq) {
  const std::vector<equation_piece> pieces = equation_pieces(eq, true);
  std::vector<std::string> lines(1);
  std::size_t used = 0;
  for (const equation_piece& piece : pieces) {
    const std::size_t width = piece.columns + 1;
    if (used > 0 && used + width > line_columns) {
      // Each continued line opens with a 2em space, so it stands indented against the first.
      lines.emplace_back("<mspace width=\"2em\"/>");
      used = 0;
    }
    lines.back() += piece.mathml;
    used += width;
  }
  std::string content;
  // A single line stays a plain mrow; only a broken equation becomes a one-column, left-aligned
  // mtable holding one row per line.
  if (lines.size() == 1) {
    content = mathml::row(lines.front());
  } else {
    content = "<mtable columnalign=\"left\">";
    for (const std::string& line : lines) {
      content += "<mtr><mtd>" + mathml::row(line) + "</mtd></mtr>";
    }
    content += "</mtable>";
  }
  // The eq class scrolls a line sideways when it is still too wide, such as a lone piece past
  // line_columns, instead of letting it spill over the page.
  out += "<div class=\"eq\">" + mathml::math(content, true) + "</div>\n";
}

// One row per result: the kind's name with the row's own name when it has one, the abscissa, and
// the value and unit as show_result formats them. Every cell is escaped, since names and words may
// hold markup characters.
void append_results(std::string& out, language lang, const worked_solution& w) {
  const page_words& words = words_for(lang);
  out += "<table class=\"results\"><thead><tr><th>" + xml_escaped(words.quantity) + "</th><th>" +
         xml_escaped(words.abscissa) + "</th><th>" + xml_escaped(words.value) + "</th><th>" +
         xml_escaped(words.unit) + "</th></tr></thead>\n<tbody>\n";
  for (const result_row& row : w.results) {
    std::string name(result_name(lang, row.kind));
    if (!row.name.empty()) {
      name += " " + row.name;
    }
    const shown_result shown = show_result(lang, row);
    std::string unit{shown.unit};
    // A support couple is shown as a magnitude, so its sense in words follows the unit to keep the
    // direction.
    if (!shown.sense.empty()) {
      unit += ' ';
      unit += shown.sense;
    }
    out += "<tr><td>" + xml_escaped(name) + "</td><td class=\"number\">" +
           xml_escaped(significant_text(row.x)) + "</td><td class=\"number\">" +
           xml_escaped(shown.value) + "</td><td>" + xml_escaped(unit) + "</td></tr>\n";
  }
  out += "</tbody></table>\n";
}

}  // namespace

// Writes the document's head and opens its body; it must come before any write_case, whose
// sections go inside that body, and finish closes it.
void html_writer::begin() {
  const page_words& words = words_for(lang_);
  text_ = "<!DOCTYPE html>\n<html lang=\"";
  text_ += words.language_tag;
  text_ += "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>";
  text_ += xml_escaped(words.document);
  text_ += "</title>\n<style>\n";
  text_ += style;
  text_ += "</style>\n</head>\n<body>\n";
  out_.write(text_);
}

// Works the case out from its drawn form and writes it as one section in a single write; the print
// style starts every section after the first on a new page.
void html_writer::write_case(const drawn_case& drawn) {
  const worked_solution w = work_out(drawn.number, drawn.beam, drawn.solution, drawn.summary);
  const page_words& words = words_for(lang_);
  ++cases_;
  text_ = "<section class=\"case\">\n<h1>";
  text_ += xml_escaped(words.load_case);
  text_ += ' ';
  text_ += std::to_string(drawn.number);
  if (!w.title.empty()) {
    text_ += ": " + xml_escaped(w.title);
  }
  text_ += "</h1>\n";
  // Steps are numbered among those shown: an empty step is skipped without taking a number, except
  // the results step, whose drawing and results table come from the case rather than its items.
  int number = 0;
  for (const step& st : w.steps) {
    if (st.items.empty() && st.kind != step_kind::results) {
      continue;
    }
    text_ += "<h2>" + std::to_string(++number) + ". " + xml_escaped(step_title(lang_, st.kind)) +
             "</h2>\n";
    if (st.kind == step_kind::results) {
      append_drawing(text_, drawn, lang_);
    }
    for (const step_item& item : st.items) {
      if (const auto* n = std::get_if<note>(&item)) {
        text_ += "<p>" + html_note(lang_, *n) + "</p>\n";
        if (n->kind == note_kind::sign_convention) {
          text_ += convention_sketch;
        }
      } else if (const auto* t = std::get_if<table>(&item)) {
        text_ += html_table(lang_, *t);
      } else {
        // Any item that is neither a note nor a table is read as an equation; std::get throws if
        // it is not one.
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

// Closes the body opened by begin; with no case written, a paragraph of the no_case words keeps
// the page from being empty. Always returns true.
bool html_writer::finish() {
  text_.clear();
  if (cases_ == 0) {
    text_ += "<p>" + xml_escaped(words_for(lang_).no_case) + "</p>\n";
  }
  text_ += "</body>\n</html>\n";
  out_.write(text_);
  return true;
}

}  // namespace kiris::diagram
