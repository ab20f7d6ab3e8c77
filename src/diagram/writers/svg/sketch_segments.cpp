// The depth of a segment tells its I at a glance; its label tells it in
// numbers.
#include "writers/svg/sketch_segments.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/number_text.h"

namespace kiris::diagram {

void draw_segments(svg_elements& svg, const beam& b, const x_scale& xs,
                   std::vector<support_label>& labels) {
  for (const stiffness_segment& g : b.segments) {
    const double ratio = std::cbrt(g.i.value_or(b.i) / b.i);
    const double half = (beam_bottom - beam_top) / 2 * std::clamp(ratio, 0.4, 2.5);
    const box stretch{xs.px(g.from), beam_middle - half, xs.px(g.to), beam_middle + half};
    // The darker grey marks an E given and unlike the beam's.
    const bool other_material = g.e && *g.e != b.e;
    svg.rect(stretch, other_material ? "fill=\"#78909c\" stroke=\"#222\" stroke-width=\"1\""
                                     : "fill=\"#b0bec5\" stroke=\"#222\" stroke-width=\"1\"");
    std::string text;
    if (g.e) {
      text = with_unit("E", typeset_answer(*g.e), "GPa");
    }
    // With both set the label reads "E = …, I = …"; with neither it stays empty and is still
    // passed on.
    if (g.i) {
      text += (text.empty() ? "" : ", ") + with_unit("I", typeset_answer(*g.i), "m⁴");
    }
    labels.push_back({{(stretch.x0 + stretch.x1) / 2, stretch.y0 - 3},
                      std::move(text),
                      {.above_first = true, .left_first = false}});
  }
}

}  // namespace kiris::diagram
