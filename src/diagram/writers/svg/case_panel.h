// A case drawn as the svg format draws it: its panel, and the svg element
// that holds panels. The svg writer stacks them in one document; the html
// page sets one case's drawing into its text.
#pragma once

#include <string>

#include "text/words.h"
#include "writers/shared/case_writer.h"

namespace kiris::diagram {

// The panel of one case as a group `top_y` pixels down the document.
void draw_case_panel(std::string& out, const drawn_case& drawn, const page_words& words,
                     double top_y);

// A panel's height: a beam of a known section has its section drawn under
// the plots.
double panel_height_of(const beam& b);

// The opening tag of the svg element, `height` pixels high, and its white
// ground; the panels and "</svg>" follow.
void open_svg_element(std::string& out, double height);

// One case's panel in an svg element of its own, without an XML declaration.
std::string svg_drawing(const drawn_case& drawn, language lang);

}  // namespace kiris::diagram
