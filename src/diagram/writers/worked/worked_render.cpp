// Rendering the equation trees. Both forms put parentheses only where the
// tree needs them: a sum inside a fraction's numerator, a sum or product in
// its denominator.
#include "writers/worked/worked_render.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "text/number_text.h"
#include "text/significant_digits.h"
#include "text/xml_escape.h"
#include "writers/worked/math_markup.h"
#include "writers/worked/text_layout.h"
#include "writers/worked/worked_words.h"

namespace kiris::diagram {

namespace {

// Picks the rounding by the number's role: data goes through answer_form, an operand is cut to the
// equation's operand_digits, and a result leaves the switch to be rounded to its own node.digits.
// The exponent of the chosen form is what power_of_ten_shown tests, so this choice also decides
// where parentheses appear.
significant_number number_form(const math_node& node, int operand_digits) {
  switch (node.as) {
    case shown_as::data:
      return answer_form(node.value);
    case shown_as::operand:
      return significant(node.value, operand_digits);
    case shown_as::result:
      break;
  }
  return significant(node.value, node.digits);
}

// A sum is compound when it has more than one term, or when its only term carries a minus. So "a +
// b" and "−a" both need parentheses as a numerator, and a lone positive term does not. A node of
// any other kind is never compound.
bool compound(const math_node& node) {
  return (node.kind == node_kind::sum && node.parts.size() > 1) ||
         (node.kind == node_kind::sum && !node.parts.empty() && node.parts[0].minus);
}

// A denominator is enclosed in more cases than a numerator, because "a/b·c" or "a/b/c" would read
// as (a/b)·c. Products and fractions under the bar are therefore enclosed as well as compound
// sums.
bool compound_denominator(const math_node& node) {
  return compound(node) || node.kind == node_kind::product || node.kind == node_kind::fraction;
}

// A number shown with its power of ten is a product in text: 4010/2.461×10⁸
// reads as (4010/2.461)×10⁸, so as a denominator or a base it is enclosed.
bool power_of_ten_shown(const math_node& node, int operand_digits) {
  return node.kind == node_kind::number && number_form(node, operand_digits).exponent != 0;
}

// This is the test used for every plain-text denominator. A product b·h and a number rounded to a
// power of ten are enclosed; a bare symbol, or a number shown without an exponent, is not.
bool enclosed_denominator(const math_node& node, int operand_digits) {
  return compound_denominator(node) || power_of_ten_shown(node, operand_digits);
}

// An index made only of digits becomes Unicode subscript digits, so name "R" with index "12" gives
// "R₁₂". Any other index is written after an underscore, so "R" with "b" gives "R_b". An empty
// index leaves the name as it is.
std::string plain_symbol(const math_node& node) {
  std::string out = node.name;
  if (!node.index.empty()) {
    static constexpr std::string_view digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    bool all_digits = true;
    for (char c : node.index) {
      all_digits = all_digits && c >= '0' && c <= '9';
    }
    if (all_digits) {
      for (char c : node.index) {
        // Here c - '0' lies between 0 and 9, because all_digits stayed true only for the
        // characters '0' to '9'.
        out += digits[c - '0'];
      }
    } else {
      out += "_" + node.index;
    }
  }
  return out;
}

// Makes the same all-digits test as the text form. A numeric index is marked as a MathML number
// and any other index as an identifier, set as a subscript under the name's identifier.
std::string markup_symbol(const math_node& node) {
  std::string base = mathml::identifier(node.name);
  if (node.index.empty()) {
    return base;
  }
  const bool numeric = node.index.find_first_not_of("0123456789") == std::string::npos;
  return mathml::subscript(base,
                           numeric ? mathml::number(node.index) : mathml::identifier(node.index));
}

// The minus is the Unicode minus sign, not an ASCII hyphen, in both the text and the MathML forms.
std::string sign_text(bool minus) {
  return minus ? "−" : "+";
}

// Appends rather than operator+, which g++ 12 wrongly warns about here.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) {
    out += part;
  }
  return out;
}

}  // namespace

