// The page's documents are the command line's: for each example beam and
// for bad beams, what the page draws is held against what kiris-diagram
// writes for the same file, byte for byte, and so are the messages.
#include "web/beam_page.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"

namespace kiris::diagram {
namespace {

namespace fs = std::filesystem;
using kiris::testing::child_process;
using kiris::testing::open_file;

// Reads in binary mode, so line endings are not translated and the comparisons below are byte for
// byte.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What one run of the program wrote: standard output in out, standard error in errors.
struct program_run {
  std::string out;
  std::string errors;
};

// kiris-diagram on `text` saved as beam.toml, its messages naming the file
// as the page's do. Each test writes in a folder of its own, since CTest
// runs them side by side.
program_run command_line(const std::string& text, const std::vector<std::string>& options) {
  // Within one test, every call reuses the same beam, out and errors files and truncates them, so
  // the calls in a test must run one after another.
  const fs::path folder = fs::path(KIRIS_WEB_WORK_DIR) /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::create_directories(folder);
  const fs::path beam = folder / std::string{page_beam_name};
  std::ofstream(beam, std::ios::binary) << text;
  const fs::path out = folder / "out";
  const fs::path errors = folder / "errors";
  {
    const auto out_fd = open_file(out.string(), O_WRONLY | O_CREAT | O_TRUNC);
    const auto errors_fd = open_file(errors.string(), O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<std::string> arguments = options;
    arguments.push_back(beam.string());
    // Standard input is closed, standard output goes to out and standard error goes to errors.
    child_process run(KIRIS_DIAGRAM_BINARY, arguments,
                      {child_process::closed, out_fd.get(), errors_fd.get()});
    const std::string ended =
        run.wait_for_end(kiris::testing::test_clock::now() + std::chrono::seconds(30));
    // Exit status 1 is accepted because the bad beams are meant to fail; any other ending, such as
    // a timeout, is printed from the returned text.
    EXPECT_TRUE(ended == "exit status 0" || ended == "exit status 1") << ended;
  }
  std::string messages = read_file(errors);
  const std::string path = beam.string();
  // Each copy of the full path is replaced with the bare file name. The search restarts from the
  // front, which ends because the name is shorter than the path it ends.
  for (std::size_t at; (at = messages.find(path)) != std::string::npos;) {
    messages.replace(at, path.size(), page_beam_name);
  }
  return {read_file(out), messages};
}

std::string body_of(const std::string& document) {
  // 7 is the length of "<body>\n", so the body starts just after that newline and stops at the
  // last closing tag.
  const std::size_t begin = document.find("<body>\n") + 7;
  return document.substr(begin, document.rfind("</body>") - begin);
}

TEST(BeamPage, DrawsEveryExampleAsTheCommandLineDoes) {
  for (const auto& entry : fs::directory_iterator(KIRIS_DIAGRAM_EXAMPLES)) {
    if (entry.path().extension() != ".toml") {
      continue;
    }
    SCOPED_TRACE(entry.path().filename().string());
    const std::string text = read_file(entry.path());
    // The JSON run takes no --lang, so the page's JSON must be the same in Turkish and English.
    for (const language lang : {language::turkish, language::english}) {
      const std::string tag = lang == language::english ? "en" : "tr";
      const page_documents page = draw_beam_page(text, lang);
      // The test stops at the first example the page fails to draw, and prints the page's
      // messages.
      ASSERT_TRUE(page.drawn) << page.messages;
      EXPECT_EQ(page.messages, "");
      EXPECT_EQ(page.svg, command_line(text, {"--format", "svg", "--lang", tag}).out);
      EXPECT_EQ(page.json, command_line(text, {"--format", "json"}).out);
      // The page's worked solution is compared with only the body of the command line's HTML
      // document.
      EXPECT_EQ(page.worked, body_of(command_line(text, {"--format", "html", "--lang", tag}).out));
    }
  }
}

struct bad_beam {
  std::string text;
  // Names the row in the trace, so a failure says which bad beam it was.
  const char* why;
};

TEST(BeamPage, TellsWhatTheCommandLineTellsAndDrawsNothing) {
  const bad_beam rows[] = {
      {"length = 4\nE = \"abc\"\nI = 1e-5\n[[support]]\nx = 0\nkind = \"fixed\"\n",
       "a value with no number, on its line"},
      {"length = 4\nE = 200\nI = 1e-5\n", "no support holds the beam"},
      {"length = 4\nE = 200\nI = 1e-5\n[[support]]\nx = 0\nkind = \"pin\"\n",
       "one pin cannot hold it"},
      {"length = 4\nE = 200\nlength = 5\n", "a key twice: toml's own message"},
      {"length = 4\nE = 200\nI = 1e-5\nspan = 3\n", "an unknown key"},
      {"", "nothing at all"},
  };
  for (const bad_beam& row : rows) {
    for (const auto& [lang, name] :
         {std::pair{language::turkish, "tr"}, {language::english, "en"}}) {
      SCOPED_TRACE(std::string{row.why} + ", " + name);
      // Every bad beam must draw nothing and give messages that are not empty.
      const page_documents page = draw_beam_page(row.text, lang);
      EXPECT_FALSE(page.drawn);
      EXPECT_EQ(page.svg, "");
      EXPECT_EQ(page.json, "");
      EXPECT_NE(page.messages, "");
      // Only the run's standard error is compared. Its output is ignored, and its exit status may
      // be 1.
      EXPECT_EQ(page.messages, command_line(row.text, {"--format", "json", "--lang", name}).errors);
    }
  }
}

}  // namespace
}  // namespace kiris::diagram
