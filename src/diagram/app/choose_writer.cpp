// One writer per format; only the csv writer takes options of its own.
#include "app/choose_writer.h"

#include "writers/csv/csv_writer.h"
#include "writers/json/json_writer.h"
#include "writers/svg/svg_writer.h"
#include "writers/worked/html_writer.h"
#include "writers/worked/text_writer.h"

namespace kiris::diagram {

std::unique_ptr<case_writer> choose_writer(const diagram_options& options, text_output& out,
                                           std::FILE* spool) {
  switch (options.format) {
    case output_format::csv:
      // The turkish style passes csv_marks{';', ','}; every other style leaves the csv writer with
      // the marks' defaults.
      return std::make_unique<csv_writer>(
          out, options.points,
          options.style == csv_style::turkish ? csv_marks{';', ','} : csv_marks{});
    case output_format::json:
      return std::make_unique<json_writer>(out);
    case output_format::html:
      return std::make_unique<html_writer>(out, options.lang);
    case output_format::text:
      return std::make_unique<text_writer>(out, options.lang);
    case output_format::svg:
      // The svg case breaks out to the single return below the switch, so the svg writer, the only
      // one given the spool, is also what any format matching no case gets.
      break;
  }
  return std::make_unique<svg_writer>(out, spool, options.lang);
}

}  // namespace kiris::diagram
