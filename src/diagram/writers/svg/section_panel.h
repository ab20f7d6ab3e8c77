// Below the plots of a beam of a known section: the section drawn to scale
// with its centroid and dimensions, and beside it σ and τ over its height
// where each is largest, on the section's own vertical scale.
#pragma once

#include "strength/beam_strength.h"
#include "text/words.h"
#include "writers/svg/svg_elements.h"

namespace kiris::diagram {

// What a panel needs below its plots: none for a beam without a section.
double section_room(const beam& b);

// The section's heights on the page: the bottom fibre at `bottom`, `scale`
// pixels a metre, up the page.
struct section_scale {
  double bottom = 0;
  double scale = 0;
  double px(double y) const { return bottom - scale * y; }
};

// Where the section of `p` stands when its room starts `top` pixels down.
section_scale section_scale_of(const section::section_properties& p, double top);

// `top`: where the room starts, below the plots.
void draw_section_panel(svg_elements& svg, const beam_section& section,
                        const beam_strength& strength, const page_words& words, double top);

}  // namespace kiris::diagram
