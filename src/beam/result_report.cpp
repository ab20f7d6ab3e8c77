#include "beam/result_report.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "beam/fixed_field.h"

namespace kiris::beam {

namespace {

constexpr std::size_t label_width = 27;

// In the order of report_line: each label with its leading blanks, up to the
// blank before the field.
constexpr std::array<std::string_view, 4> labels{
    "                      R1 = ",
    "                      R2 = ",
    "                       c = ",
    "                       y = ",
};
static_assert(std::ranges::all_of(labels, [](std::string_view label) {
  return label.size() == label_width;
}));

}  // namespace

void write_report_line(console::output_stream& output, report_line line, float value) {
  if (line == report_line::c) {
    output.write_output_line({});
  }
  const std::string_view label = labels[static_cast<std::size_t>(line)];
  // Put together where it is written: a copy of the line read back while
  // the field's bytes are still being stored would wait for them.
  output.write_output_line<label_width + field_width>([&](char* place) {
    std::copy_n(label.data(), label_width, place);
    write_fixed_field(value, std::span<char, field_width>(place + label_width, field_width));
  });
}

}  // namespace kiris::beam
