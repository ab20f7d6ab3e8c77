// The Windows side of output_file: the temporary is created exclusively
// under a random name in the target's own folder and moved over the target
// with MoveFileExW, which replaces it in one step on the same volume.
#include "output/output_file.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace kiris::diagram {

namespace {

namespace fs = std::filesystem;

// The temporary that Ctrl-C removes. The runtime calls the handler on a
// thread of its own, so the descriptor is closed first: Windows removes no
// open file.
std::array<wchar_t, 32768> pending_name{};
volatile std::sig_atomic_t pending_descriptor = -1;

extern "C" void remove_pending(int signal_number) {
  const int descriptor = pending_descriptor;
  if (descriptor >= 0) {
    _close(descriptor);
    _wunlink(pending_name.data());
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

std::string system_message(DWORD code) {
  return std::system_category().message(static_cast<int>(code));
}

}  // namespace

std::FILE* open_spool(std::string& folder, std::string& error) {
  // The C runtime's tmpfile writes to the root of the drive, where a user
  // may not create files; the temporary folder (TMP, TEMP) is the user's.
  // "D" deletes the file when it is closed.
  std::error_code failure;
  const fs::path place = fs::temp_directory_path(failure);
  if (failure) {
    error = "cannot find the temporary folder: " + failure.message();
    return nullptr;
  }
  folder = place.string();
  const fs::path name = place / ("kiris-diagram-" + std::to_string(_getpid()) + ".spool");
  std::FILE* const spool = _wfopen(name.c_str(), L"w+bTD");
  if (spool == nullptr) {
    error = "cannot create a temporary file in " + folder + ": " + std::strerror(errno);
  }
  return spool;
}

void output_file::discard() {
  pending_descriptor = -1;
  if (stream_ != nullptr && stream_ != stdout) {
    std::fclose(stream_);
  }
  stream_ = nullptr;
  if (!temporary_.empty()) {
    _wunlink(fs::path(temporary_).c_str());
    temporary_.clear();
  }
}

bool output_file::open(std::string& error) {
  if (path_.empty()) {
    stream_ = stdout;
    return true;
  }
  auto failed = [&](const std::string& reason) {
    error = "cannot write " + name_ + ": " + reason;
    discard();
    return false;
  };
  std::error_code failure;
  fs::path target = fs::path(path_);
  if (fs::is_symlink(fs::symlink_status(target, failure))) {
    target = fs::weakly_canonical(target, failure);
    if (failure) {
      return failed(failure.message());
    }
  }
  const fs::file_status status = fs::status(target, failure);
  if (fs::is_directory(status)) {
    return failed(std::strerror(EISDIR));
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    stream_ = _wfopen(target.c_str(), L"wb");
    return stream_ != nullptr || failed(std::strerror(errno));
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::random_device seed;
  std::mt19937_64 random(seed());
  int descriptor = -1;
  for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
    const fs::path name =
        folder / (L"." + target.filename().wstring() + L"." + std::to_wstring(random() >> 16));
    descriptor = _wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                        _S_IREAD | _S_IWRITE);
    if (descriptor >= 0) {
      temporary_ = name.string();
      const std::wstring wide = name.wstring();
      if (wide.size() < pending_name.size()) {
        std::wmemcpy(pending_name.data(), wide.c_str(), wide.size() + 1);
        pending_descriptor = descriptor;
      }
    } else if (errno != EEXIST) {
      return failed(std::strerror(errno));
    }
  }
  if (descriptor < 0) {
    return failed(std::strerror(EEXIST));
  }
  target_ = target.string();
  std::signal(SIGINT, remove_pending);
  std::signal(SIGTERM, remove_pending);
  stream_ = _fdopen(descriptor, "wb");
  if (stream_ == nullptr) {
    const int error_number = errno;
    pending_descriptor = -1;
    _close(descriptor);
    return failed(std::strerror(error_number));
  }
  return true;
}

bool output_file::commit(std::string& error) {
  auto failed = [&](const std::string& reason) {
    error = "cannot write " + name_ + ": " + reason;
    discard();
    return false;
  };
  if (stream_ == stdout) {
    return std::fflush(stdout) == 0 || failed(std::strerror(errno));
  }
  if (std::fflush(stream_) != 0) {
    return failed(std::strerror(errno));
  }
  pending_descriptor = -1;
  std::FILE* const stream = stream_;
  stream_ = nullptr;
  if (std::fclose(stream) != 0) {
    return failed(std::strerror(errno));
  }
  if (temporary_.empty()) {
    return true;
  }
  if (MoveFileExW(fs::path(temporary_).c_str(), fs::path(target_).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    return failed(system_message(GetLastError()));
  }
  temporary_.clear();
  return true;
}

}  // namespace kiris::diagram
