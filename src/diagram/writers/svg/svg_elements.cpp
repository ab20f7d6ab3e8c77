// Coordinates go through integer to_chars: a panel holds thousands of them,
// and fixed-point formatting of a double costs several times more.
#include "writers/svg/svg_elements.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "text/xml_escape.h"

namespace kiris::diagram {

namespace {

// A coordinate's text into `at`, which has room for it; the end of it.
char* coordinate_chars(char* at, double v) {
  // The value is rounded to tenths with halves going away from zero, so -3.46 gives -35, and -35
  // is written as "-3.5". A value that rounds to 0, such as -0.04, gets no minus sign because the
  // rounded result is not negative.
  const long long tenths = std::llround(v * 10);
  // The magnitude is negated in unsigned arithmetic, so even the most negative long long has a
  // magnitude that fits.
  const unsigned long long magnitude = tenths < 0 ? 0ULL - static_cast<unsigned long long>(tenths)
                                                  : static_cast<unsigned long long>(tenths);
  if (tenths < 0) {
    *at++ = '-';
  }
  // This writes the whole part. The 24-character bound holds the twenty digits of any unsigned
  // long long.
  at = std::to_chars(at, at + 24, magnitude / 10).ptr;
  // The tenths digit and its point are written only when that digit is not zero, so 12.0 is
  // written as "12".
  if (magnitude % 10 != 0) {
    *at++ = '.';
    *at++ = static_cast<char>('0' + magnitude % 10);
  }
  return at;
}

// Room for a sign, the digits of any long long, a point and a tenth.
constexpr std::size_t coordinate_room = 28;

}  // namespace

void append_coordinate(std::string& out, double v) {
  // 28 characters hold a sign, twenty digits, a point and a digit, which is the longest text
  // coordinate_chars can write.
  std::array<char, coordinate_room> buffer;
  out.append(buffer.data(), coordinate_chars(buffer.data(), v));
}

// A path holds thousands of points: each goes on in one append.
void path_data::command(char c, point p) {
  // The buffer holds a separating space, the command letter, two coordinates and their comma.
  std::array<char, 2 * coordinate_room + 3> buffer;
  char* at = buffer.data();
  // A space separates each command from the one before it, so the d text never starts with a
  // space.
  if (!text_.empty()) {
    *at++ = ' ';
  }
  *at++ = c;
  at = coordinate_chars(at, p.x);
  *at++ = ',';
  at = coordinate_chars(at, p.y);
  text_.append(buffer.data(), at);
}

path_data& path_data::move_to(point p) {
  command('M', p);
  return *this;
}

path_data& path_data::line_to(point p) {
  command('L', p);
  return *this;
}

// This writes the SVG arc "A r,r 0 0 s x,y" with no rotation and the large-arc flag at 0. Sweep
// flag 1 is clockwise on a page whose y grows downward. Its leading space expects an earlier
// command in the path.
path_data& path_data::arc_to(point p, double r, bool clockwise) {
  text_ += " A";
  append_coordinate(text_, r);
  text_ += ',';
  append_coordinate(text_, r);
  text_ += clockwise ? " 0 0 1 " : " 0 0 0 ";
  append_coordinate(text_, p.x);
  text_ += ',';
  append_coordinate(text_, p.y);
  return *this;
}

path_data& path_data::close() {
  text_ += " Z";
  return *this;
}

// name_ keeps a view of the name until close_around writes the closing tag. The name must outlive
// the element, and no other element may be opened in between.
svg_elements& svg_elements::open(std::string_view name) {
  name_ = name;
  out_ += '<';
  out_ += name;
  return *this;
}

svg_elements& svg_elements::attribute(std::string_view name, double v) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  append_coordinate(out_, v);
  out_ += '"';
  return *this;
}

// The value is written exactly as given. A quote in it would end the attribute early.
svg_elements& svg_elements::attribute(std::string_view name, std::string_view v) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  out_ += v;
  out_ += '"';
  return *this;
}

void svg_elements::close(std::string_view presentation) {
  if (!presentation.empty()) {
    out_ += ' ';
    out_ += presentation;
  }
  out_ += "/>\n";
}

void svg_elements::close_around(std::string_view presentation, std::string_view content) {
  if (!presentation.empty()) {
    out_ += ' ';
    out_ += presentation;
  }
  out_ += '>';
  out_ += content;
  out_ += "</";
  out_ += name_;
  out_ += ">\n";
}

void svg_elements::line(point from, point to, std::string_view presentation) {
  open("line").attribute("x1", from.x).attribute("y1", from.y);
  attribute("x2", to.x).attribute("y2", to.y).close(presentation);
}

void svg_elements::rect(const box& b, std::string_view presentation) {
  open("rect").attribute("x", b.x0).attribute("y", b.y0);
  attribute("width", b.width()).attribute("height", b.height()).close(presentation);
}

void svg_elements::circle(point centre, double r, std::string_view presentation) {
  open("circle").attribute("cx", centre.x).attribute("cy", centre.y).attribute("r", r);
  close(presentation);
}

// All points go into one "points" attribute, as "x,y x,y ...", each coordinate rounded to tenths.
void svg_elements::polygon(std::span<const point> points, std::string_view presentation) {
  std::string list;
  for (const point& p : points) {
    if (!list.empty()) {
      list += ' ';
    }
    append_coordinate(list, p.x);
    list += ',';
    append_coordinate(list, p.y);
  }
  open("polygon").attribute("points", list).close(presentation);
}

void svg_elements::path(const path_data& d, std::string_view presentation) {
  open("path").attribute("d", d.text()).close(presentation);
}

void svg_elements::text(point at, std::string_view content, anchor a,
                        std::string_view presentation) {
  open("text").attribute("x", at.x).attribute("y", at.y);
  if (a != anchor::start) {
    // SVG's default anchor is start, so the attribute is written only for middle or end.
    attribute("text-anchor", a == anchor::middle ? "middle" : "end");
  }
  // A title comes from the beam file as typed: "&" or "<" in it is text.
  close_around(presentation, xml_escaped(content));
}

// The g element is left open so the elements that follow are moved by dy. Each begin_group needs
// one end_group after those elements.
void svg_elements::begin_group(double dy) {
  std::string transform{"translate(0,"};
  append_coordinate(transform, dy);
  transform += ')';
  open("g").attribute("transform", transform);
  out_ += ">\n";
}

void svg_elements::end_group() {
  out_ += "</g>\n";
}

}  // namespace kiris::diagram
