// kiris-diagram: draws the shear force, bending moment, slope and deflection
// of every load case in kiris answers files and beam files, as SVG, CSV or JSON.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/choose_writer.h"
#include "app/exit_status.h"
#include "app/host_system.h"
#include "app/opened_input.h"
#include "app/options.h"
#include "app/write_cases.h"
#include "input/input_sequence.h"
#include "output/output_file.h"
#include "output/same_file.h"
#include "text/messages.h"

namespace {

int fail(const std::string& message, int status) {
  std::fprintf(stderr, "kiris-diagram: %s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kiris::diagram;
  prepare_standard_streams();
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
      return fail(say(message::output_is_an_input, {options.output, *input}), status_usage);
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
  const std::unique_ptr<case_writer> writer = choose_writer(options, out, spool.get());
  input_sequence cases(std::move(inputs));
  const run_outcome run = write_cases(cases, *writer, options.only_case, stderr);
  int status = run.status;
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
  if (run.cases == 0 && status != status_all_written && output.replaces_file()) {
    return status;
  }
  const bool finished = writer->finish();
  if (out.failed()) {
    return fail(say(message::cannot_write, {output.name(), std::strerror(out.error())}),
                status_case_skipped);
  }
  if (!finished) {
    return fail(say(message::cannot_write_drawing_temporary, {spool_folder, std::strerror(errno)}),
                status_case_skipped);
  }
  if (!output.commit(error)) {
    return fail(error, status_case_skipped);
  }
  return status;
}
