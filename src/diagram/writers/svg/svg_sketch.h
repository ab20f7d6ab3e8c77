// The sketch of a beam above its plots, to the plots' scale: the beam, its
// supports, its loads and reactions with their values, x_b and the span.
#pragma once

#include "text/words.h"
#include "writers/shared/case_writer.h"
#include "writers/svg/svg_elements.h"
#include "writers/svg/svg_layout.h"

namespace kiris::diagram {

// Its labels stay below `free_from`, where the panel's title lines end.
void draw_sketch(svg_elements& svg, const drawn_case& drawn, const x_scale& xs,
                 const page_words& words, double free_from);

}  // namespace kiris::diagram
