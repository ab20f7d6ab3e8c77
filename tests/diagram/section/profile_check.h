// How far a profile's tabulated A, Iy and Wy lie from the section its
// dimensions make: the check every row of the tables must pass.
#pragma once

#include <string>
#include <vector>

#include "section/rolled_profiles.h"

namespace kiris::diagram::section {

// One line per figure further than `tolerance` (relative) from the one its
// dimensions give, naming the profile and both figures; empty when the row
// agrees.
std::vector<std::string> profile_disagreements(const rolled_profile& p, double tolerance);

}  // namespace kiris::diagram::section
