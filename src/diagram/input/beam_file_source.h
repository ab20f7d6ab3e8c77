// One beam file as a source of one case: the stream read whole, then read
// as a beam; a bad file is reported as its case, which keeps its number.
#pragma once

#include <cstdio>
#include <string>

#include "input/case_source.h"

namespace kiris::diagram {

class beam_file_source final : public case_source {
 public:
  // `stream` stays the caller's; `name` is how messages call it.
  beam_file_source(std::FILE* stream, std::string name) : stream_(stream), name_(std::move(name)) {}

  next_case read_case(beam& into) override;
  const std::string& name() const override { return name_; }
  std::optional<std::string> read_failure() const override;

 private:
  std::FILE* stream_;
  std::string name_;
  bool read_ = false;
  int error_ = 0;  // errno of a read that failed
  bool failed_ = false;
};

}  // namespace kiris::diagram
