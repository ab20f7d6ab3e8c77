// The linear system of an indeterminate beam solved as a student does it:
// its rows, each unknown solved for and put into the rows left, then the
// values back from the unknown found last.
#pragma once

#include "worked/worked_builder.h"

namespace kiris::diagram {

void solve_system_by_hand(worked_builder& w);

}  // namespace kiris::diagram
