// The temporary file lies in the target's own folder, so the rename never
// crosses file systems and replaces the old file in one step.
#include "diagram/output_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#endif

namespace kiris::diagram {

std::FILE* open_spool() {
#ifdef _WIN32
  // The C runtime's tmpfile writes to the root of the drive, where a user
  // may not create files; the temporary folder is the user's. "D" deletes
  // the file when it is closed.
  std::error_code failure;
  const auto folder = std::filesystem::temp_directory_path(failure);
  if (failure) {
    return nullptr;
  }
  const auto name = folder / ("kiris-diagram-" + std::to_string(_getpid()) + ".spool");
  return _wfopen(name.c_str(), L"w+bTD");
#else
  return std::tmpfile();
#endif
}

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
