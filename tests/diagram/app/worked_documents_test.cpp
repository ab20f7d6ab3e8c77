// The built kiris-diagram's worked solutions end to end: whole documents
// against golden files, every text line within 80 columns, and every html
// document well-formed and standalone, on the example beams and answers.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "support/text_lines.h"

namespace kiris::testing {
namespace {

namespace fs = std::filesystem;

// Runs the built kiris-diagram as a child process on the example beams and answer cases and checks
// its worked solutions: whole documents against golden files, text width, particular sentences and
// hand-calculation lines, and html pages that must load nothing from outside and pass xmllint.
// Each test gets a fresh folder from SetUp, and every run goes through `run`, which wires the
// child's standard streams to `/dev/null` and to files in that folder. It then reads the output
// files back with `read_file`, whole and byte for byte. A test judges a run first by its ending
// string and then by the text it wrote.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// What one run left behind: its standard output, its standard error, and the ending as
// `child_process::wait_for_end` words it, which a clean run gives as "exit status 0".
struct finished {
  std::string out;
  std::string err;
  std::string ending;
};

class WorkedDocuments : public ::testing::Test {
 protected:
  // The folder is named after the test and emptied first, so files from an earlier run of the same
  // test cannot pass for this run's output.
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(KIRIS_WORKED_WORK_DIR) / test->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  // Standard input is `/dev/null`, so the program reads an immediate end of input rather than
  // waiting on the terminal. Both output files are truncated, so a shorter run leaves no tail from
  // the last one.
  finished run(const std::string& program, const std::vector<std::string>& arguments) {
    const auto in = open_file("/dev/null", O_RDONLY);
    const fs::path out_file = folder_ / "stdout";
    const fs::path err_file = folder_ / "stderr";
    const auto out = open_file(out_file.string(), O_WRONLY | O_CREAT | O_TRUNC);
    const auto err = open_file(err_file.string(), O_WRONLY | O_CREAT | O_TRUNC);
    std::string ending;
    {
      // The child lives in its own block, so its object is destroyed before the output files are
      // read back below. A run that has not ended gets 120 seconds.
      child_process child(program, arguments, {in.get(), out.get(), err.get()});
      ending = child.wait_for_end(test_clock::now() + std::chrono::seconds(120));
    }
    return {read_file(out_file), read_file(err_file), ending};
  }

  // Set afresh by SetUp for each test. Every `run` of that test overwrites the same stdout and
  // stderr files here.
  fs::path folder_;
};

// Inputs and golden files are named relative to this folder.
const fs::path source = KIRIS_SOURCE_DIR;

// Every input the documents are tried on: the example beam files, one of each
// kind of support, and the answers cases of the drawings' tests.
std::vector<std::string> inputs() {
  // Directory order is unspecified, so the examples may come in any order. Each test below checks
  // every input independently.
  std::vector<std::string> all;
  for (const auto& entry : fs::directory_iterator(source / "examples")) {
    if (entry.path().extension() == ".toml") {
      all.push_back(entry.path().string());
    }
  }
  for (const char* name : {"readme-example.txt", "richer-example.txt", "assorted.txt"}) {
    all.push_back((source / "tests/diagram/cases" / name).string());
  }
  return all;
}

// Counts display columns in UTF-8 text. Continuation bytes (10xxxxxx) add nothing, and so do
// combining marks U+0300–U+036F: lead byte 0xCC, or 0xCD with a next byte below 0xB0. For example,
// "ΣF" is bytes CE A3 46, which gives 1 + 0 + 1 = 2, and "e" followed by U+0301 (65 CC 81) counts
// as 1.
std::size_t columns(const std::string& line) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const auto byte = static_cast<unsigned char>(line[k]);
    const auto next = k + 1 < line.size() ? static_cast<unsigned char>(line[k + 1]) : 0U;
    const bool combining = byte == 0xCC || (byte == 0xCD && next < 0xB0);
    count += (byte & 0xC0) == 0x80 || combining ? 0U : 1U;
  }
  return count;
}

