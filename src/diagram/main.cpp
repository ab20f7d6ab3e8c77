// kiris-diagram: draws the shear force, bending moment, slope and deflection
// of every load case in kiris answers files and beam files, as SVG, CSV or JSON.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "diagram/beam_file_source.h"
#include "diagram/case_reader.h"
#include "diagram/csv_writer.h"
#include "diagram/draw_cases.h"
#include "diagram/html_writer.h"
#include "diagram/input_sequence.h"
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

// Closes the named inputs, never standard input.
struct input_files {
  std::vector<std::FILE*> streams;
  ~input_files() {
    for (std::FILE* stream : streams) {
      if (stream != stdin) {
        std::fclose(stream);
      }
    }
  }
};

bool is_beam_file(const std::string& name, kiris::diagram::input_kind kind) {
  using kiris::diagram::input_kind;
  return kind == input_kind::beam || (kind == input_kind::by_name && name.ends_with(".toml"));
}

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
  // Every input is opened before anything is read or written.
  input_files files;
  std::vector<std::unique_ptr<case_source>> inputs;
  const std::vector<std::string> names =
      options.inputs.empty() ? std::vector<std::string>{"-"} : options.inputs;
  for (const std::string& path : names) {
    std::FILE* stream = stdin;
    std::string name = "standard input";
    if (path != "-") {
      stream = std::fopen(path.c_str(), "rb");
      if (stream == nullptr) {
        return fail("cannot open " + path + ": " + std::strerror(errno), status_usage);
      }
      files.streams.push_back(stream);
      name = path;
    }
    if (is_beam_file(path, options.input)) {
      inputs.push_back(std::make_unique<beam_file_source>(stream, name));
    } else {
      inputs.push_back(std::make_unique<case_reader>(stream, name));
    }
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
  input_sequence cases(std::move(inputs));
  const int status = draw_cases(cases, *writer, options.only_case, stderr);
  if (const auto failure = cases.read_failure()) {
    // Whatever was read may be only part of the input: nothing is written.
    return fail(*failure, status_case_skipped);
  }
  if (!writer->finish() || out.failed() || !output.commit(error)) {
    return fail(error.empty() ? "cannot write the document" : error, status_case_skipped);
  }
  return status;
}
