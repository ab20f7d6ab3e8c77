// An input named on the command line, or standard input, checked before
// the run and opened when its turn comes as answers or as a beam file.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "input/case_source.h"

namespace kiris::diagram {

// Why the named input cannot be read, found without opening it: a FIFO
// opened to look would take the one open its writer makes, and the open
// that reads it would then wait for ever.
std::optional<std::string> unreadable(const std::string& path);

// Whether the input is read as a beam file rather than as answers.
bool is_beam_file(const std::string& path, input_kind kind);

class opened_input final : public case_source {
 public:
  // "-" is standard input.
  opened_input(const std::string& path, bool beam_file);
  ~opened_input() override;
  opened_input(const opened_input&) = delete;
  opened_input& operator=(const opened_input&) = delete;

  next_case read_case(beam& into) override;
  const std::string& name() const override;
  std::optional<std::string> read_failure() const override;

 private:
  std::string path_;
  std::FILE* stream_ = nullptr;
  std::unique_ptr<case_source> inner_;
  std::optional<std::string> failure_;
};

}  // namespace kiris::diagram
