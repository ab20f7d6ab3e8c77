// Where a document goes: standard output, or a named file that is written
// beside itself under a temporary name and renamed into place only once the
// document is whole, so a failure never leaves half of one.
#pragma once

#include <cstdio>
#include <string>

namespace kiris::diagram {

// A temporary file, read and written, that is gone once closed.
std::FILE* open_spool();

class output_file {
 public:
  // An empty path is standard output.
  explicit output_file(std::string path);
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;
  // A document never committed is removed.
  ~output_file();

  // False, with `error` set, when the temporary file cannot be created.
  bool open(std::string& error);
  std::FILE* stream() const { return stream_; }

  // Flushes and closes; for a named file, renames it into place. False,
  // with `error` set, when a byte may be missing.
  bool commit(std::string& error);

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* stream_ = nullptr;
};

}  // namespace kiris::diagram
