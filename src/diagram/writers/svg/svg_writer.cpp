// The panels are spooled and follow the document's head once their count,
// and so the document's height, is known.
#include "writers/svg/svg_writer.h"

#include <array>

#include "writers/svg/case_panel.h"
#include "writers/svg/svg_elements.h"

namespace kiris::diagram {

void svg_writer::write_case(const drawn_case& drawn) {
  text_.clear();
  draw_case_panel(text_, drawn, words_, height_);
  spool_.write(text_);
  ++panels_;
  height_ += panel_height_of(drawn.beam);
}

bool svg_writer::finish() {
  const double height = panels_ == 0 ? 60 : height_;
  text_.clear();
  text_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  open_svg_element(text_, height);
  if (panels_ == 0) {
    svg_elements svg(text_);
    svg.text({20, 35}, words_.no_case, anchor::start, "font-size=\"14\"");
  }
  out_.write(text_);
  // The panels come back from the spool in the order they were drawn.
  bool spooled = !spool_.failed() && std::fflush(spool_.stream()) == 0 &&
                 std::fseek(spool_.stream(), 0, SEEK_SET) == 0;
  std::array<char, std::size_t{64} * 1024> buffer;
  while (spooled) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), spool_.stream());
    out_.write(std::string_view(buffer.data(), got));
    if (got < buffer.size()) {
      spooled = std::ferror(spool_.stream()) == 0;
      break;
    }
  }
  out_.write("</svg>\n");
  return spooled;
}

}  // namespace kiris::diagram
