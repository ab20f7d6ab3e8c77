#include "beam/result_report.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "beam/fixed_field.h"

namespace kiris::beam {

namespace {

// Each label with its leading blanks, up to the blank before the field.
std::string_view label_of(report_line line) {
  switch (line) {
    case report_line::r1:
      return "                      R1 = ";
    case report_line::r2:
      return "                      R2 = ";
    case report_line::c:
      return "                       c = ";
    case report_line::y:
      return "                       y = ";
  }
  return {};
}

constexpr std::size_t label_width = 27;

}  // namespace

void write_report_line(console::output_stream& output, report_line line, float value) {
  if (line == report_line::c) {
    output.write_output_line({});
  }
  std::array<char, label_width + field_width> text{};
  const std::string_view label = label_of(line);
  const auto field = fixed_field(value);
  std::copy(field.begin(), field.end(), std::copy(label.begin(), label.end(), text.begin()));
  output.write_output_line(std::string_view(text.data(), text.size()));
}

}  // namespace kiris::beam
