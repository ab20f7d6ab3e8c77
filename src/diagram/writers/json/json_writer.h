// The json format: one array with an object per drawn case, holding its
// reactions, slopes at the supports, deflection at x_b and its extremes.
#pragma once

#include <string>

#include "writers/shared/case_writer.h"

namespace kiris::diagram {

class json_writer final : public case_writer {
 public:
  explicit json_writer(text_output& out) : out_(out) {}
  void begin() override;
  void write_case(const drawn_case& drawn) override;
  bool finish() override;

 private:
  text_output& out_;
  bool first_ = true;
  std::string text_;
};

}  // namespace kiris::diagram
