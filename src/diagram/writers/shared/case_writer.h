// What every output format is told: the document begins, a case is drawn,
// the document ends. Writers stream, so memory does not grow with the cases.
#pragma once

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

struct drawn_case {
  int number;  // the case's place in the input, from 1
  const struct beam& beam;
  const beam_solution& solution;
  const beam_summary& summary;
};

// A stream that remembers whether any write failed, and why.
class text_output {
 public:
  explicit text_output(std::FILE* stream) : stream_(stream) {}
  void write(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() && error_ == 0) {
      error_ = errno == 0 ? EIO : errno;
    }
  }
  bool failed() const { return error_ != 0; }
  int error() const { return error_; }  // errno of the first failed write
  std::FILE* stream() const { return stream_; }

 private:
  std::FILE* stream_;
  int error_ = 0;
};

class case_writer {
 public:
  virtual ~case_writer() = default;
  virtual void begin() = 0;
  virtual void write_case(const drawn_case& drawn) = 0;
  // False when the document could not be completed (its spool failed).
  virtual bool finish() = 0;
};

}  // namespace kiris::diagram