// The drawing inside a page is the svg format's, pinned by its own tests;
// a golden page holds its place only, so a change to the drawing does not
// touch the worked solution's files.
std::string without_drawings(std::string page) {
  const std::string_view open = "<figure><svg";
  const std::string_view close = "</figure>";
  // Replaces everything from "<figure><svg" up to, but not including, "</figure>", so the closing
  // tag stays. The next search starts one past the replaced opening, which now reads "<figure>("
  // and cannot match again. An opening with no closing tag ends the loop and leaves the rest of
  // the page as it is.
  for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    const std::size_t end = page.find(close, at);
    if (end == std::string::npos) {
      break;
    }
    // This gives the same result as the perl filter printed in the golden test's failure message,
    // so a page renewed with that command compares equal here.
    page.replace(at, end - at, "<figure>(drawing)");
  }
  return page;
}

struct golden {
  // The options come after the input path on the command line, and the golden page's name records
  // the language.
  std::string input;  // under the source folder
  std::vector<std::string> options;
  std::string file;  // under tests/diagram/golden
};

// To renew one after a deliberate change, run the command the failure names
// and read the difference before committing it.
TEST_F(WorkedDocuments, WholeDocumentsMatchTheirGoldenFiles) {
  // Pages without "--lang" are compared against the ".tr" files, so Turkish is the program's
  // default language.
  const golden rows[] = {
      {"tests/diagram/cases/readme-example.txt", {"--format", "text"}, "readme-example.tr.txt"},
      {"tests/diagram/cases/readme-example.txt",
       {"--format", "text", "--lang", "en"},
       "readme-example.en.txt"},
      {"tests/diagram/cases/readme-example.txt", {"--format", "html"}, "readme-example.tr.html"},
      {"tests/diagram/cases/readme-example.txt",
       {"--format", "html", "--lang", "en"},
       "readme-example.en.html"},
      {"examples/cantilever.toml", {"--format", "text"}, "cantilever.tr.txt"},
      {"examples/propped.toml", {"--format", "text", "--lang", "en"}, "propped.en.txt"},
      {"examples/ipe-section.toml", {"--format", "text"}, "ipe-section.tr.txt"},
      {"examples/ipe-section.toml", {"--format", "text", "--lang", "en"}, "ipe-section.en.txt"},
      {"examples/ipe-section.toml", {"--format", "html"}, "ipe-section.tr.html"},
      {"examples/ipe-section.toml", {"--format", "html", "--lang", "en"}, "ipe-section.en.html"},
      {"examples/gerber.toml", {"--format", "text"}, "gerber.tr.txt"},
      {"examples/gerber.toml", {"--format", "text", "--lang", "en"}, "gerber.en.txt"},
      {"examples/stepped-cantilever.toml", {"--format", "text"}, "stepped-cantilever.tr.txt"},
      {"examples/stepped-cantilever.toml",
       {"--format", "text", "--lang", "en"},
       "stepped-cantilever.en.txt"},
      {"tests/diagram/cases/stepped-propped.toml",
       {"--format", "text", "--lang", "en"},
       "stepped-propped.en.txt"},
  };
  for (const golden& row : rows) {
    SCOPED_TRACE(row.file);
    std::vector<std::string> arguments{(source / row.input).string()};
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    const finished got = run(KIRIS_DIAGRAM_BINARY, arguments);
    EXPECT_EQ(got.ending, "exit status 0") << got.err;
    const fs::path file = source / "tests/diagram/golden" / row.file;
    // Only the failure message uses this command. Its paths are relative to the source folder and
    // it assumes a release build there, not the binary this test ran.
    std::string command = "build/release/kiris-diagram ";
    command += row.input;
    for (const std::string& option : row.options) {
      command += ' ';
      command += option;
    }
    // Only html pages have their drawings replaced before the comparison; text documents are
    // compared exactly.
    const bool page = row.file.ends_with(".html");
    EXPECT_TRUE((page ? without_drawings(got.out) : got.out) == read_file(file))
        << "differs from " << file << "; renew it with: " << command
        << (page ? " | perl -0pe 's|<figure><svg.*?</figure>|<figure>(drawing)</figure>|gs'" : "")
        << " > " << fs::relative(file, source).string();
  }
}

