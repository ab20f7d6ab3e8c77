// kiris-diagram: draws the shear force, bending moment, slope and deflection
// of every load case in a kiris answers file, as SVG, CSV or JSON.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "diagram/case_reader.h"
#include "diagram/csv_writer.h"
#include "diagram/draw_cases.h"
#include "diagram/json_writer.h"
#include "diagram/options.h"
#include "diagram/output_file.h"
#include "diagram/svg_writer.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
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

#ifndef _WIN32
// A standard stream that the program was started without stays closed as
// far as it can tell, yet its number is taken, so that no file opened later
// (the spool, the temporary) becomes standard input or output. /dev/null
// opened the wrong way round fails every transfer as a closed one would.
void hold_closed_standard_streams() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
      const int held = open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
      if (held >= 0 && held != descriptor) {
        close(held);
      }
    }
  }
}
#endif

bool is_folder(std::FILE* stream) {
  struct stat status {};
  return fstat(fileno(stream), &status) == 0 && S_ISDIR(status.st_mode);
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
#else
  hold_closed_standard_streams();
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
    if (is_folder(input.stream)) {
      return fail("cannot read " + name + ": " + std::strerror(EISDIR), status_usage);
    }
  }
  std::string error;
  output_file output(options.output);
  if (!output.open(error)) {
    return fail(error, status_usage);
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool(nullptr, std::fclose);
  std::string spool_folder;
  if (options.format == output_format::svg) {
    spool.reset(open_spool(spool_folder, error));
    if (!spool) {
      return fail(error, status_case_skipped);
    }
  }
  text_output out(output.stream());
  std::unique_ptr<case_writer> writer;
  switch (options.format) {
    case output_format::csv:
      writer = std::make_unique<csv_writer>(
          out, options.points,
          options.style == csv_style::turkish ? csv_marks{';', ','} : csv_marks{});
      break;
    case output_format::json:
      writer = std::make_unique<json_writer>(out);
      break;
    case output_format::svg:
      writer = std::make_unique<svg_writer>(out, spool.get(), options.lang);
      break;
  }
  case_reader cases(input.stream, name, stderr);
  int status = draw_cases(cases, *writer, options.only_case, stderr);
  if (cases.read_failed()) {
    // What was read may be only part of the input. A file to be replaced
    // is left as it was; what cannot be taken back, standard output or a
    // device, gets a whole document of the cases drawn before the failure.
    status = fail("cannot read " + name + ": " + cases.read_error(), status_case_skipped);
    if (output.replaces_file()) {
      return status;
    }
  }
  const bool finished = writer->finish();
  if (out.failed()) {
    return fail("cannot write " + output.name() + ": " + std::strerror(out.error()),
                status_case_skipped);
  }
  if (!finished) {
    return fail("cannot write the drawing's temporary file in " + spool_folder + ": " +
                    std::strerror(errno),
                status_case_skipped);
  }
  if (!output.commit(error)) {
    return fail(error, status_case_skipped);
  }
  return status;
}
