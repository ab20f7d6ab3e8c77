// Runs the built kiris-diagram, or kiris, in a folder of the test's own with
// its outputs in files, and the checks that several program tests share.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "support/text_lines.h"

namespace kiris::testing {

namespace fs = std::filesystem;

struct finished {
  std::string out;
  std::string err;
  std::string ending;
};

inline std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

inline void write_file(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

class DiagramProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(KIRIS_DIAGRAM_WORK_DIR) /
              (std::string(test->test_suite_name()) + "." + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  fs::path path(std::string_view name) const { return folder_ / name; }
  const fs::path& folder() const { return folder_; }

  // Runs a program in the test's folder with standard input from `input`
  // (nothing when empty) and both outputs into files.
  finished run(const std::string& program, const std::vector<std::string>& arguments,
               const fs::path& input = {}) {
    const auto in = open_file(input.empty() ? "/dev/null" : input.string(), O_RDONLY);
    return run_from(program, arguments, in.get());
  }

  // The same with standard input a descriptor, or child_process::closed.
  finished run_from(const std::string& program, const std::vector<std::string>& arguments,
                    int input) {
    const auto out = open_file(path("stdout").string(), O_WRONLY | O_CREAT | O_TRUNC);
    const auto err = open_file(path("stderr").string(), O_WRONLY | O_CREAT | O_TRUNC);
    std::string ending;
    {
      child_process child(program, arguments, {input, out.get(), err.get()});
      ending = child.wait_for_end(test_clock::now() + std::chrono::seconds(120));
    }
    return {read_file(path("stdout")), read_file(path("stderr")), ending};
  }

  finished diagram(const std::vector<std::string>& arguments, const fs::path& input = {}) {
    return run(KIRIS_DIAGRAM_BINARY, arguments, input);
  }

  // The same with its messages in English.
  finished diagram_en(std::vector<std::string> arguments, const fs::path& input = {}) {
    arguments.insert(arguments.begin(), {"--lang", "en"});
    return diagram(arguments, input);
  }

  // The answers in a file of their own.
  fs::path answers(std::string_view text, std::string_view name = "answers.txt") {
    write_file(path(name), text);
    return path(name);
  }

 private:
  fs::path folder_;
};

inline const std::string example = "4\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n0\n";

inline std::size_t count_of(const std::string& text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

inline double json_number(const std::string& object, const std::string& key) {
  const std::string name = "\"" + key + "\": ";
  const std::size_t at = object.find(name);
  double value = std::numeric_limits<double>::quiet_NaN();
  if (at == std::string::npos) {
    ADD_FAILURE() << key << " is missing in " << object;
    return value;
  }
  const char* const first = object.data() + at + name.size();
  const auto result = std::from_chars(first, object.data() + object.size(), value);
  EXPECT_NE(result.ptr, first) << key << " holds no number in " << object;
  return value;
}

// What a folder holds besides the files a test put there: a temporary left
// behind shows up here.
inline std::vector<std::string> leftovers(const fs::path& folder,
                                          const std::vector<std::string>& known) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      others.push_back(name);
    }
  }
  return others;
}

}  // namespace kiris::testing
