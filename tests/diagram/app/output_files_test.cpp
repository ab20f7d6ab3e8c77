// Where the built kiris-diagram writes: -o replaced whole or left as it
// was, devices and links written as they are, the spool in TMPDIR, runs
// side by side, and no temporary left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program_support.h"
#include "child_process.h"

namespace kiris::testing {
namespace {

TEST_F(DiagramProgram, WritesTheOutputFileWholeOrLeavesItAsItWas) {
  const fs::path target = path("beam.svg");
  // untouched checks a run that must leave the target with its old bytes and with no
  // "beam.svg.part" beside it; the ending is passed in because each refusal here ends with status
  // 2.
  auto untouched = [&](const finished& r, const char* ending) {
    EXPECT_EQ(r.ending, ending) << r.err;
    EXPECT_EQ(read_file(target), "the old drawing");
    EXPECT_FALSE(fs::exists(path("beam.svg.part")));
  };
  write_file(target, "the old drawing");
  // A missing input is refused with status 2 before the target is touched, so the old drawing
  // stays whole.
  untouched(diagram({path("missing.txt").string(), "-o", target.string()}), "exit status 2");
  // A folder is no input, found before anything is written.
  fs::create_directory(path("folder"));
  untouched(diagram({path("folder").string(), "-o", target.string()}), "exit status 2");

  // A case that is no beam is skipped; the others' drawing replaces the old.
  std::string spoilt = example;
  // Putting "-4" in place of the example's first character gives a case the program skips as no
  // beam; it sits between two good copies, so it is case 2 of 3.
  spoilt.replace(0, 1, "-4");
  const fs::path input = answers(example + spoilt + example);
  const finished r = diagram({input.string(), "-o", target.string()});
  // Status 1 reports the skipped case, yet the file is still replaced because two cases were
  // drawn; standard output stays empty since -o names the file.
  EXPECT_EQ(r.ending, "exit status 1");
  EXPECT_EQ(r.out, "");
  const std::string svg = read_file(target);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // The "<" after the number ends the match, so "Yük durumu 1<" cannot also count a title such as
  // "Yük durumu 12"; case 2 must be absent and cases 1 and 3 each appear once.
  EXPECT_EQ(count_of(svg, "Yük durumu 1<"), 1U);
  EXPECT_EQ(count_of(svg, "Yük durumu 2<"), 0U);
  EXPECT_EQ(count_of(svg, "Yük durumu 3<"), 1U);
  EXPECT_FALSE(fs::exists(path("beam.svg.part")));
}

// Stats a file, following a final symbolic link unless follow is false, when it uses lstat; a
// failing call is recorded as a test failure and the zeroed struct is returned, so the mode checks
// after it fail too.
struct stat status_of(const fs::path& file, bool follow = true) {
  struct stat status {};
  const int result = follow ? ::stat(file.c_str(), &status) : ::lstat(file.c_str(), &status);
  EXPECT_EQ(result, 0) << file;
  return status;
}

// The umask the children inherit, set for one test and put back.
class file_creation_mask {
 public:
  // ::umask returns the mask it replaces, which before_ keeps for the destructor; children started
  // while the object lives inherit the new mask, and copying is deleted so the mask is put back
  // only once.
  explicit file_creation_mask(mode_t mask) : before_(::umask(mask)) {}
  file_creation_mask(const file_creation_mask&) = delete;
  file_creation_mask& operator=(const file_creation_mask&) = delete;
  ~file_creation_mask() { ::umask(before_); }

