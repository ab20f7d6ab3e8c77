// The POSIX side of output_file: the temporary is made by mkstemp in the
// target's own folder, so the rename never crosses file systems and
// replaces the old file in one step; a signal handler knows its one name.
#include "output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "text/messages.h"

namespace kiris::diagram {

namespace {

// Every signal whose default action ends the program: the temporary must
// not outlive it. SIGKILL cannot be caught, and SIGSTOP only stops.
constexpr std::array ending_signals{
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
    SIGFPE,    SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
    SIGXCPU,   SIGXFSZ, SIGSYS,  SIGPROF, SIGIO,   SIGPWR,  SIGVTALRM,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// The real-time signals end the program too; their range is known only
// when the program runs.
template <typename Action>
void for_each_removal_signal(Action action) {
  for (const int number : ending_signals) {
    action(number);
  }
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
    action(number);
  }
}

// The temporary that a signal removes. The handler looks at the name only
// while `armed`; both change only while the removal signals are blocked,
// so the handler never sees half a name nor one that has been renamed.
std::array<char, PATH_MAX> pending_name{};
volatile std::sig_atomic_t armed = 0;

extern "C" void remove_pending(int signal_number) {
  if (armed != 0) {
    ::unlink(pending_name.data());
  }
  // SA_RESETHAND has put the default action back: once the handler
  // returns, the signal ends the program as it would have without it.
  ::raise(signal_number);
}

sigset_t removal_set() {
  sigset_t set;
  sigemptyset(&set);
  for_each_removal_signal([&](int number) { sigaddset(&set, number); });
  return set;
}

class removal_signals_blocked {
 public:
  removal_signals_blocked() {
    const sigset_t set = removal_set();
    sigprocmask(SIG_BLOCK, &set, &before_);
  }
  removal_signals_blocked(const removal_signals_blocked&) = delete;
  removal_signals_blocked& operator=(const removal_signals_blocked&) = delete;
  ~removal_signals_blocked() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_{};
};

void install_removal() {
  static bool installed = false;
  if (installed) {
    return;
  }
  installed = true;
  const sigset_t set = removal_set();
  for_each_removal_signal([&](int number) {
    struct sigaction before {};
    sigaction(number, nullptr, &before);
    // A signal ignored on purpose (nohup) stays ignored.
    if (before.sa_handler == SIG_IGN) {
      return;
    }
    struct sigaction removal {};
    removal.sa_handler = remove_pending;
    removal.sa_mask = set;
    removal.sa_flags = static_cast<int>(SA_RESETHAND);
    sigaction(number, &removal, nullptr);
  });
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link in /proc (/dev/stdout leads to /proc/self/fd/1) stands for a file
// the program already has open, not for a place that can be replaced.
bool in_proc(const std::string& link) {
  std::array<char, PATH_MAX> folder{};
  if (::realpath(folder_of(link).c_str(), folder.data()) == nullptr) {
    return false;
  }
  const std::string_view real(folder.data());
  return real == "/proc" || real.starts_with("/proc/");
}

// A link in a sticky folder that anyone may write, such as /tmp, is
// followed only when it is the user's or the folder owner's, as the kernel
// follows one for open when fs.protected_symlinks is set: another user's
// link planted there must not choose the file that is replaced. False,
// with errno set, when the link may not be followed.
bool may_follow(const std::string& link, const struct stat& link_status) {
  if (link_status.st_uid == ::geteuid()) {
    return true;
  }
  struct stat folder {};
  if (::stat(folder_of(link).c_str(), &folder) != 0) {
    return false;
  }
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  if (shared && folder.st_uid != link_status.st_uid) {
    errno = EACCES;
    return false;
  }
  return true;
}

struct place {
  std::string path;  // the symbolic links followed
  bool exists = false;
  bool direct = false;  // no regular file: written as it stands
  struct stat status {};
};

// Follows the symbolic links from `path` to what will be written. False,
// with errno set, when that cannot be found.
bool find_place(std::string path, place& found) {
  constexpr int most_links = 40;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) {
        return false;
      }
      // A new file, or the missing target of a dangling link.
      found = {path, false, false, {}};
      return true;
    }
    if (!S_ISLNK(status.st_mode)) {
      found = {path, true, !S_ISREG(status.st_mode), status};
      return true;
    }
    if (links == most_links) {
      errno = ELOOP;
      return false;
    }
    if (!may_follow(path, status)) {
      return false;
    }
    if (in_proc(path)) {
      if (::stat(path.c_str(), &status) != 0) {
        return false;
      }
      found = {path, true, true, status};
      return true;
    }
    std::string text(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
    if (length < 0) {
      return false;
    }
    if (static_cast<std::size_t>(length) == text.size()) {
      errno = ENAMETOOLONG;
      return false;
    }
    text.resize(static_cast<std::size_t>(length));
    if (text.starts_with('/')) {
      path = std::move(text);
    } else {
      path = folder_of(path);
      path += '/';
      path += text;
    }
  }
}

// The temporary's name, for mkstemp: the target's with a dot before it and
// six characters after, the target's cut short where that would make a
// name longer than the folder takes.
std::string temporary_pattern(const std::string& target) {
  constexpr std::string_view suffix = ".XXXXXX";
  const std::string folder = folder_of(target);
  const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t longest = most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
  std::string base = base_of(target);
  base.resize(std::min(base.size(), longest - std::min(longest, 1 + suffix.size())));
  return folder + "/." + base + std::string(suffix);
}

mode_t file_creation_mask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

std::FILE* open_spool(std::string& folder, std::string& error) {
  const char* const from_environment = std::getenv("TMPDIR");
  folder = from_environment != nullptr && *from_environment != '\0' ? from_environment : "/tmp";
  std::string name = folder + "/kiris-diagram-XXXXXX";
  int descriptor = -1;
  {
    // Nameless from the start: no signal or failure can leave it behind.
    const removal_signals_blocked blocked;
    descriptor = ::mkstemp(name.data());
    if (descriptor >= 0) {
      ::unlink(name.c_str());
    }
  }
  std::FILE* const spool = descriptor < 0 ? nullptr : ::fdopen(descriptor, "w+b");
  if (spool == nullptr) {
    error = say(message::cannot_create_temporary, {folder, std::strerror(errno)});
    if (descriptor >= 0) {
      ::close(descriptor);
    }
    return nullptr;
  }
  return spool;
}

void output_file::discard() {
  if (stream_ != nullptr && stream_ != stdout) {
    std::fclose(stream_);
  }
  stream_ = nullptr;
  if (!temporary_.empty()) {
    const removal_signals_blocked blocked;
    ::unlink(temporary_.c_str());
    armed = 0;
    temporary_.clear();
  }
}

bool output_file::open(std::string& error) {
  if (path_.empty()) {
    stream_ = stdout;
    return true;
  }
  auto failed = [&](int error_number) {
    error = say(message::cannot_write, {name_, std::strerror(error_number)});
    discard();
    return false;
  };
  place found;
  if (!find_place(path_, found)) {
    return failed(errno);
  }
  if (found.exists && S_ISDIR(found.status.st_mode)) {
    return failed(EISDIR);
  }
  if (found.direct) {
    // A regular file behind /proc is one the program was handed, such as
    // its standard output: what is there already stays.
    const int flags =
        O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISREG(found.status.st_mode) ? O_APPEND : 0);
    const int descriptor = ::open(found.path.c_str(), flags);
    if (descriptor < 0) {
      return failed(errno);
    }
    stream_ = ::fdopen(descriptor, "wb");
    if (stream_ == nullptr) {
      const int error_number = errno;
      ::close(descriptor);
      return failed(error_number);
    }
    return true;
  }
  // Replacing a file is writing it: one the user may not write is refused,
  // though the folder would let it be replaced.
  if (found.exists && ::access(found.path.c_str(), W_OK) != 0) {
    return failed(errno);
  }
  const std::string name = temporary_pattern(found.path);
  if (name.size() >= pending_name.size()) {
    return failed(ENAMETOOLONG);
  }
  install_removal();
  int descriptor = -1;
  {
    const removal_signals_blocked blocked;
    std::memcpy(pending_name.data(), name.c_str(), name.size() + 1);
    descriptor = ::mkstemp(pending_name.data());
    if (descriptor >= 0) {
      armed = 1;
      temporary_ = pending_name.data();
    }
  }
  if (descriptor < 0) {
    return failed(errno);
  }
  target_ = found.path;
  stream_ = ::fdopen(descriptor, "wb");
  if (stream_ == nullptr) {
    const int error_number = errno;
    ::close(descriptor);
    return failed(error_number);
  }
  if (found.exists) {
    // Root gives another user's file back to them; for anyone else the
    // call fails and the file is theirs, as any file they write.
    if (::fchown(descriptor, found.status.st_uid, found.status.st_gid) != 0 && ::geteuid() == 0) {
      return failed(errno);
    }
  }
  const mode_t mode = found.exists ? found.status.st_mode & 07777 : 0666 & ~file_creation_mask();
  if (::fchmod(descriptor, mode) != 0) {
    return failed(errno);
  }
  return true;
}

bool output_file::commit(std::string& error) {
  auto failed = [&](int error_number) {
    error = say(message::cannot_write, {name_, std::strerror(error_number)});
    discard();
    return false;
  };
  if (stream_ == stdout) {
    return std::fflush(stdout) == 0 || failed(errno);
  }
  const bool replacing = !temporary_.empty();
  // The bytes are on the disk before the name is: a crash after the
  // rename leaves the new document, never an empty file.
  if (std::fflush(stream_) != 0 || (replacing && ::fsync(::fileno(stream_)) != 0)) {
    return failed(errno);
  }
  std::FILE* const stream = stream_;
  stream_ = nullptr;
  if (std::fclose(stream) != 0) {
    return failed(errno);
  }
  if (!replacing) {
    return true;
  }
  const removal_signals_blocked blocked;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return failed(errno);
  }
  armed = 0;
  temporary_.clear();
  return true;
}

}  // namespace kiris::diagram