// Works recursively, passing the same digits to every child, so all operands of one equation round
// alike. In a sum, the first term shows only a minus, with no spaces ("−a"), and later terms are
// spaced ("a − b + c").
std::string plain_math(const math_node& node, int digits) {
  switch (node.kind) {
    case node_kind::number:
      return significant_text(number_form(node, digits));
    case node_kind::symbol:
      return plain_symbol(node);
    case node_kind::sum: {
      std::string out;
      for (std::size_t k = 0; k < node.parts.size(); ++k) {
        const math_node& part = node.parts[k];
        if (k == 0) {
          out += part.minus ? "−" : "";
        } else {
          out += joined({" ", sign_text(part.minus), " "});
        }
        out += plain_math(part, digits);
      }
      return out;
    }
    case node_kind::product: {
      std::string out;
      for (std::size_t k = 0; k < node.parts.size(); ++k) {
        out += k == 0 ? "" : "·";
        out += plain_math(node.parts[k], digits);
      }
      return out;
    }
    // The numerator is parts[0] and the denominator is parts[1]. For example, a + b over 2·c gives
    // "(a + b)/(2·c)", and a over c gives "a/c".
    case node_kind::fraction: {
      const math_node& top = node.parts[0];
      const math_node& bottom = node.parts[1];
      const std::string over = plain_math(top, digits);
      const std::string under = plain_math(bottom, digits);
      const bool enclosed = enclosed_denominator(bottom, digits);
      return joined({compound(top) ? "(" : "", over, compound(top) ? ")/" : "/",
                     enclosed ? "(" : "", under, enclosed ? ")" : ""});
    }
    // The node's single part goes between the angle brackets, followed by its power as superscript
    // digits.
    case node_kind::bracket:
      return joined({"⟨", plain_math(node.parts[0], digits), "⟩", superscript_digits(node.power)});
    case node_kind::group:
      return joined({"(", plain_math(node.parts[0], digits), ")"});
    case node_kind::call:
      return joined({node.name, "(", plain_math(node.parts[0], digits), ")"});
    case node_kind::power:
      // A base that shows its own power of ten is wrapped in parentheses. Without them, the outer
      // exponent would sit right after 10⁸ and read as belonging to it.
      if (power_of_ten_shown(node.parts[0], digits)) {
        return joined(
            {"(", plain_math(node.parts[0], digits), ")", superscript_digits(node.power)});
      }
      return plain_math(node.parts[0], digits) + superscript_digits(node.power);
  }
  // Reached only by a kind value the switch does not list; it yields an empty string.
  return {};
}

// MathML needs no parentheses around a fraction's parts, because the fraction layout keeps
// numerator and denominator apart. A sign operator is emitted only after the first term, or before
// a first term that carries a minus, so a leading plus never appears.
std::string markup_math(const math_node& node, int digits) {
  switch (node.kind) {
    case node_kind::number:
      return mathml::shown(number_form(node, digits));
    case node_kind::symbol:
      return markup_symbol(node);
    case node_kind::sum: {
      std::string out;
      for (std::size_t k = 0; k < node.parts.size(); ++k) {
        const math_node& part = node.parts[k];
        if (k > 0 || part.minus) {
          out += mathml::operation(sign_text(part.minus));
        }
        out += markup_math(part, digits);
      }
      return mathml::row(out);
    }
    case node_kind::product: {
      std::string out;
      for (std::size_t k = 0; k < node.parts.size(); ++k) {
        out += k == 0 ? "" : mathml::operation("·");
        out += markup_math(node.parts[k], digits);
      }
      return mathml::row(out);
    }
    case node_kind::fraction:
      return mathml::fraction(markup_math(node.parts[0], digits),
                              markup_math(node.parts[1], digits));
    case node_kind::bracket:
      return mathml::bracket_power(markup_math(node.parts[0], digits), node.power);
    case node_kind::group:
      return mathml::fenced(markup_math(node.parts[0], digits), mathml::parentheses);
    case node_kind::call:
      return mathml::row({mathml::identifier(node.name),
                          mathml::fenced(markup_math(node.parts[0], digits), mathml::parentheses)});
    case node_kind::power: {
      std::string base = markup_math(node.parts[0], digits);
      if (power_of_ten_shown(node.parts[0], digits)) {
        base = mathml::fenced(base, mathml::parentheses);
      }
      // The exponent is written as a number built from std::to_string(node.power), not as
      // superscript digits.
      return mathml::superscript(base, mathml::number(std::to_string(node.power)));
    }
  }
  return {};
}