 private:
  mode_t before_;
};

// Where -o points and what each kind of place must look like afterwards.
// The folder's own files besides these must be gone: no temporary stays.
struct output_place {
  // Names the row in SCOPED_TRACE.
  const char* why;
  // Makes the place in the folder; returns the -o argument.
  std::function<std::string(const fs::path& folder)> prepare;
  // Checks it once kiris-diagram has ended, given the document it wrote.
  std::function<void(const fs::path& folder, const finished& run, const std::string& document)>
      check;
  // Names the folder must hold after the run; an empty string means no name and is erased before
  // the check, as the device row does without root.
  std::vector<std::string> files;  // what the folder holds afterwards
};

TEST_F(DiagramProgram, ReplacesARegularFileSafelyAndWritesAnythingElseDirectly) {
  // With mask 027, a file created asking for mode 0666 ends at 0640, the mode the first row
  // expects.
  const file_creation_mask mask(027);
  const fs::path input = answers(example);
  // The document this run writes to standard output is the reference that each place must hold
  // byte for byte.
  const finished expected = diagram({"--format", "json", input.string()});
  ASSERT_EQ(expected.ending, "exit status 0") << expected.err;
  const std::string document = expected.out;
  // A test process as root can hand a file to another user, and
  // kiris-diagram, as root too, must hand it back; anyone else keeps theirs.
  const uid_t other_user = ::geteuid() == 0 ? 4321 : ::geteuid();
  // The old text is longer than the JSON document, so a run that wrote over the file without
  // truncating it would leave a tail and fail holds_document.
  auto old_file = [](const fs::path& file, mode_t mode) {
    write_file(file,
               "the old document, longer than the new one would be if it were kept partly "
               "so that a file written over instead of replaced shows its tail");
    ::chmod(file.c_str(), mode);
  };
  auto holds_document = [&](const fs::path& file) {
    EXPECT_EQ(read_file(file), document) << file;
    // status_of with follow false uses lstat, so the path checked must itself be a regular file,
    // not a link to one.
    EXPECT_TRUE(S_ISREG(status_of(file, false).st_mode)) << file;
  };
  auto ended_well = [](const finished& r) {
    EXPECT_EQ(r.ending, "exit status 0") << r.err;
    EXPECT_EQ(r.err, "");
  };
  // Carries the read end opened in the FIFO row's prepare over to its check, which takes the
  // descriptor into a unique_fd.
  int fifo_reader = -1;
  const std::vector<output_place> rows{
      {"a new file gets the mode the umask leaves",
       [](const fs::path& f) { return (f / "out.json").string(); },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / "out.json");
         // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
         // file type bits that st_mode also holds.
         EXPECT_EQ(status_of(f / "out.json").st_mode & 07777, 0640U);
       },
       {"out.json"}},
      {"an old file keeps its mode and its owner, and loses its old bytes",
       [&](const fs::path& f) {
         old_file(f / "out.json", 0600);
         // As root the file changes hands to 4321; without root other_user is the test's own id,
         // so the owner expected afterwards is the one the file already had.
         EXPECT_EQ(::chown((f / "out.json").c_str(), other_user, other_user), 0);
         return (f / "out.json").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / "out.json");
         const struct stat status = status_of(f / "out.json");
         EXPECT_EQ(status.st_mode & 07777, 0600U);
         EXPECT_EQ(status.st_uid, other_user);
         EXPECT_EQ(status.st_gid, other_user);
       },
       {"out.json"}},
      {"a symbolic link stays, and the file it names is replaced",
       [&](const fs::path& f) {
         fs::create_directory(f / "elsewhere");
         old_file(f / "elsewhere" / "real.json", 0604);
         // The link's target is relative, so it resolves from the link's folder; the check reads
         // it back unchanged and wants only real.json in "elsewhere", so no temporary may stay
         // beside the real file either.
         fs::create_symlink("elsewhere/real.json", f / "link.json");
         return (f / "link.json").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         EXPECT_EQ(fs::read_symlink(f / "link.json"), "elsewhere/real.json");
         holds_document(f / "elsewhere" / "real.json");
         EXPECT_EQ(status_of(f / "elsewhere" / "real.json").st_mode & 07777, 0604U);
         EXPECT_EQ(leftovers(f / "elsewhere", {"real.json"}), std::vector<std::string>{});
       },
       {"link.json", "elsewhere"}},
      {"a link to a link to a missing file: the file is made where the last one points",
       [](const fs::path& f) {
         // "first" names "second" by a relative path and "second" names made.json by an absolute
         // one; made.json does not exist yet, so the run must follow both links and create it at
         // the end of the chain.
         fs::create_symlink("second", f / "first");
         fs::create_symlink(f / "made.json", f / "second");
         return (f / "first").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         EXPECT_TRUE(fs::is_symlink(f / "first"));
         EXPECT_TRUE(fs::is_symlink(f / "second"));
         holds_document(f / "made.json");
       },
       {"first", "second", "made.json"}},
      {"a link planted at the old temporary name leads nowhere",
       [&](const fs::path& f) {
         // A symbolic link already sits at out.json.part and leads to "victim"; the check wants
         // "victim" unchanged and the link still there, so the run must not write its temporary
         // through a name that already exists.
         old_file(f / "victim", 0644);
         fs::create_symlink("victim", f / "out.json.part");
         return (f / "out.json").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / "out.json");
         EXPECT_NE(read_file(f / "victim"), document);
         EXPECT_TRUE(fs::is_symlink(f / "out.json.part"));
       },
       {"out.json", "victim", "out.json.part"}},
      {"a new name of 248 bytes, too long for a temporary of the name and more",
       [](const fs::path& f) { return (f / std::string(248, 'n')).string(); },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / std::string(248, 'n'));
       },
       {std::string(248, 'n')}},
      {"an old file whose name is 255 bytes, the longest a name may be",
       [&](const fs::path& f) {
         // An existing file with a name of 255 bytes, the usual NAME_MAX on Linux, must still be
         // replaced with the document.
         old_file(f / std::string(255, 'o'), 0640);
         return (f / std::string(255, 'o')).string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         holds_document(f / std::string(255, 'o'));
       },
       {std::string(255, 'o')}},
      {"a character device (as root a private node, else /dev/null) stays a device",
       [](const fs::path& f) {
         // Without root mknod is refused, so the shared /dev/null is used and the row's file list
         // holds "", which leaves the folder expected empty.
         if (::geteuid() != 0) {
           return std::string{"/dev/null"};
         }
         // As root a private character node is made in the folder, so a run that turned the device
         // into a regular file would alter only this node.
         EXPECT_EQ(::mknod((f / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         return (f / "null").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         const fs::path device = ::geteuid() == 0 ? f / "null" : fs::path("/dev/null");
         // lstat is used so that a device replaced by a regular file or a link fails the S_ISCHR
         // check.
         EXPECT_TRUE(S_ISCHR(status_of(device, false).st_mode));
       },
       {::geteuid() == 0 ? "null" : ""}},
      {"a FIFO is written into, and stays a FIFO",
       [&](const fs::path& f) {
         EXPECT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
         // Open for reading first, so the program's open does not wait.
         fifo_reader = ::open((f / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         EXPECT_GE(fifo_reader, 0);
         return (f / "fifo").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         const unique_fd reader(fifo_reader);
         ::fcntl(reader.get(), F_SETFL, 0);
         // The fcntl call above clears O_NONBLOCK, so read_to_end blocks for data, until the
         // ten-second deadline, instead of failing when the pipe is briefly empty.
         EXPECT_EQ(read_to_end(reader.get(), test_clock::now() + std::chrono::seconds(10)),
                   document);
         EXPECT_TRUE(S_ISFIFO(status_of(f / "fifo", false).st_mode));
       },
       {"fifo"}},
      {"a link as /dev/stdout is, to /proc/self/fd/1: standard output, itself a file here",
       // A private link: a fault that replaced it would not replace the system's.
       [](const fs::path& f) {
         // Resolved in the child, /proc/self/fd/1 is the child's own standard output, so the
         // document must show up in r.out and the link must be left in place.
         fs::create_symlink("/proc/self/fd/1", f / "stdout");
         return (f / "stdout").string();
       },
       [&](const fs::path& f, const finished& r, const std::string&) {
         ended_well(r);
         EXPECT_EQ(r.out, document);
         EXPECT_EQ(fs::read_symlink(f / "stdout"), "/proc/self/fd/1");
       },
       {"stdout"}},
      {"- is standard output",
       [](const fs::path&) { return std::string{"-"}; },
       [&](const fs::path&, const finished& r, const std::string&) {
         ended_well(r);
         EXPECT_EQ(r.out, document);
       },
       {}},
  };
  // Each row gets a fresh "place" folder, so files left by one row can neither pass nor fail the
  // next.
  for (const output_place& row : rows) {
    SCOPED_TRACE(row.why);
    const fs::path place = path("place");
    fs::remove_all(place);
    fs::create_directory(place);
    const std::string target = row.prepare(place);
    const finished r = diagram({"--format", "json", input.string(), "-o", target});
    row.check(place, r, document);
    std::vector<std::string> files = row.files;
    // Drops the "" the device row holds without root, so that row expects an empty folder.
    std::erase(files, "");
    // Any name left in the folder beyond the row's files counts as a leftover; none may be found,
    // so no temporary stays after a run.
    EXPECT_EQ(leftovers(place, files), std::vector<std::string>{});
  }
}

struct output_failure {
  const char* why;
  std::vector<std::string> arguments;  // before the input file
  const char* ending;
  std::string message;  // the whole of standard error
  // Given to diagram_en as the child's standard input; only the row about the file read through
  // standard input sets it, to the answers file.
  fs::path standard_input{};
};

// The place is checked before anything is read; a write that fails later
// names the file and the reason.
TEST_F(DiagramProgram, NamesTheFileAndTheReasonWhenTheDocumentCannotBeWritten) {
  fs::create_directory(path("folder"));
  write_file(path("old.svg"), "old");
  // As root, a private node of the full device: a fault that replaced the
  // device with a file would not replace the system's.
  std::string full = "/dev/full";
  // As root the full node is made in the test folder; otherwise the shared /dev/full is used and
  // the names below refer to it.
  if (::geteuid() == 0) {
    full = path("full").string();
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  }
  const std::string named_folder = path("folder").string();
  const std::string missing = path("no-such-folder/out.svg").string();
  const fs::path input = answers(example);
  const std::string beam = path("beam.toml").string();
  // A beam file used both as an input and, in the second row, as the -o target; the same text
  // recurs later as a beam no support holds.
  write_file(beam, "length = 6\nE = 200\nI = 8e-5\n");
  // link.txt reaches the answers file by its relative name, and hard.txt shares its inode, so the
  // runs must recognise the same file whatever name -o gives it.
  fs::create_symlink("answers.txt", path("link.txt"));
  fs::create_hard_link(input, path("hard.txt"));
  // Builds the whole expected standard error: the output as given on the command line, then the
  // input as it was read, which is a path or "standard input".
  auto is_input = [](const std::string& output, const std::string& read) {
    return "kiris-diagram: cannot write " + output + ": it is also read as " + read + "\n";
  };
  const std::vector<output_failure> rows{
      {"-o names the answers file read",
       {"-o", input.string()},
       "exit status 2",
       is_input(input.string(), input.string())},
      {"-o names the beam file read, with an answers file after it",
       {"--format", "json", "-o", beam, beam},
       "exit status 2",
       is_input(beam, beam)},
      {"-o names a symbolic link to the input",
       {"-o", path("link.txt").string()},
       "exit status 2",
       is_input(path("link.txt").string(), input.string())},
      {"-o names a hard link to the input",
       {"-o", path("hard.txt").string()},
       "exit status 2",
       is_input(path("hard.txt").string(), input.string())},
      {"-o names the file that standard input reads",
       {"-o", path("hard.txt").string(), "-"},
       "exit status 2",
       is_input(path("hard.txt").string(), "standard input"),
       input},
      {"-o names a folder",
       {"-o", named_folder},
       "exit status 2",
       "kiris-diagram: cannot write " + named_folder + ": Is a directory\n"},
      {"-o names a place in a missing folder",
       {"-o", missing},
       "exit status 2",
       "kiris-diagram: cannot write " + missing + ": No such file or directory\n"},
      {"-o names a file inside a file",
       {"-o", path("old.svg").string() + "/x"},
       "exit status 2",
       "kiris-diagram: cannot write " + path("old.svg").string() + "/x: Not a directory\n"},
      {"a device that is full",
       {"-o", full},
       "exit status 1",
       "kiris-diagram: cannot write " + full + ": No space left on device\n"},
  };
  // The input always comes last; refusals of the place end with status 2, while the full device,
  // which only fails on write, ends with status 1, and nothing reaches standard output.
  for (const output_failure& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<std::string> arguments = row.arguments;
    arguments.push_back(input.string());
    const finished r = diagram_en(arguments, row.standard_input);
    EXPECT_EQ(r.ending, row.ending);
    EXPECT_EQ(r.err, row.message);
    EXPECT_EQ(r.out, "");
  }
  const auto full_device = open_file(full, O_WRONLY);
  const auto in = open_file(input.string(), O_RDONLY);
  const auto err = open_file(path("stderr").string(), O_WRONLY | O_CREAT | O_TRUNC);
  // The child's standard input is the answers file, its standard output the full device and its
  // standard error a file, so the failing write is on standard output itself.
  child_process child(KIRIS_DIAGRAM_BINARY, {"--lang", "en"},
                      {in.get(), full_device.get(), err.get()});
  EXPECT_EQ(child.wait_for_end(test_clock::now() + std::chrono::seconds(60)), "exit status 1");
  EXPECT_EQ(read_file(path("stderr")),
            "kiris-diagram: cannot write standard output: No space left on device\n");
  // Lists every name the test and its runs may leave; any other name would be a temporary that
  // stayed behind.
  EXPECT_EQ(leftovers(folder(), {"folder", "old.svg", "full", "answers.txt", "stdout", "stderr",
                                 "beam.toml", "link.txt", "hard.txt"}),
            std::vector<std::string>{});
  // The full node must still be a character device, and old.svg, the input and the beam file must
  // keep their bytes through every refused run.
  EXPECT_TRUE(S_ISCHR(status_of(full, false).st_mode));
  EXPECT_EQ(read_file(path("old.svg")), "old");
  EXPECT_EQ(read_file(input), example);
  EXPECT_EQ(read_file(beam), "length = 6\nE = 200\nI = 8e-5\n");
}

// One row of the sticky-folder test; folder_mode and folder_owner are set on "shared", link_owner
// on the link through lchown, and followed says whether the run must write through the link.
struct planted_link {
  const char* why;
  mode_t folder_mode;
  uid_t folder_owner;
  uid_t link_owner;
  bool followed;
};

// In a sticky folder that anyone may write, another user can plant a link
// where a root-only file is expected; it is followed only as the kernel's
// protection of such links would let open follow it: when it belongs to
// the user or to the folder's owner.
TEST_F(DiagramProgram, FollowsALinkInAStickyFolderOnlyAsTheKernelWould) {
  // Changing owners of links and folders needs root, so without it the test is skipped rather than
  // failed.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "giving a link to another user needs root";
  }
  constexpr uid_t other = 4321;
  constexpr uid_t third = 4322;
  const fs::path input = answers(example);
  const finished expected = diagram({"--lang", "en", "--format", "json", input.string()});
  ASSERT_EQ(expected.ending, "exit status 0") << expected.err;
  // In the second row the folder belongs to 4321 and the link to 4322, neither of which is root,
  // the running user, nor the folder's owner, so the link is refused; 01775 leaves others no write
  // bit, so the last row's link is followed.
  const std::vector<planted_link> rows{
      {"another user's link in a sticky folder open to all", 01777, 0, other, false},
      {"a link of a third user in another user's sticky folder", 01777, other, third, false},
      {"the folder owner's link", 01777, other, other, true},
      {"the user's own link in another user's folder", 01777, other, 0, true},
      {"another user's link in a folder open to all but not sticky", 0777, 0, other, true},
      {"another user's link in a sticky folder only its group may write", 01775, 0, other, true},
  };
  for (const planted_link& row : rows) {
    SCOPED_TRACE(row.why);
    const fs::path place = path("place");
    fs::remove_all(place);
    fs::create_directories(place / "shared");
    const fs::path secret = place / "secret";
    // Mode 0600 keeps the file root's alone, and the row's outcome shows whether it was written
    // through the link.
    write_file(secret, "root's own");
    ::chmod(secret.c_str(), 0600);
    const fs::path link = place / "shared" / "out.json";
    fs::create_symlink("../secret", link);
    // lchown changes the link itself; chown would follow it and change "secret" instead.
    ASSERT_EQ(::lchown(link.c_str(), row.link_owner, row.link_owner), 0);
    ASSERT_EQ(::chown((place / "shared").c_str(), row.folder_owner, row.folder_owner), 0);
    ASSERT_EQ(::chmod((place / "shared").c_str(), row.folder_mode), 0);
    const finished r =
        diagram({"--lang", "en", "--format", "json", input.string(), "-o", link.string()});
    if (row.followed) {
      EXPECT_EQ(r.ending, "exit status 0") << r.err;
      EXPECT_EQ(read_file(secret), expected.out);
    } else {
      EXPECT_EQ(r.ending, "exit status 2");
      EXPECT_EQ(r.err, "kiris-diagram: cannot write " + link.string() + ": Permission denied\n");
      EXPECT_EQ(read_file(secret), "root's own");
    }
    // Followed or not, the link must remain a link, and neither folder may keep a temporary.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(leftovers(place, {"secret", "shared"}), std::vector<std::string>{});
    EXPECT_EQ(leftovers(place / "shared", {"out.json"}), std::vector<std::string>{});
  }
}

// TMPDIR for the children of one test.
class temporary_folder_variable {
 public:
  explicit temporary_folder_variable(const std::string& folder) {
    // The value is copied at once because a later setenv may invalidate the pointer getenv
    // returns.
    if (const char* before = std::getenv("TMPDIR")) {
      before_ = before;
    }
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  temporary_folder_variable(const temporary_folder_variable&) = delete;
  temporary_folder_variable& operator=(const temporary_folder_variable&) = delete;
  ~temporary_folder_variable() {
    // An empty before_ unsets TMPDIR, so a TMPDIR that was set but empty comes back unset.
    if (before_.empty()) {
      ::unsetenv("TMPDIR");
    } else {
      ::setenv("TMPDIR", before_.c_str(), 1);
    }
  }

 private:
  std::string before_;
};

TEST_F(DiagramProgram, SpoolsTheDrawingInTmpdirAndNamesItWhenItCannot) {
  const fs::path input = answers(example);
  fs::create_directory(path("spool"));
  {
    const temporary_folder_variable variable(path("spool").string());
    const finished r = diagram({"--lang", "en", input.string()});
    EXPECT_EQ(r.ending, "exit status 0") << r.err;
    EXPECT_TRUE(r.out.ends_with("</svg>\n"));
    // With a spool folder that exists, the run writes to standard output and the folder must be
    // empty afterwards.
    EXPECT_EQ(leftovers(path("spool"), {}), std::vector<std::string>{});
  }
  const std::string missing = path("no-spool").string();
  const temporary_folder_variable variable(missing);
  const finished r = diagram({"--lang", "en", input.string(), "-o", path("out.svg").string()});
  EXPECT_EQ(r.ending, "exit status 1");
  // With TMPDIR naming a missing folder, the run ends with status 1 and names that folder and the
  // reason.
  EXPECT_EQ(r.err, "kiris-diagram: cannot create a temporary file in " + missing +
                       ": No such file or directory\n");
  // The run stops before the output exists, so out.svg is never created.
  EXPECT_FALSE(fs::exists(path("out.svg")));
}

// Runs started together on the same -o, each with other answers: whatever
// order they end in, the file is one whole document of one of them.
TEST_F(DiagramProgram, ConcurrentRunsOnOneOutputEachLeaveAWholeDocument) {
  constexpr int runs = 4;
  std::vector<fs::path> inputs;
  std::vector<std::string> documents;
  for (int k = 0; k < runs; ++k) {
    std::string text;
    // Run k repeats the example 200 + k times, so the four documents differ in length and the
    // final file shows which run it came from.
    for (int c = 0; c < 200 + k; ++c) {
      text += example;
    }
    inputs.push_back(answers(text, "answers" + std::to_string(k) + ".txt"));
    // Each input is first drawn alone to get the document that run should leave.
    const finished alone = diagram({"--format", "csv", inputs.back().string()});
    ASSERT_EQ(alone.ending, "exit status 0") << alone.err;
    documents.push_back(alone.out);
  }
  const fs::path target = path("out.csv");
  const auto err = open_file(path("stderr").string(), O_WRONLY | O_CREAT | O_TRUNC);
  // Three rounds give the children more chances to end in different orders.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<child_process>> children;
    children.reserve(inputs.size());
    for (const fs::path& input : inputs) {
      // Standard input and output are closed and every child shares the one stderr file, which
      // must stay empty.
      children.push_back(std::make_unique<child_process>(
          KIRIS_DIAGRAM_BINARY,
          std::vector<std::string>{"--format", "csv", input.string(), "-o", target.string()},
          std::array<int, 3>{child_process::closed, child_process::closed, err.get()}));
    }
    for (auto& child : children) {
      EXPECT_EQ(child->wait_for_end(test_clock::now() + std::chrono::seconds(120)),
                "exit status 0");
    }
    // The target must equal one of the four documents whole; a mix of two runs or a truncated copy
    // matches none of them.
    EXPECT_NE(std::find(documents.begin(), documents.end(), read_file(target)), documents.end());
  }
  EXPECT_EQ(read_file(path("stderr")), "");
  std::vector<std::string> known{"out.csv", "stdout", "stderr"};
  for (const fs::path& input : inputs) {
    known.push_back(input.filename().string());
  }
  EXPECT_EQ(leftovers(folder(), known), std::vector<std::string>{});
}

// Standard output cannot be taken back: a read error there still ends in a
// whole document, of the cases drawn before it; a file to be replaced is
// left as it was.
TEST_F(DiagramProgram, ClosesTheDocumentAfterAReadError) {
  // With standard input closed the read fails with EBADF; standard output already began, so the
  // run still closes it as the whole empty array "[]" and ends with status 1.
  const finished closed =
      run_from(KIRIS_DIAGRAM_BINARY, {"--lang", "en", "--format", "json"}, child_process::closed);
  EXPECT_EQ(closed.ending, "exit status 1");
  EXPECT_EQ(closed.out, "[]\n");
  EXPECT_EQ(closed.err, "kiris-diagram: cannot read standard input: Bad file descriptor\n");
  // --lang given twice and no --format: the default SVG must still end with its closing tag after
  // the read error.
  const finished svg =
      run_from(KIRIS_DIAGRAM_BINARY, {"--lang", "en", "--lang", "en"}, child_process::closed);
  EXPECT_EQ(svg.ending, "exit status 1");
  EXPECT_TRUE(svg.out.ends_with("</svg>\n")) << svg.out;

  write_file(path("out.json"), "old");
  // With -o the failed read leaves the old file, as nothing was drawn to replace it.
  const finished kept = run_from(
      KIRIS_DIAGRAM_BINARY, {"--lang", "en", "--format", "json", "-o", path("out.json").string()},
      child_process::closed);
  EXPECT_EQ(kept.ending, "exit status 1");
  EXPECT_EQ(read_file(path("out.json")), "old");

  // A folder is refused when it is opened, before any document begins.
  const finished folder_input = diagram({"--lang", "en", "--format", "json", folder().string()});
  // A folder as input is refused with status 2 before any "[" reaches standard output.
  EXPECT_EQ(folder_input.ending, "exit status 2");
  EXPECT_EQ(folder_input.out, "");
  EXPECT_EQ(folder_input.err,
            "kiris-diagram: cannot read " + folder().string() + ": Is a directory\n");
}

// One row: the input's name and text, options placed before it, the expected ending and whether
// the old drawing is replaced.
struct undrawable_run {
  const char* why;
  std::string name;
  std::string text;
  std::vector<std::string> options;
  const char* ending;
  bool replaced;  // whether the old drawing gives way
};

// A run that could draw no case at all leaves the old drawing; one that
// read no case because there was none writes the empty document it asked
// for.
TEST_F(DiagramProgram, LeavesTheOldFileWhenNoCaseCouldBeDrawn) {
  std::string spoilt = example;
  // As above, "-4" at the start makes this the answers' only case, and one that is no beam.
  spoilt.replace(0, 1, "-4");
  // Four rows draw nothing and must keep the old drawing with status 1; the empty answers file
  // reads no case and replaces it with an empty SVG, status 0.
  const std::vector<undrawable_run> rows{
      {"a beam file that does not parse", "beam.toml", "length = [\n", {}, "exit status 1", false},
      {"a beam file no support holds",
       "beam.toml",
       "length = 6\nE = 200\nI = 8e-5\n",
       {},
       "exit status 1",
       false},
      {"answers whose only case is no beam", "answers.txt", spoilt, {}, "exit status 1", false},
      {"a case asked for that is not there",
       "answers.txt",
       example,
       {"--case", "2"},
       "exit status 1",
       false},
      {"an empty answers file", "answers.txt", "", {}, "exit status 0", true},
  };
  const fs::path target = path("beam.svg");
  for (const undrawable_run& row : rows) {
    SCOPED_TRACE(row.why);
    // The target is written afresh for each row, so one row's replacement cannot carry over to the
    // next.
    write_file(target, "the old drawing");
    const fs::path input = answers(row.text, row.name);
    std::vector<std::string> arguments = row.options;
    // Options come first, then the input and -o with the target.
    arguments.insert(arguments.end(), {input.string(), "-o", target.string()});
    const finished r = diagram(arguments);
    EXPECT_EQ(r.ending, row.ending) << r.err;
    if (row.replaced) {
      EXPECT_TRUE(read_file(target).ends_with("</svg>\n"));
    } else {
      EXPECT_EQ(read_file(target), "the old drawing");
    }
    // Only the target, the two input names and the stdout and stderr files may remain; anything
    // more would be a leftover temporary.
    EXPECT_EQ(leftovers(folder(), {"beam.svg", "beam.toml", "answers.txt", "stdout", "stderr"}),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kiris::testing
