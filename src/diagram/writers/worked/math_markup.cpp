// MathML written as text. The signs are Unicode's (− U+2212, · U+00B7) so a
// browser, a PDF's text and a word processor all read the same characters.
#include "writers/worked/math_markup.h"

#include <algorithm>
#include <array>

#include "text/xml_escape.h"

namespace kiris::diagram::mathml {

namespace {

std::string element(std::string_view name, std::string_view content) {
  std::string out;
  out.reserve(name.size() * 2 + content.size() + 5);
  out += '<';
  out += name;
  out += '>';
  out += content;
  out += "</";
  out += name;
  out += '>';
  return out;
}

std::string pair(std::string_view name, std::string_view first, std::string_view second) {
  std::string out;
  out.reserve(name.size() * 2 + first.size() + second.size() + 5);
  out += '<';
  out += name;
  out += '>';
  out += first;
  out += second;
  out += "</";
  out += name;
  out += '>';
  return out;
}

// Printable ASCII without the characters XML reserves, most of what an
// equation holds, escapes to itself: only the rest goes through the escaping.
bool escapes_to_itself(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
  });
}

std::string escaped_element(std::string_view name, std::string_view text) {
  return escapes_to_itself(text) ? element(name, text) : element(name, xml_escaped(text));
}

}  // namespace

std::string identifier(std::string_view name) {
  return escaped_element("mi", name);
}
std::string number(std::string_view digits) {
  return escaped_element("mn", digits);
}
std::string operation(std::string_view sign) {
  // An equation's signs come thousands of times a page: each of these is
  // escaped once.
  struct marked_sign {
    std::string_view sign;
    std::string markup;
  };
  static const std::array<marked_sign, 6> signs{{{"−", escaped_element("mo", "−")},
                                                 {"+", escaped_element("mo", "+")},
                                                 {"·", escaped_element("mo", "·")},
                                                 {"=", escaped_element("mo", "=")},
                                                 {"×", escaped_element("mo", "×")},
                                                 {":", escaped_element("mo", ":")}}};
  for (const marked_sign& s : signs) {
    if (s.sign == sign) {
      return s.markup;
    }
  }
  return escaped_element("mo", sign);
}
std::string words(std::string_view text) {
  return escaped_element("mtext", text);
}

std::string row(std::initializer_list<std::string_view> parts) {
  std::string content;
  for (std::string_view part : parts) {
    content += part;
  }
  return element("mrow", content);
}

std::string row(std::string_view parts) {
  return element("mrow", parts);
}

std::string fraction(std::string_view numerator, std::string_view denominator) {
  return pair("mfrac", numerator, denominator);
}

std::string subscript(std::string_view base, std::string_view index) {
  return pair("msub", base, index);
}

std::string superscript(std::string_view base, std::string_view power) {
  return pair("msup", base, power);
}

std::string fenced(std::string_view inner, delimiters around) {
  // No space beside a delimiter: it hugs what it holds, as on paper.
  constexpr std::string_view delimiter = R"(<mo stretchy="true" lspace="0" rspace="0">)";
  const std::string open = xml_escaped(around.open);
  const std::string close = xml_escaped(around.close);
  std::string out;
  out.reserve(2 * delimiter.size() + open.size() + close.size() + inner.size() + 23);
  out += "<mrow>";
  out += delimiter;
  out += open;
  out += "</mo>";
  out += inner;
  out += delimiter;
  out += close;
  out += "</mo></mrow>";
  return out;
}

std::string bracket_power(std::string_view inner, int power) {
  // The power's digits need no escaping.
  std::string out = "<msup>";
  out += fenced(inner, {"⟨", "⟩"});
  out += "<mn>";
  out += std::to_string(power);
  out += "</mn></msup>";
  return out;
}

std::string shown(const significant_number& value) {
  std::string content;
  if (value.negative) {
    content += operation("−");
  }
  content += number(value.mantissa);
  if (value.exponent != 0) {
    std::string power = value.exponent < 0 ? operation("−") : std::string{};
    power += number(std::to_string(value.exponent < 0 ? -value.exponent : value.exponent));
    content += operation("×");
    content += superscript(number("10"), value.exponent < 0 ? row(power) : power);
  }
  return value.negative || value.exponent != 0 ? row(content) : content;
}

std::string math(std::string_view content, bool block) {
  std::string out = block ? "<math display=\"block\">" : "<math>";
  out += content;
  out += "</math>";
  return out;
}

}  // namespace kiris::diagram::mathml