// Every input in both languages, measured with `columns`, not bytes. Empty output fails, so an
// empty document cannot pass by having no lines.
TEST_F(WorkedDocuments, TextStaysWithinEightyColumns) {
  for (const std::string& input : inputs()) {
    for (const char* lang : {"tr", "en"}) {
      SCOPED_TRACE(input + " " + lang);
      const finished got = run(KIRIS_DIAGRAM_BINARY, {input, "--format", "text", "--lang", lang});
      EXPECT_EQ(got.ending, "exit status 0") << got.err;
      EXPECT_FALSE(got.out.empty());
      for (const std::string& line : lines_of(got.out)) {
        EXPECT_LE(columns(line), 80U) << line;
      }
    }
  }
}

// The note on the brackets right of x_b agrees in number with its points.
TEST_F(WorkedDocuments, ZeroBracketsAgreeInNumberWithTheirPoints) {
  struct row {
    const char* input;  // under the source folder
    const char* lang;
    const char* sentence;
  };
  // Each sentence must appear word for word. The rows cover one point and three points, so the
  // singular and plural forms are both pinned in each language.
  const row rows[] = {
      {"tests/diagram/cases/assorted.txt", "tr",
       "x_b, 6 noktasının solundadır: bu noktanın parantezi sıfırdır."},
      {"tests/diagram/cases/assorted.txt", "en",
       "x_b lies left of 6: the bracket of that point is zero."},
      {"examples/two-span.toml", "tr",
       "x_b, 4, 5, 7 noktalarının solundadır: bu noktaların parantezleri sıfırdır."},
      {"examples/two-span.toml", "en",
       "x_b lies left of 4, 5, 7: the brackets of those points are zero."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.input) + " " + r.lang);
    const finished got = run(KIRIS_DIAGRAM_BINARY,
                             {(source / r.input).string(), "--format", "text", "--lang", r.lang});
    EXPECT_EQ(got.ending, "exit status 0") << got.err;
    EXPECT_NE(got.out.find(r.sentence), std::string::npos) << got.out;
  }
}

