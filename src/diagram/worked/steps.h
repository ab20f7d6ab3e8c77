// One builder per step of the hand calculation, called in this order: each
// adds its step to the document and names what it finds for the later ones.
#pragma once

#include "worked/worked_builder.h"

namespace kiris::diagram {

void convention_step(worked_builder& w);
void section_step(worked_builder& w);
void data_step(worked_builder& w);
void free_body_step(worked_builder& w);
void equilibrium_step(worked_builder& w);
void hinged_parts_step(worked_builder& w);
void bending_moment_step(worked_builder& w);
void integration_step(worked_builder& w);
void boundary_step(worked_builder& w);
void constants_step(worked_builder& w);
void deflection_step(worked_builder& w);
void extremes_step(worked_builder& w);
void stress_step(worked_builder& w);
void checks_step(worked_builder& w);
// What opens the integration on a beam of segments of their own E·I: each
// segment's factor EI₀/EI and EI₀·κ(x) in brackets.
void curvature_items(worked_builder& w);
void results_step(worked_builder& w);

}  // namespace kiris::diagram
