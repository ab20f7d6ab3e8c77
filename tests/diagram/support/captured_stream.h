// A temporary file for a writer or the driver to write to, read back whole.
#pragma once

#include <cstdio>
#include <string>

namespace kiris::diagram {

class captured {
 public:
  captured() : file_(std::tmpfile()) {}
  ~captured() { std::fclose(file_); }
  std::FILE* get() { return file_; }
  std::string text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string all;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
      all.append(buffer, got);
    }
    return all;
  }

 private:
  std::FILE* file_;
};

}  // namespace kiris::diagram
