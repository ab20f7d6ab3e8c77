// A beam's segments of their own E or I in the sketch: a stretch of its own
// depth, with what it gives beside it.
#pragma once

#include <vector>

#include "model/beam.h"
#include "writers/svg/sketch_supports.h"
#include "writers/svg/svg_elements.h"
#include "writers/svg/svg_layout.h"

namespace kiris::diagram {

// Each segment drawn over the beam, deeper or shallower as the cube root of
// its I to the beam's (the depth of a section of one width), within a
// readable range, and hatched when only its E differs; its label for
// `labels`, to be placed with the others.
void draw_segments(svg_elements& svg, const beam& b, const x_scale& xs,
                   std::vector<support_label>& labels);

}  // namespace kiris::diagram
