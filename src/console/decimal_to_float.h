// The float nearest to the exact value of a scanned decimal, ties to even.
#pragma once

#include "console/decimal_record.h"

namespace kiris::console {

float decimal_to_float(const decimal_record& record);

}  // namespace kiris::console
