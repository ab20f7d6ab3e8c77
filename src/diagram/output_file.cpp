// The temporary file lies in the target's own folder, so the rename never
// crosses file systems and replaces the old file in one step.
#include "diagram/output_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kiris::diagram {

output_file::output_file(std::string path) : path_(std::move(path)) {}

output_file::~output_file() {
  if (!temporary_.empty()) {
    if (stream_ != nullptr) {
      std::fclose(stream_);
    }
    std::remove(temporary_.c_str());
  }
}

bool output_file::open(std::string& error) {
  if (path_.empty()) {
    stream_ = stdout;
    return true;
  }
  temporary_ = path_ + ".part";
  stream_ = std::fopen(temporary_.c_str(), "wb");
  if (stream_ == nullptr) {
    error = "cannot write " + temporary_ + ": " + std::strerror(errno);
    temporary_.clear();
    return false;
  }
  return true;
}

bool output_file::commit(std::string& error) {
  const std::string shown = path_.empty() ? "standard output" : path_;
  const bool written = std::ferror(stream_) == 0 && std::fflush(stream_) == 0;
  if (path_.empty()) {
    if (!written) {
      error = "cannot write standard output";
    }
    return written;
  }
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (!written || !closed) {
    error = "cannot write " + shown;
    return false;
  }
  std::error_code failure;
  std::filesystem::rename(temporary_, path_, failure);
  if (failure) {
    error = "cannot rename " + temporary_ + " to " + path_ + ": " + failure.message();
    return false;
  }
  temporary_.clear();
  return true;
}

}  // namespace kiris::diagram
