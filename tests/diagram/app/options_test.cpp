// The built kiris-diagram's command line: every refusal one line with
// status 2, numbers in decimal, the format from the output's name, the
// csv style and the one case asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/program_support.h"

namespace kiris::testing {
namespace {

struct usage_case {
  std::vector<std::string> arguments;
  std::string message;  // the one line on standard error, after "kiris-diagram: "
};

// Every refusal is one line that names the option and what it takes.
TEST_F(DiagramProgram, RefusesABadCommandLineWithStatusTwo) {
  const std::string input = answers(example).string();
  const std::string points = "--points takes a whole number from 2 to 1000000, not ";
  const std::string case_number = "--case takes a case number, 1 or more, not ";
  const std::vector<usage_case> rows{
      {{"--frobnicate", input},
       "The following argument was not expected: --frobnicate (see --help)"},
      {{input, "--case"}, "--case: 1 required N missing (see --help)"},
      {{path("missing.txt").string()},
       "cannot open " + path("missing.txt").string() + ": No such file or directory"},
      {{"--format", "pdf", input}, R"(--format takes svg, csv, json, html or text, not "pdf")"},
      // A format's name, never the number it stands for inside the program.
      {{"--format", "1", input}, R"(--format takes svg, csv, json, html or text, not "1")"},
      // A language it does not know leaves the messages in Turkish.
      {{"--lang", "fr", input}, R"(--lang için tr ya da en verilmeli, "fr" değil)"},
      {{"--points", "1", input}, points + R"("1")"},
      {{"--points", "abc", input}, points + R"("abc")"},
      // Decimal only: no base prefix, no exponent, no sign, no blank.
      {{"--points", "0x10", input}, points + R"("0x10")"},
      {{"--points", "1e3", input}, points + R"("1e3")"},
      {{"--points", "+5", input}, points + R"("+5")"},
      {{"--points", "5 ", input}, points + R"("5 ")"},
      {{"--points", "1000001", input}, points + R"("1000001")"},
      {{"--case", "0", input}, case_number + R"("0")"},
      {{"--case", "-1", input}, case_number + R"("-1")"},
      {{"--case", "99999999999", input}, case_number + R"("99999999999")"},
      // An empty name is no name, not standard input.
      {{""}, R"(FILE takes a file name, or - for standard input, not "")"},
      {{input, "-o", ""}, R"(--output takes a file name, or - for standard output, not "")"},
      {{"--input", "toml", input}, R"(--input takes auto, answers or beam, not "toml")"},
  };
  for (const usage_case& row : rows) {
    SCOPED_TRACE(row.message);
    const finished r = diagram_en(row.arguments);
    EXPECT_EQ(r.ending, "exit status 2");
    EXPECT_EQ(r.err, "kiris-diagram: " + row.message + "\n");
    EXPECT_EQ(r.out, "");
  }
  // Without --lang, and with --lang anywhere before "--", in Turkish.
  const std::vector<usage_case> turkish_rows{
      {{"--frobnicate", input}, "Şu argüman beklenmiyordu: --frobnicate (bkz. --help)"},
      {{"--frobnicate", "--lang", "en", "--lang", "tr", input},
       "Şu argüman beklenmiyordu: --frobnicate (bkz. --help)"},
      {{"--frobnicate", "--lang=tr", input},
       "Şu argüman beklenmiyordu: --frobnicate (bkz. --help)"},
      // The parser lists the arguments it did not expect last first.
      {{"--frobnicate", "--wobble", input},
       "Şu argümanlar beklenmiyordu: --wobble --frobnicate (bkz. --help)"},
      {{input, "--case"}, "--case: gereken 1 N eksik (bkz. --help)"},
      {{path("missing.txt").string()},
       path("missing.txt").string() + " açılamıyor: No such file or directory"},
      {{"--format", "pdf", input},
       R"(--format için svg, csv, json, html ya da text verilmeli, "pdf" değil)"},
      {{"--points", "1", input},
       R"(--points için 2 ile 1000000 arasında bir tam sayı verilmeli, "1" değil)"},
      {{input, "-o", ""},
       R"(--output için bir dosya adı ya da standart çıktı için - verilmeli, "" değil)"},
      // After "--", "--lang" is a file's name, and so is "".
      {{input, "--", "--lang", "en", ""},
       R"(FILE için bir dosya adı ya da standart girdi için - verilmeli, "" değil)"},
  };
  for (const usage_case& row : turkish_rows) {
    SCOPED_TRACE(row.message);
    const finished r = diagram(row.arguments);
    EXPECT_EQ(r.ending, "exit status 2");
    EXPECT_EQ(r.err, "kiris-diagram: " + row.message + "\n");
  }
  // --lang=en counts as --lang en.
  EXPECT_EQ(diagram({"--lang=en", "--points", "1", input}).err,
            "kiris-diagram: " + points + "\"1\"\n");
  const finished help = diagram({"--help"});
  EXPECT_EQ(help.ending, "exit status 0");
  EXPECT_NE(help.out.find("--format"), std::string::npos) << help.out;
  const finished version = diagram({"--version"});
  EXPECT_EQ(version.ending, "exit status 0");
  EXPECT_EQ(version.out, "kiris-diagram 1.0.0\n");
}

// The working folder of the children of one test.
class working_folder {
 public:
  explicit working_folder(const fs::path& folder) : before_(fs::current_path()) {
    fs::current_path(folder);
  }
  working_folder(const working_folder&) = delete;
  working_folder& operator=(const working_folder&) = delete;
  ~working_folder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

TEST_F(DiagramProgram, ReadsOptionNumbersInDecimalAndEveryNameAfterTwoDashesAsAFile) {
  std::string text;
  for (int k = 1; k <= 12; ++k) {
    text += "4\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n" + std::to_string(k % 4) + "\n0\n";
  }
  const fs::path input = answers(text);
  // Not case 8, as a leading zero would make it in octal.
  const finished tenth = diagram({"--format", "json", "--case", "010", input.string()});
  ASSERT_EQ(tenth.ending, "exit status 0") << tenth.err;
  ASSERT_EQ(lines_of(tenth.out).size(), 3U) << tenth.out;
  EXPECT_TRUE(lines_of(tenth.out)[1].starts_with("{\"case\": 10,")) << tenth.out;
  const finished rows =
      diagram({"--format", "csv", "--points", "010", "--case", "1", input.string()});
  EXPECT_EQ(lines_of(rows.out).size(), 11U) << rows.out;

  // The last of an option given twice counts, as with most programs.
  const finished twice =
      diagram({"--format", "svg", "--format", "json", "--case", "2", input.string()});
  EXPECT_TRUE(twice.out.starts_with("[\n{\"case\": 2,")) << twice.out;

  // Files named like options, read from the test's folder.
  write_file(path("-f"), example);
  write_file(path("--case"), example);
  const finished plain = diagram({"--format", "json", answers(example, "plain.txt").string()});
  const working_folder here(folder());
  for (const char* name : {"-f", "--case"}) {
    SCOPED_TRACE(name);
    const finished dashed = diagram({"--format", "json", "--", name});
    EXPECT_EQ(dashed.ending, "exit status 0") << dashed.err;
    EXPECT_EQ(dashed.out, plain.out);
  }
}

struct output_name_case {
  std::string why;
  std::vector<std::string> options;  // beside the input; "OUT" is the test's folder
  std::string written;               // the output's name in the folder, or "stdout"
  std::string format;                // the document expected there; empty: refused
};

// Without --format the name given to -o says the format; --format, when
// given, holds whatever the name.
TEST_F(DiagramProgram, TakesTheFormatFromTheOutputsExtension) {
  const std::string input = answers(example).string();
  std::map<std::string, std::string> documents;
  for (const char* format : {"svg", "csv", "json", "html", "text"}) {
    const finished r = diagram({"--lang", "en", "--format", format, input});
    ASSERT_EQ(r.ending, "exit status 0") << r.err;
    documents[format] = r.out;
  }
  fs::create_directory(path("beam.d"));
  const std::string out = folder().string() + "/";
  const std::vector<output_name_case> rows{
      {".svg", {"-o", out + "cozum.svg"}, "cozum.svg", "svg"},
      {".csv", {"-o", out + "cozum.csv"}, "cozum.csv", "csv"},
      {".json", {"-o", out + "cozum.json"}, "cozum.json", "json"},
      {".html", {"-o", out + "cozum.html"}, "cozum.html", "html"},
      {".txt is the worked solution as text", {"-o", out + "cozum.txt"}, "cozum.txt", "text"},
      {"an extension in upper case", {"-o", out + "COZUM.HTML"}, "COZUM.HTML", "html"},
      {"an extension in mixed case", {"--output", out + "cozum.Csv"}, "cozum.Csv", "csv"},
      {"only the last extension counts", {"-o", out + "cozum.svg.json"}, "cozum.svg.json", "json"},
      {"no extension keeps the default", {"-o", out + "cozum"}, "cozum", "svg"},
      {"a dot in a folder's name is no extension",
       {"-o", out + "beam.d/cozum"},
       "beam.d/cozum",
       "svg"},
      {"a name that starts with a dot has no extension", {"-o", out + ".json"}, ".json", "svg"},
      {"standard output keeps the default", {"-o", "-"}, "stdout", "svg"},
      {"--format before -o holds", {"--format", "json", "-o", out + "a.svg"}, "a.svg", "json"},
      {"--format after -o holds", {"-o", out + "b.html", "-f", "text"}, "b.html", "text"},
      {"--format holds beside an unknown extension",
       {"-o", out + "c.pdf", "-f", "csv"},
       "c.pdf",
       "csv"},
      {"--format svg given holds too", {"-o", out + "d.csv", "--format", "svg"}, "d.csv", "svg"},
      {"an extension that names no format", {"-o", out + "cozum.pdf"}, "cozum.pdf", ""},
      {"a near miss is no format", {"-o", out + "cozum.htm"}, "cozum.htm", ""},
      {"a format's name is not its extension", {"-o", out + "cozum.text"}, "cozum.text", ""},
  };
  for (const output_name_case& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<std::string> arguments = row.options;
    arguments.push_back(input);
    const finished r = diagram_en(arguments);
    const fs::path written = path(row.written);
    if (row.format.empty()) {
      EXPECT_EQ(r.ending, "exit status 2");
      EXPECT_EQ(r.err,
                "kiris-diagram: --output takes a name ending in .svg, .csv, .json, .html or "
                ".txt, or --format beside it, not \"" +
                    written.string() + "\"\n");
      EXPECT_FALSE(fs::exists(written));
      continue;
    }
    EXPECT_EQ(r.ending, "exit status 0") << r.err;
    EXPECT_EQ(row.written == "stdout" ? r.out : read_file(written), documents[row.format]);
  }
  // No -o at all: standard output, in the default format.
  EXPECT_EQ(diagram({"--lang", "en", input}).out, documents["svg"]);
}

TEST_F(DiagramProgram, WritesCsvForASpreadsheetSetToTurkish) {
  const finished r =
      diagram({"--format", "csv", "--csv-style", "tr", "--points", "2", answers(example).string()});
  ASSERT_EQ(r.ending, "exit status 0") << r.err;
  EXPECT_EQ(r.out,
            "case;x_m;shear_kN;moment_kNm;slope_mrad;deflection_mm\n"
            "1;0;5;0;-0,49999997625127546;0\n"
            "1;4;-5;0;0,49999997625127546;0\n");
}

TEST_F(DiagramProgram, DrawsTheAskedCaseAlone) {
  const fs::path input = answers(read_file(fs::path(KIRIS_DIAGRAM_CASES) / "assorted.txt"));
  const finished csv =
      diagram({"--lang", "en", "--format", "csv", "--points", "3", "--case", "3", input.string()});
  ASSERT_EQ(csv.ending, "exit status 0") << csv.err;
  EXPECT_EQ(lines_of(csv.out).size(), 4U);
  for (const std::string& line : lines_of(csv.out)) {
    EXPECT_TRUE(line.starts_with("case,") || line.starts_with("3,")) << line;
  }
  // Case 3 holds only a moment of -12 at the left support of a 5 m span.
  EXPECT_TRUE(lines_of(csv.out)[1].starts_with("3,0,2.4,-12,")) << lines_of(csv.out)[1];
  const finished missing = diagram({"--lang", "en", "--case", "9", input.string()});
  EXPECT_EQ(missing.ending, "exit status 1");
  EXPECT_EQ(missing.err, input.string() + ": there is no case 9, the input holds 5\n");
}

}  // namespace
}  // namespace kiris::testing
