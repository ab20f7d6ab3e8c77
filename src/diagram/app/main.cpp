// kiris-diagram: draws the shear force, bending moment, slope and deflection
// of every load case in kiris answers files and beam files, as SVG, CSV or JSON.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/draw_cases.h"
#include "app/options.h"
#include "input/beam_file_source.h"
#include "input/case_reader.h"
#include "input/input_sequence.h"
#include "output/output_file.h"
#include "output/same_file.h"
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

// A terminal left to read gives no sign that it is waiting: say what to
// type and how to end, on standard error so that no document holds it.
void tell_what_the_terminal_is_for(bool beam_file) {
#ifdef _WIN32
  const bool terminal = _isatty(_fileno(stdin)) != 0;
  const char* const end_key = "Ctrl-Z and Enter";
#else
  const bool terminal = isatty(STDIN_FILENO) != 0;
  const char* const end_key = "Ctrl-D";
#endif
  if (!terminal) {
    return;
  }
  std::fprintf(stderr, "kiris-diagram: waiting on the terminal for %s; end with %s\n",
               beam_file ? "a beam file (TOML)"
                         : "kiris's answers, one a line, eleven and a pause value a case",
               end_key);
}

// A named input, or standard input, opened when its turn comes and closed
// when it is let go.
class opened_input final : public kiris::diagram::case_source {
 public:
  opened_input(const std::string& path, bool beam_file) : path_(path) {
    using namespace kiris::diagram;
    if (path == "-") {
      // Named again after its end, a terminal is read again.
      std::clearerr(stdin);
      tell_what_the_terminal_is_for(beam_file);
    }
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

// Why an input named on the command line cannot be read, found without
// opening it: a FIFO opened to look would take the one open its writer
// makes, and the open that reads it would then wait for ever.
std::optional<std::string> unreadable(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return "cannot open " + path + ": " + std::strerror(errno);
  }
#ifndef _WIN32
  if (access(path.c_str(), R_OK) != 0) {
    return "cannot open " + path + ": " + std::strerror(errno);
  }
#endif
  if (S_ISDIR(status.st_mode)) {
    return "cannot read " + path + ": " + std::strerror(EISDIR);
  }
  return std::nullopt;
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
  // Every input must be there to read before anything is read or written;
  // each is opened when its turn comes.
  const std::vector<std::string> paths =
      options.inputs.empty() ? std::vector<std::string>{"-"} : options.inputs;
  std::vector<input_sequence::opener> inputs;
  for (const std::string& path : paths) {
    if (path != "-") {
      if (const auto why = unreadable(path)) {
        return fail(*why, status_usage);
      }
    }
    const bool beam_file = is_beam_file(path, options.input);
    inputs.push_back([path, beam_file] { return std::make_unique<opened_input>(path, beam_file); });
  }
  // Replacing an input would lose it before it is read, whatever the run.
  if (!options.output.empty()) {
    if (const auto input = input_at_output(paths, options.output)) {
      return fail("cannot write " + options.output + ": it is also read as " + *input,
                  status_usage);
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
  const drawing_outcome drawn = draw_cases(cases, *writer, options.only_case, stderr);
  int status = drawn.status;
  if (const auto failure = cases.read_failure()) {
    // What was read may be only part of the input. A file to be replaced
    // is left as it was; what cannot be taken back, standard output or a
    // device, gets a whole document of the cases drawn before the failure.
    status = fail(*failure, status_case_skipped);
    if (output.replaces_file()) {
      return status;
    }
  }
  // Nothing drawn because nothing could be: an empty document is no better
  // than the old one. An input without cases still gets its empty document.
  if (drawn.cases == 0 && status != status_all_drawn && output.replaces_file()) {
    return status;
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
