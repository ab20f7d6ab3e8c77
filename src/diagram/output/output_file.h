// Where a document goes: standard output, a device or a pipe written as it
// stands, or a regular file replaced in one step once the document is whole.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

namespace kiris::diagram {

// The file the svg panels wait in, in $TMPDIR (or the system's temporary
// folder), read and written, gone once closed; `folder` says where. Null,
// with `error` saying where and why, when it cannot be made.
std::FILE* open_spool(std::string& folder, std::string& error);

// A regular file is written under a fresh name of its own, created
// exclusively beside it, with the old file's mode, and renamed over it by
// commit(); a symbolic link's target is replaced and the link kept, unless
// another user planted it in a sticky folder open to all. The temporary is
// removed on every failure and when any signal that can be caught ends the
// program. Anything else that can be written (a terminal, a pipe, a FIFO, a
// device, /dev/stdout) cannot be replaced and is written directly.
class output_file {
 public:
  // An empty path is standard output.
  explicit output_file(std::string path)
      : path_(std::move(path)), name_(path_.empty() ? "standard output" : path_) {}
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;
  // A document never committed leaves nothing behind.
  ~output_file() { discard(); }

  // Finds the place and opens it, before any work is done: false, with
  // `error` naming the file and the reason, when it cannot be written.
  bool open(std::string& error);
  std::FILE* stream() const { return stream_; }
  // What messages call the document: its path, or "standard output".
  const std::string& name() const { return name_; }
  // Whether commit() would replace a file, which is otherwise left as it is.
  bool replaces_file() const { return !temporary_.empty(); }

  // Writes out every byte, then puts a replacing file in place. False,
  // with `error` set, when a byte may be missing; a file to be replaced is
  // then left as it was.
  bool commit(std::string& error);

 private:
  // Closes the stream and removes the temporary, if any.
  void discard();

  std::string path_;
  std::string name_;
  std::string target_;     // the regular file to replace; empty: written directly
  std::string temporary_;  // while it exists
  std::FILE* stream_ = nullptr;
};

}  // namespace kiris::diagram
