// MathML written as text. The signs are Unicode's (− U+2212, · U+00B7) so a
// browser, a PDF's text and a word processor all read the same characters.
#include "writers/worked/math_markup.h"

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
  std::string content(first);
  content += second;
  return element(name, content);
}

}  // namespace

std::string identifier(std::string_view name) {
  return element("mi", xml_escaped(name));
}
std::string number(std::string_view digits) {
  return element("mn", xml_escaped(digits));
}
std::string operation(std::string_view sign) {
  return element("mo", xml_escaped(sign));
}
std::string words(std::string_view text) {
  return element("mtext", xml_escaped(text));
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
  std::string content =
      R"(<mo stretchy="true" lspace="0" rspace="0">)" + xml_escaped(around.open) + "</mo>";
  content += inner;
  content += R"(<mo stretchy="true" lspace="0" rspace="0">)" + xml_escaped(around.close) + "</mo>";
  return element("mrow", content);
}

std::string bracket_power(std::string_view inner, int power) {
  return superscript(fenced(inner, {"⟨", "⟩"}), number(std::to_string(power)));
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