namespace {

// The terms of a side, each with its sign; a fraction over a sum in text
// as "(" its terms ")/" its denominator.
void side_pieces(const math_node& side, int digits, bool markup, std::vector<equation_piece>& out) {
  const auto add = [&](std::string text, std::string mathml) {
    const std::size_t width = columns(text);
    out.push_back({std::move(text), std::move(mathml), width});
  };
  // A sum of several terms gives one piece per term, so the text can wrap between terms. The first
  // term's sign has no space after it, and later signs do: a − b + c gives the pieces "a", "− b"
  // and "+ c".
  if (side.kind == node_kind::sum && side.parts.size() > 1) {
    for (std::size_t t = 0; t < side.parts.size(); ++t) {
      const math_node& part = side.parts[t];
      std::string text;
      std::string mathml;
      if (t > 0 || part.minus) {
        text = sign_text(part.minus) + (t > 0 ? " " : "");
        mathml = mathml::operation(sign_text(part.minus));
      }
      text += plain_math(part, digits);
      if (markup) {
        mathml += markup_math(part, digits);
      }
      add(std::move(text), std::move(mathml));
    }
    return;
  }
  // Applies only to text. A fraction whose numerator is a sum of several terms is split along
  // those terms: "(" goes before the first piece, and ")/" plus the denominator go after the last.
  // So (a + b)/c becomes "(a" and "+ b)/c". MathML falls through and keeps the fraction as one
  // piece.
  if (!markup && side.kind == node_kind::fraction && compound(side.parts[0]) &&
      side.parts[0].parts.size() > 1) {
    const std::size_t first = out.size();
    side_pieces(side.parts[0], digits, false, out);
    out[first].text = "(" + out[first].text;
    const math_node& under = side.parts[1];
    const bool enclosed = enclosed_denominator(under, digits);
    out.back().text +=
        joined({")/", enclosed ? "(" : "", plain_math(under, digits), enclosed ? ")" : ""});
    // The widths are measured again because add measured each piece before the parentheses and the
    // denominator were attached.
    for (std::size_t k = first; k < out.size(); ++k) {
      out[k].columns = columns(out[k].text);
    }
    return;
  }
  // Any other side is a single unbreakable piece. Its MathML stays empty when markup is off.
  add(plain_math(side, digits), markup ? markup_math(side, digits) : std::string{});
}

}  // namespace

// An optional label comes first, as "label:". Each side after the first has "= " put before its
// first piece. The unit is joined to the last piece. For example, sides a and b + c with unit kN
// give "a", "= b", "+ c kN".
std::vector<equation_piece> equation_pieces(const equation& eq, bool markup) {
  std::vector<equation_piece> pieces;
  const int digits = eq.operand_digits;
  if (eq.label) {
    std::string text = plain_math(*eq.label, digits) + ":";
    const std::size_t width = columns(text);
    pieces.push_back(
        {std::move(text),
         markup ? mathml::row({markup_math(*eq.label, digits), mathml::operation(":")}) : "",
         width});
  }
  for (std::size_t k = 0; k < eq.sides.size(); ++k) {
    const std::size_t first = pieces.size();
    side_pieces(eq.sides[k], digits, markup, pieces);
    if (k > 0) {
      pieces[first].text = "= " + pieces[first].text;
      pieces[first].mathml = mathml::operation("=") + pieces[first].mathml;
      // "= " adds exactly two columns, so the width is raised by two instead of being measured
      // again.
      pieces[first].columns += 2;
    }
  }
  // With no label and no sides there is no piece to carry the unit, so the unit is dropped.
  if (!eq.unit.empty() && !pieces.empty()) {
    pieces.back().text += " " + eq.unit;
    pieces.back().mathml += "<mspace width=\"0.3em\"/>" + mathml::words(eq.unit);
    pieces.back().columns += 1 + columns(eq.unit);
  }
  return pieces;
}

