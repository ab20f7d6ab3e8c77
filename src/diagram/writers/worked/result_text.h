// A result of the worked solution as both of its documents write it: a
// support's couple as its magnitude and its sense in words, the largest |V|
// as the magnitude it names, every other result with its sign.
#pragma once

#include <string>
#include <string_view>

#include "text/words.h"
#include "worked/worked_solution.h"

namespace kiris::diagram {

struct shown_result {
  std::string value;       // "45.00"
  std::string_view unit;   // "kNm"
  std::string_view sense;  // "counter-clockwise", or empty
};

shown_result show_result(language lang, const result_row& row);

}  // namespace kiris::diagram
