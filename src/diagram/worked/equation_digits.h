// How many digits an equation's operands are shown with.
#pragma once

#include "worked/math_expression.h"
#include "worked/worked_solution.h"

namespace kiris::diagram {

// As few operand digits as let every side be redone from its shown numbers
// to the shown last side (or, for an unknown solved for, to its value): within one unit of its last
// digit (of its largest term when that is 0), and when the reader puts in values found earlier,
// which keep the digits they were shown with, within that unit and what
// their rounding carries in (unless `carried` is false: values put in as
// they are).
void settle_digits(equation& eq, const symbol_values& knowns, bool carried);

}  // namespace kiris::diagram
