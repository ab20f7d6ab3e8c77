// kiris-diagram: draws the shear force, bending moment, slope and deflection
// of every load case in a kiris answers file, as SVG, CSV or JSON.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "diagram/case_reader.h"
#include "diagram/csv_writer.h"
#include "diagram/draw_cases.h"
#include "diagram/html_writer.h"
#include "diagram/json_writer.h"
#include "diagram/options.h"
#include "diagram/output_file.h"
#include "diagram/svg_writer.h"
#include "diagram/text_writer.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

int fail(const std::string& message, int status) {
  std::fprintf(stderr, "kiris-diagram: %s\n", message.c_str());
  return status;
}

// Closes the named input, never standard input.
struct input_file {
  std::FILE* stream = stdin;
  ~input_file() {
    if (stream != nullptr && stream != stdin) {
      std::fclose(stream);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kiris::diagram;
#ifdef _WIN32
  // Bytes as they are: the reader takes CR LF for a line end itself, and
  // the documents and the messages end their lines with LF on every platform.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  const parsed_command_line parsed = parse_command_line(argc, argv);
  if (!parsed.options) {
    return parsed.exit_status;
  }
  const diagram_options& options = *parsed.options;
  input_file input;
  std::string name = "standard input";
  if (!options.input.empty()) {
    input.stream = std::fopen(options.input.c_str(), "rb");
    if (input.stream == nullptr) {
      return fail("cannot open " + options.input + ": " + std::strerror(errno), status_usage);
    }
    name = options.input;
  }
  output_file output(options.output);
  std::string error;
  if (!output.open(error)) {
    return fail(error, status_usage);
  }
  text_output out(output.stream());
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool(nullptr, std::fclose);
  std::unique_ptr<case_writer> writer;
  switch (options.format) {
    case output_format::csv:
      writer = std::make_unique<csv_writer>(out, options.points);
      break;
    case output_format::json:
      writer = std::make_unique<json_writer>(out);
      break;
    case output_format::html:
      writer = std::make_unique<html_writer>(out, options.lang);
      break;
    case output_format::text:
      writer = std::make_unique<text_writer>(out, options.lang);
      break;
    case output_format::svg:
      spool.reset(open_spool());
      if (!spool) {
        return fail(std::string{"cannot create a temporary file: "} + std::strerror(errno),
                    status_case_skipped);
      }
      writer = std::make_unique<svg_writer>(out, spool.get(), options.lang);
      break;
  }
  case_reader cases(input.stream, name);
  const int status = draw_cases(cases, *writer, options.only_case, stderr);
  if (cases.read_failed()) {
    // Whatever was read may be only part of the input: nothing is written.
    return fail("cannot read " + name + ": " + cases.read_error(), status_case_skipped);
  }
  if (!writer->finish() || out.failed() || !output.commit(error)) {
    return fail(error.empty() ? "cannot write the document" : error, status_case_skipped);
  }
  return status;
}
