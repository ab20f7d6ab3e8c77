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
      inner_ = std::make_unique<case_reader>(stream_, name);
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
      std::fclose(probe);
    }
    const bool beam_file = is_beam_file(path, options.input);
    inputs.push_back([path, beam_file] { return std::make_unique<opened_input>(path, beam_file); });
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