// Beams small enough to work by hand, each with the lines its hand
// calculation must show.
TEST_F(WorkedDocuments, SmallBeamsShowTheirHandCalculation) {
  // The roller carries a load of its own, and R_B must take it in addition to its share of the
  // midspan load.
  const std::string propped_with_a_load_on_its_roller =
      "title = \"Propped\"\nlength = 4\nE = 200\nI = 8e-5\n"
      "[[support]]\nx = 0\nkind = \"fixed\"\n[[support]]\nx = 4\nkind = \"roller\"\n"
      "[[load]]\nkind = \"point\"\nx = 2\nP = 10\n"
      "[[load]]\nkind = \"point\"\nx = 4\nP = 6\n";
  // The load w runs from 4 to −4, so its total is zero and the two reactions come out equal and
  // opposite.
  const std::string balanced_trapezoid =
      "title = \"Balanced\"\nlength = 6\nE = 200\nI = 8e-5\n"
      "[[support]]\nx = 0\nkind = \"pin\"\n[[support]]\nx = 6\nkind = \"roller\"\n"
      "[[load]]\nkind = \"distributed\"\nfrom = 0\nto = 6\nw = [4, -4]\n";
  const std::string cantilever =
      "title = \"Cantilever\"\nlength = 2\nE = 200\nI = 8e-5\n"
      "[[support]]\nx = 0\nkind = \"fixed\"\n"
      "[[load]]\nkind = \"point\"\nx = 2\nP = 10\n";
  const std::string load_near_the_roller =
      "title = \"Simple\"\nlength = 3\nE = 200\nI = 8e-5\n"
      "[[support]]\nx = 0\nkind = \"pin\"\n[[support]]\nx = 3\nkind = \"roller\"\n"
      "[[load]]\nkind = \"point\"\nx = 2\nP = 10\n";
  struct row {
    const char* reason;
    std::string beam;
    const char* format;
    std::vector<std::string> lines;
  };
  // The expected lines are searched as substrings, with their digits, signs and Unicode letters
  // exactly as printed.
  const row rows[] = {
      // P₁ at midspan gives R_B = 5·10/16 = 3.125, M_A = −3·10·4/16 = −7.5;
      // P₂ on the roller goes into R_B whole, and the system holds it.
      {"a point load on a support of an indeterminate beam is one of its loads",
       propped_with_a_load_on_its_roller,
       "text",
       {"ΣF = R_A + R_B − 10 − 6 = 0", "ΣF: R_A + R_B = 16.00", "ΣM(0): M_A − 4.000·R_B = −44.00",
        "R_B = 194.67/21.333 = 9.125 kN",
        "M_A = −44.00 + 4.000·R_B = −44.00 + 4.000·9.125 = −7.500 kNm",
        "R_A = 16.00 − R_B = 16.00 − 9.125 = 6.875 kN", "Support reaction B: 9.125 kN",
        "Support moment A: 7.500 kNm counter-clockwise, x = 0 m"}},
      // w = 4 − 4x/3: the rectangle 4·6 down at 3, the triangle 24 up at 4;
      // R_B·6 = 72 − 96.
      {"a trapezoid of no area is a rectangle and a triangle of opposite signs",
       balanced_trapezoid,
       "text",
       {"W_1′ = 4·(6 − 0) = 24.00 kN", "W_1″ = (−4 − 4)/2·(6 − 0) = −24.00 kN",
        "ΣF = R_A + R_B − 24.00 + 24.00 = 0", "R_B = (24.00·3.000 − 24.00·4.000)/6 = −4.000 kN",
        "R_A = 24.00 − 24.00 + 4.000 = 4.000 kN"}},
      // R_B = 10·2/3 = 6.667, so V = −6.667 right of the load: its largest
      // magnitude is 6.667.
      {"the largest |V| is a magnitude though the shear there is negative",
       load_near_the_roller,
       "text",
       {"Largest shear force |V|: 6.667 kN, x = 2.000 m"}},
      // The wall holds P = 10 and the couple −P·L = −20, counter-clockwise.
      {"a fixed support's moment is its magnitude and its sense in the html results",
       cantilever,
       "html",
       {"<tr><td>Support reaction A</td><td class=\"number\">0</td><td class=\"number\">10.00</td>"
        "<td>kN</td></tr>",
        "<tr><td>Support moment A</td><td class=\"number\">0</td><td class=\"number\">20.00</td>"
        "<td>kNm counter-clockwise</td></tr>"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    // Every row overwrites the same file in the test's folder, so one row's beam cannot be read by
    // the next.
    const fs::path file = folder_ / "beam.toml";
    std::ofstream(file, std::ios::binary) << r.beam;
    const finished got =
        run(KIRIS_DIAGRAM_BINARY, {file.string(), "--format", r.format, "--lang", "en"});
    EXPECT_EQ(got.ending, "exit status 0") << got.err;
    for (const std::string& line : r.lines) {
      EXPECT_NE(got.out.find(line), std::string::npos) << line << "\nin\n" << got.out;
    }
  }
}

TEST_F(WorkedDocuments, HtmlIsWellFormedAndStandalone) {
  // An empty path means xmllint was not found when the build was set up. The test then fails
  // instead of passing without checking.
  ASSERT_STRNE(KIRIS_XMLLINT, "") << "xmllint is needed (libxml2-utils)";
  for (const std::string& input : inputs()) {
    for (const char* lang : {"tr", "en"}) {
      SCOPED_TRACE(input + " " + lang);
      const fs::path page = folder_ / "page.html";
      // The page goes to a file through "-o", not standard output, so it is the written file that
      // gets checked.
      const finished got =
          run(KIRIS_DIAGRAM_BINARY, {input, "--format", "html", "--lang", lang, "-o", page});
      EXPECT_EQ(got.ending, "exit status 0") << got.err;
      const std::string html = read_file(page);
      // The page must start with exactly this doctype and open the html tag with the requested
      // language.
      std::string head = "<!DOCTYPE html>\n<html lang=\"";
      head += lang;
      EXPECT_TRUE(html.starts_with(head));
      // Each of these would make the page fetch or point to something outside itself: scripts,
      // stylesheets, sources, links, css urls, imports and svg images.
      for (const char* outside :
           {"<script", "<link", "src=", "href=", "url(", "@import", "<image"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
      }
      // At least one formula must be set as block MathML.
      EXPECT_NE(html.find("<math display=\"block\">"), std::string::npos);
      // With "--noout", xmllint prints only errors. Exit status 0 means the page parsed as
      // well-formed XML.
      const finished lint = run(KIRIS_XMLLINT, {"--noout", page.string()});
      EXPECT_EQ(lint.ending, "exit status 0") << lint.err;
    }
  }
}

}  // namespace
}  // namespace kiris::testing
