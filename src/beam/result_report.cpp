#include "beam/result_report.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "beam/fixed_field.h"

namespace kiris::beam {

namespace {

constexpr std::size_t label_width = 27;
using line_text = std::array<char, label_width + field_width>;

// A label with its leading blanks, up to the blank before the field, and
// the field still to be filled in.
constexpr line_text line_of(std::string_view label) {
  line_text text{};
  std::copy(label.begin(), label.end(), text.begin());
  return text;
}

// In the order of report_line.
constexpr std::array<line_text, 4> lines{
    line_of("                      R1 = "),
    line_of("                      R2 = "),
    line_of("                       c = "),
    line_of("                       y = "),
};

}  // namespace

void write_report_line(console::output_stream& output, report_line line, float value) {
  if (line == report_line::c) {
    output.write_output_line({});
  }
  line_text text = lines[static_cast<std::size_t>(line)];
  const auto field = fixed_field(value);
  std::copy(field.begin(), field.end(), text.begin() + label_width);
  output.write_output_line(std::string_view(text.data(), text.size()));
}

}  // namespace kiris::beam
