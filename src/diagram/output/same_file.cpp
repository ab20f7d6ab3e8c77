// Two names are the same file when they lead to one device and inode (one
// volume and file index on Windows), links followed: a hard link or a
// symbolic one is caught as surely as the name itself.
#include "output/same_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "text/messages.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kiris::diagram {

namespace {

namespace fs = std::filesystem;

bool is_standard_input(const fs::path& output) {
#ifdef _WIN32
  // Standard input has no name to compare; its handle's volume and file
  // index are what fs::equivalent compares for two names.
  const auto input = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdin)));
  BY_HANDLE_FILE_INFORMATION read{};
  if (input == INVALID_HANDLE_VALUE || GetFileInformationByHandle(input, &read) == 0) {
    return false;
  }
  const HANDLE written =
      CreateFileW(output.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (written == INVALID_HANDLE_VALUE) {
    return false;
  }
  BY_HANDLE_FILE_INFORMATION file{};
  const bool found = GetFileInformationByHandle(written, &file) != 0;
  CloseHandle(written);
  return found && read.dwVolumeSerialNumber == file.dwVolumeSerialNumber &&
         read.nFileIndexHigh == file.nFileIndexHigh && read.nFileIndexLow == file.nFileIndexLow;
#else
  struct stat input {};
  struct stat written {};
  return ::fstat(fileno(stdin), &input) == 0 && ::stat(output.c_str(), &written) == 0 &&
         input.st_dev == written.st_dev && input.st_ino == written.st_ino;
#endif
}

}  // namespace

std::optional<std::string> input_at_output(const std::vector<std::string>& inputs,
                                           const std::string& output) {
  std::error_code failure;
  if (!fs::is_regular_file(fs::status(output, failure))) {
    return std::nullopt;
  }
  for (const std::string& input : inputs) {
    const bool same =
        input == "-" ? is_standard_input(output) : fs::equivalent(input, output, failure);
    if (same) {
      return input == "-" ? say(message::standard_input) : input;
    }
  }
  return std::nullopt;
}

}  // namespace kiris::diagram
