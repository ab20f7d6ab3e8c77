// The Windows side of output_file: the temporary is created exclusively
// under a random name in the target's own folder and moved over the target
// with MoveFileExW, which replaces it in one step on the same volume.
#include "output/output_file.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "text/messages.h"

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

// Every signal the C runtime raises whose default ends the program.
constexpr std::array removal_signals{SIGINT, SIGTERM, SIGBREAK, SIGABRT, SIGSEGV, SIGFPE, SIGILL};

// A name a folder holds is at most this many UTF-16 units long.
constexpr std::size_t longest_name = 255;

// Creates a file of `stem` and a random number in `folder`, exclusively,
// so no name that is there already is ever opened: the descriptor, or -1
// with errno set. The name is cut so that it fits where the stem would.
int create_unique(const fs::path& folder, const std::wstring& stem, int flags, fs::path& name) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring number = L"." + std::to_wstring(random() >> 16);
    const std::wstring cut = stem.substr(0, longest_name - std::min(longest_name, number.size()));
    name = folder / (cut + number);
    const int descriptor = _wopen(
        name.c_str(), flags | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (descriptor >= 0 || errno != EEXIST) {
      return descriptor;
    }
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::FILE* open_spool(std::string& folder, std::string& error) {
  // The C runtime's tmpfile writes to the root of the drive, where a user
  // may not create files; the temporary folder (TMP, TEMP) is the user's.
  // Windows deletes an _O_TEMPORARY file when it is closed, or when the
  // program ends, however it ends.
  std::error_code failure;
  const fs::path place = fs::temp_directory_path(failure);
  if (failure) {
    error = say(message::cannot_find_temporary_folder, {failure.message()});
    return nullptr;
  }
  folder = place.string();
  fs::path name;
  const int descriptor = create_unique(place, L"kiris-diagram-" + std::to_wstring(_getpid()),
                                       _O_RDWR | _O_TEMPORARY, name);
  std::FILE* const spool = descriptor < 0 ? nullptr : _fdopen(descriptor, "w+b");
  if (spool == nullptr) {
    error = say(message::cannot_create_temporary, {folder, std::strerror(errno)});
    if (descriptor >= 0) {
      _close(descriptor);
    }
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
    error = say(message::cannot_write, {name_, reason});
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
  fs::path name;
  const int descriptor = create_unique(folder, L"." + target.filename().wstring(), _O_WRONLY, name);
  if (descriptor < 0) {
    return failed(std::strerror(errno));
  }
  temporary_ = name.string();
  const std::wstring wide = name.wstring();
  if (wide.size() < pending_name.size()) {
    std::wmemcpy(pending_name.data(), wide.c_str(), wide.size() + 1);
    pending_descriptor = descriptor;
  }
  target_ = target.string();
  for (const int number : removal_signals) {
    std::signal(number, remove_pending);
  }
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
    error = say(message::cannot_write, {name_, reason});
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
