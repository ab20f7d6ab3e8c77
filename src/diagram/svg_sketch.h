// The sketch of a beam above its plots, to the plots' scale: the beam, its
// supports, its loads and reactions with their values, x_b and the span.
#pragma once

#include "diagram/case_writer.h"
#include "diagram/labels.h"
#include "diagram/svg_elements.h"
#include "diagram/svg_layout.h"

namespace kiris::diagram {

void draw_sketch(svg_elements& svg, const drawn_case& drawn, const x_scale& xs,
                 const labels& words);

}  // namespace kiris::diagram
