// kiris-diagram: draws the shear force, bending moment, slope and deflection
// of every load case in kiris answers files and beam files, as svg, csv or
// json, and writes its worked solution as html or text.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/draw_cases.h"
#include "app/options.h"
#include "input/beam_file_source.h"
#include "input/case_reader.h"
#include "input/input_sequence.h"
#include "output/output_file.h"
#include "writers/csv/csv_writer.h"
#include "writers/json/json_writer.h"
#include "writers/svg/svg_writer.h"
#include "writers/worked/html_writer.h"
#include "writers/worked/text_writer.h"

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

// A named input, or standard input, opened when its turn comes and closed
// when it is let go.
class opened_input final : public kiris::diagram::case_source {
 public:
  opened_input(const std::string& path, bool beam_file) : path_(path) {
    using namespace kiris::diagram;
    stream_ = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    const std::string name = path == "-" ? "standard input" : path;
    if (stream_ == nullptr) {
      failure_ = "cannot open " + path + ": " + std::strerror(errno);
    } else if (beam_file) {
      inner_ = std::make_unique<beam_file_source>(stream_, name);
    } else {
      inner_ = std::make_unique<case_reader>(stream_, name, stderr);
    }
  }
  ~opened_input() override {
    if (stream_ != nullptr && stream_ != stdin) {
      std::fclose(stream_);
    }
  }
  opened_input(const opened_input&) = delete;
  opened_input& operator=(const opened_input&) = delete;

  kiris::diagram::next_case read_case(kiris::diagram::beam& into) override {
    if (!inner_) {
      return {kiris::diagram::case_outcome::ended, {}, false};
    }
    return inner_->read_case(into);
  }
  const std::string& name() const override { return inner_ ? inner_->name() : path_; }
  std::optional<std::string> read_failure() const override {
    return inner_ ? inner_->read_failure() : failure_;
  }

 private:
  std::string path_;
  std::FILE* stream_ = nullptr;
  std::unique_ptr<kiris::diagram::case_source> inner_;
  std::optional<std::string> failure_;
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
#else
  hold_closed_standard_streams();
#endif
  const parsed_command_line parsed = parse_command_line(argc, argv);
  if (!parsed.options) {
    return parsed.exit_status;
  }
  const diagram_options& options = *parsed.options;
  // Every input must open before anything is read or written; each is
  // opened again when its turn comes.
  const std::vector<std::string> paths =
      options.inputs.empty() ? std::vector<std::string>{"-"} : options.inputs;
  std::vector<input_sequence::opener> inputs;
  for (const std::string& path : paths) {
    if (path != "-") {
      std::FILE* probe = std::fopen(path.c_str(), "rb");
      if (probe == nullptr) {
        return fail("cannot open " + path + ": " + std::strerror(errno), status_usage);
      }
      const bool folder = is_folder(probe);
      std::fclose(probe);
      if (folder) {
        return fail("cannot read " + path + ": " + std::strerror(EISDIR), status_usage);
      }
    }
    const bool beam_file = is_beam_file(path, options.input);
    inputs.push_back([path, beam_file] { return std::make_unique<opened_input>(path, beam_file); });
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
    case output_format::html:
      writer = std::make_unique<html_writer>(out, options.lang);
      break;
    case output_format::text:
      writer = std::make_unique<text_writer>(out, options.lang);
      break;
    case output_format::svg:
      writer = std::make_unique<svg_writer>(out, spool.get(), options.lang);
      break;
  }
  input_sequence cases(std::move(inputs));
  int status = draw_cases(cases, *writer, options.only_case, stderr);
  if (const auto failure = cases.read_failure()) {
    // What was read may be only part of the input. A file to be replaced
    // is left as it was; what cannot be taken back, standard output or a
    // device, gets a whole document of the cases drawn before the failure.
    status = fail(*failure, status_case_skipped);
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