namespace {

// Fills the places of a sentence: `escape` for the words between them,
// `math` for each argument.
template <typename Escape, typename Math>
std::string fill(language lang, const note& n, Escape escape, Math math) {
  // Text outside braces goes through escape, and each braced place is replaced according to its
  // name. Because any '{' starts a place, a sentence can only use braces to mark places.
  const std::string_view text = note_text(lang, n);
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string_view::npos) {
      out += escape(text.substr(at));
      break;
    }
    out += escape(text.substr(at, open - at));
    const std::size_t close = text.find('}', open);
    const std::string_view place = text.substr(open + 1, close - open - 1);
    // "{kind}" at position 0 is capitalized. For example, the template "{kind} M = {1} kNm at x =
    // {0} m" with name "min" starts with the smallest word, its first letter raised.
    if (place == "kind" && open == 0) {
      // At the start of a sentence the word takes a capital.
      std::string word(n.name == "min" ? words_for(lang).smallest : words_for(lang).largest);
      // Moves the first byte from ASCII lowercase to uppercase, so 'l' becomes 'L'.
      word[0] = static_cast<char>(word[0] - 'a' + 'A');
      out += escape(word);
    } else if (place == "s") {
      // The letter follows the load kind and the note's name becomes the symbol's index, so a
      // point load named "1" is shown as P with index 1. Kinds with no letter, such as supports,
      // are shown by their name alone.
      const char* letter =
          n.kind == note_kind::point_load                                              ? "P"
          : n.kind == note_kind::moment_load                                           ? "M"
          : n.kind == note_kind::distributed_load || n.kind == note_kind::uniform_load ? "w"
                                                                                       : "";
      out += math(*letter != 0 ? symbol(letter, n.name) : symbol(n.name));
    } else if (place == "kind") {
      // Elsewhere, a support note's {kind} names its support kind, and every other note takes the
      // smallest or the largest word according to whether its name is "min".
      if (n.kind == note_kind::support) {
        out += escape(support_words(lang, n.support));
      } else {
        const page_words& words = words_for(lang);
        out += escape(n.name == "min" ? words.smallest : words.largest);
      }
    } else if (place == "list") {
      // Every argument is shown, and the ", " between them is escaped like any other words.
      for (std::size_t k = 0; k < n.args.size(); ++k) {
        out += k == 0 ? "" : escape(", ");
        out += math(n.args[k]);
      }
    } else {
      // Any other place is read as one digit indexing args, so "{2}" picks args[2]. Only the first
      // character is read, which limits places to {0} through {9}.
      out += math(n.args[static_cast<std::size_t>(place[0] - '0')]);
    }
    // Scanning resumes just after the closing brace.
    at = close + 1;
  }
  return out;
}

}  // namespace

// Words pass through unchanged, and each argument is plain text at plain_math's default operand
// digits.
std::string plain_note(language lang, const note& n) {
  return fill(
      lang, n, [](std::string_view words) { return std::string(words); },
      [](const math_node& node) { return plain_math(node); });
}

// Words are XML-escaped, and each argument becomes its own MathML element, so numbers and symbols
// sit inline in the html sentence.
std::string html_note(language lang, const note& n) {
  return fill(
      lang, n, [](std::string_view words) { return xml_escaped(words); },
      [](const math_node& node) { return mathml::math(markup_math(node), false); });
}

}  // namespace kiris::diagram
