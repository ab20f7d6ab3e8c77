// Load cases read from a file or standard input exactly as kiris reads its
// answers, by kiris's own lexer: eleven answers and a pause value per case.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "input/case_source.h"

namespace kiris::diagram {

class answers_source final : public case_source {
 public:
  // `stream` stays the caller's; `name` is how messages call it. A value
  // that looks written with a decimal comma is warned of on `warnings`.
  answers_source(std::FILE* stream, std::string name, std::FILE* warnings = nullptr);
  ~answers_source() override;

  next_case read_case(beam& into) override;
  const std::string& name() const override { return name_; }

  // The lexer takes a failure for the end, so the caller must ask.
  std::optional<std::string> read_failure() const override;

 private:
  next_case read_answers();
  struct channel;
  std::string name_;
  std::unique_ptr<channel> channel_;
  int cases_read_ = 0;
  std::FILE* warnings_;
  std::string deferred_;  // a bad pause value, reported after its case
  bool ended_ = false;    // at the end, or after bad input
  load_case answers_;     // kept from case to case: a null answer keeps its value
};

}  // namespace kiris::diagram
