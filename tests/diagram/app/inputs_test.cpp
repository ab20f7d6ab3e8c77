// The built kiris-diagram on its inputs: bad answers and bad beam files
// reported where they are, standard input and a terminal, several inputs
// numbered in order, FIFOs and endless devices.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/program_support.h"
#include "child_process.h"

namespace kiris::testing {
namespace {

struct bad_input {
  const char* why;
  std::string input;
  std::string message;  // after "answers.txt: "; empty: none
  const char* ending;
  std::size_t drawn;
};

// Each row is run twice: once as written and once with every LF turned into CR LF. Line ends must
// change neither the message, the exit status nor the number of cases drawn.
TEST_F(DiagramProgram, ReportsBadInputWhereItIsAndDrawsWhatCameBefore) {
  // A full first case is put before a faulty second one, so the fault is reported as case 2 and
  // one case is still drawn.
  const std::string whole = example;
  // Drops the last two characters of the example, which the rows treat as its pause value line.
  // What is left is a case without its pause value, and it must still end cleanly and be drawn.
  const std::string no_pause = example.substr(0, example.size() - 2);
  // A row expects exit status 1 when it reports a fault and status 0 when nothing is reported, or
  // when only a decimal comma is warned of, since that value is still read. The drawn column
  // counts the cases finished before the fault, or all of them when there is none.
  const std::vector<bad_input> rows{
      {"a letter in a number", "4\n10\n2\n0\n1x\n",
       R"(case 1, answer 5 (position of Mo, m): not a number: "1x")", "exit status 1", 0},
      {"the second case cut short", whole + "4\n10\n",
       "case 2, answer 3 (position of P, m): the input ends here, the case is cut short",
       "exit status 1", 1},
      {"cut short on an unterminated line", whole + "4\n10",
       "case 2, answer 3 (position of P, m): the input ends here, the case is cut short",
       "exit status 1", 1},
      {"a case without its pause value ends cleanly", no_pause, "", "exit status 0", 1},
      {"blank lines after the last case end cleanly", whole + "\n  \n\n", "", "exit status 0", 1},
      {"an empty input holds no case", "", "", "exit status 0", 0},
      {"a bad pause value after a whole case", no_pause + "pause\n",
       R"(case 1, answer 12 (pause value): not a number: "pause")", "exit status 1", 1},
      {"a zero repeat count", whole + "0*5\n",
       R"(case 2, answer 1 (span, m): zero repeat count: "0*5")", "exit status 1", 1},
      {"a repeat count too large", "4\n300000000*1\n",
       R"(case 1, answer 2 (P, kN): repeat count over 200000000: "300000000*1")", "exit status 1",
       0},
      {"a value cut off by the end of input", "4\n10\n1e",
       R"(case 1, answer 3 (position of P, m): not a number: "1e")", "exit status 1", 0},
      {"a value then text on an unterminated last line is taken",
       no_pause.substr(0, no_pause.size() - 2) + "2 x", "", "exit status 0", 1},
      {"a code page 857 letter", "4\n10\n2\n\x9F\n",
       R"(case 1, answer 4 (Mo, kNm): not a number: "\x9F")", "exit status 1", 0},
      {"a long bad line is quoted in part", "4\n1" + std::string(60, 'x') + "\n",
       "case 1, answer 2 (P, kN): not a number: \"1" + std::string(39, 'x') + "...\"",
       "exit status 1", 0},
      {"a NaN modulus, whose sign bit the reader sets",
       "4\n10\n2\n0\n1\n0\n0.5\n1\nnan\n0.001\n2\n",
       "case 1, answer 9 (E, GPa): nan is not a positive finite number; case skipped",
       "exit status 1", 0},
      {"a null span before any case is zero", ",\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n",
       "case 1, answer 1 (span, m): 0 is not a positive finite number; case skipped",
       "exit status 1", 0},
      // A skipped answer is quoted as typed, not as the single-precision
      // value it became (0, -0, inf, 4.5).
      {"a span that underflows to zero", "1d-50" + whole.substr(1),
       "case 1, answer 1 (span, m): 1d-50 is not a positive finite number; case skipped",
       "exit status 1", 0},
      {"a negative zero span", "-0" + whole.substr(1),
       "case 1, answer 1 (span, m): -0 is not a positive finite number; case skipped",
       "exit status 1", 0},
      {"a load past single precision, behind a repeat count", "4\n2*1e39\n" + whole.substr(5),
       "case 1, answer 2 (P, kN): 1e39 is not a finite load; case skipped", "exit status 1", 0},
      {"a position and the span as typed", "4.0\n10\n4.50 m\n" + whole.substr(7),
       "case 1, answer 3 (position of P, m): 4.50 lies outside the span [0, 4.0]; case skipped",
       "exit status 1", 0},
      {"a null answer keeps the text of the value it keeps",
       "4.0" + whole.substr(1) + ",\n10\n4.5\n" + whole.substr(7),
       "case 2, answer 3 (position of P, m): 4.5 lies outside the span [0, 4.0]; case skipped",
       "exit status 1", 1},
      {"lines ended by CR alone are one line", "4\r10\r2\r0\r1\r0\r0.5\r1\r20\r0.001\r2\r0\r",
       "case 1, answer 2 (P, kN): the input ends here, the case is cut short (its lines end in CR "
       "alone, which makes them one line: the values after the first were ignored as text after "
       "it)",
       "exit status 1", 0},
      // Warned of, and read as kiris reads it.
      {"a decimal comma", "6,5\n" + whole.substr(2),
       R"(case 1, answer 1 (span, m): "6,5" is read as 6: a comma ends a value, it is no decimal mark)",
       "exit status 0", 1},
      {"a decimal comma after a repeat count, and text after it",
       "4\n 2*10,5 kN\n" + whole.substr(5),
       R"(case 1, answer 2 (P, kN): "2*10,5 kN" is read as 10: a comma ends a value, it is no decimal mark)",
       "exit status 0", 1},
      {"a decimal comma without its leading zero", whole + ",5\n" + whole.substr(2),
       R"(case 2, answer 1 (span, m): ",5" keeps the previous case's value: a comma ends a value, it is no decimal mark)",
       "exit status 0", 2},
      {"a comma before a word or a blank is no decimal comma", "4, m\n10,x\n" + whole.substr(5), "",
       "exit status 0", 1},
  };
  // The row's reason is traced so that a failure names the row and not only the loop.
  for (const bad_input& row : rows) {
    SCOPED_TRACE(row.why);
    // The row "lines ended by CR alone" holds no LF, so both passes feed it exactly the same text.
    for (bool crlf : {false, true}) {
      std::string input = row.input;
      // Each '\n' becomes "\r\n" and every other character, a lone CR included, is copied
      // unchanged: "4\n10\n" becomes "4\r\n10\r\n".
      if (crlf) {
        input.clear();
        for (char c : row.input) {
          input += c == '\n' ? std::string{"\r\n"} : std::string{c};
        }
      }
      // English messages keep the expected text fixed. JSON output lets the drawn cases be counted
      // by their "case" keys.
      const finished r = diagram({"--lang", "en", "--format", "json", answers(input).string()});
      EXPECT_EQ(r.ending, row.ending) << (crlf ? "CR LF" : "LF");
      // Standard error must be empty, or exactly one line: the path of answers.txt, a colon, a
      // space and the row's message.
      EXPECT_EQ(r.err, row.message.empty()
                           ? ""
                           : path("answers.txt").string() + ": " + row.message + "\n");
      // For "the second case cut short" this is 1, because the whole first case is drawn before
      // the cut-off second one is reported.
      EXPECT_EQ(count_of(r.out, "\"case\""), row.drawn) << r.out;
      // Even when the input fails partway, the JSON array must still be closed, so the output
      // stays parseable.
      EXPECT_TRUE(r.out.ends_with("]\n")) << "the array is closed";
    }
  }
}

// The same answers are given three ways: by name, as standard input with no file argument, and as
// standard input through "-". All three must give the same drawing.
TEST_F(DiagramProgram, ReadsStandardInputWhenNoFileIsNamed) {
  // One whole case, then a second case cut short after its second answer.
  const fs::path input = answers(example + "4\n10\n");
  const finished named = diagram({"--lang", "en", "--format", "csv", input.string()});
  // The second argument becomes the child's standard input, as the expected "standard input:"
  // prefix below shows.
  const finished piped = diagram({"--lang", "en", "--format", "csv"}, input);
  const finished dash = diagram({"--lang", "en", "--format", "csv", "-"}, input);
  // Only standard output is compared across the three runs, since the error line names the file
  // when it is named and "standard input" otherwise.
  EXPECT_EQ(piped.out, named.out);
  EXPECT_EQ(dash.out, named.out);
  EXPECT_EQ(piped.err,
            "standard input: case 2, answer 3 (position of P, m): the input ends here, the case is "
            "cut short\n");
  // The cut-short case fails the run on the piped path too, while the first case is still drawn.
  EXPECT_EQ(piped.ending, "exit status 1");
}

// Ten commas and then 3 make a second case whose first ten answers are kept from case 1 and whose
// eleventh, x_b, is 3. No pause value follows, and that still ends cleanly.
TEST_F(DiagramProgram, NullAnswersKeepThePreviousCasesValues) {
  const fs::path input = answers(example + ",\n,\n,\n,\n,\n,\n,\n,\n,\n,\n3\n");
  const finished r = diagram({"--format", "json", input.string()});
  ASSERT_EQ(r.ending, "exit status 0") << r.err;
  const auto objects = lines_of(r.out);
  // Four lines are expected: the opening bracket, one object per case and the closing bracket.
  ASSERT_EQ(objects.size(), 4U);
  // The kept answers must give the same reaction as case 1, while x_b shows that the one new
  // answer took effect.
  EXPECT_EQ(json_number(objects[2], "r1_kN"), json_number(objects[1], "r1_kN"));
  EXPECT_EQ(json_number(objects[2], "x_b"), 3);
}

// One terminal row. The arguments are run with a pseudo terminal's slave as standard input, after
// the given number of sessions has been typed into its master.
struct terminal_case {
  std::string why;
  std::vector<std::string> arguments;  // "INPUT": an answers file
  std::string message;                 // on standard error; empty: none
  int sessions;                        // the inputs typed, each ended with the key
  std::size_t cases;                   // drawn in all
};

// Standard input left to a terminal says what it waits for and how to end;
// a terminal that is not read says nothing.
TEST_F(DiagramProgram, SaysWhatATerminalIsReadForAndHowToEndIt) {
  // The Turkish default is expected because most rows give no --lang.
  const std::string answers_message =
      "kiris-diagram: uçbirimden kiris yanıtları bekleniyor, her satıra bir yanıt, her durum için "
      "on bir yanıt ve bir bekleme değeri; bitirmek için Ctrl-D\n";
  // A one-case answers file on disk, for the rows that name a file beside or instead of "-".
  const std::string input = answers(example).string();
  // Rows that read the terminal expect the prompt once per "-" or missing file, and only when that
  // input's turn comes. "- after a file" draws 2 cases, one from the file and one typed. "- twice"
  // needs two typed sessions and prints the prompt twice.
  const std::vector<terminal_case> rows{
      {"no file named", {"--format", "json"}, answers_message, 1, 1},
      {"- named", {"--format", "json", "-"}, answers_message, 1, 1},
      {"- after a file, said when its turn comes",
       {"--format", "json", input, "-"},
       answers_message,
       1,
       2},
      {"a beam file",
       {"--format", "json", "--input", "beam"},
       "kiris-diagram: uçbirimden bir kiriş dosyası (TOML) bekleniyor; bitirmek için Ctrl-D\n",
       1,
       1},
      {"answers, said in English",
       {"--lang", "en", "--format", "json"},
       "kiris-diagram: waiting on the terminal for kiris's answers, one a line, eleven and a "
       "pause value a case; end with Ctrl-D\n",
       1,
       1},
      {"a beam file, said in English",
       {"--format", "json", "--input", "beam", "--lang", "en"},
       "kiris-diagram: waiting on the terminal for a beam file (TOML); end with Ctrl-D\n",
       1,
       1},
      {"a file named: the terminal is not read", {"--format", "json", input}, "", 1, 1},
      {"- twice: the terminal is read again after its end",
       {"--format", "json", "-", "-"},
       answers_message + answers_message,
       2,
       2},
  };
  // Each copy ends with the end-of-file key. In canonical mode that ends one read of the terminal
  // without closing it, so a second "-" can read the next copy.
  const std::string typed_answers = example + end_of_file_key;
  // A beam file from the shipped examples, typed in full for the --input beam rows.
  const std::string typed_beam =
      read_file(fs::path(KIRIS_DIAGRAM_EXAMPLES) / "propped.toml") + end_of_file_key;
  for (const terminal_case& row : rows) {
    SCOPED_TRACE(row.why);
    // Rows with "beam" among their arguments are the --input beam rows, and they are typed the
    // beam text instead of answers.
    const bool beam = std::ranges::find(row.arguments, "beam") != row.arguments.end();
    // A fresh terminal for each row, so text typed for one row cannot reach the next.
    pseudo_terminal terminal = open_pseudo_terminal(terminal_mode::canonical);
    for (int session = 0; session < row.sessions; ++session) {
      // All sessions are typed before the program starts; the terminal holds them until they are
      // read.
      ASSERT_TRUE(write_all(terminal.master.get(), beam ? typed_beam : typed_answers));
    }
    // The slave end is the child's standard input, so the program sees a terminal and must decide
    // whether to prompt.
    const finished r = run_from(KIRIS_DIAGRAM_BINARY, row.arguments, terminal.slave.get());
    EXPECT_EQ(r.ending, "exit status 0") << r.err;
    EXPECT_EQ(r.err, row.message);
    // Every row draws case 1 first, whether it comes from a file or from the terminal.
    EXPECT_TRUE(r.out.starts_with("[\n{\"case\": 1,")) << r.out;
    // The count covers every input read, so for "- twice" both typed sessions must have been read
    // through.
    EXPECT_EQ(count_of(r.out, "{\"case\": "), row.cases) << r.out;
  }
}

// A cantilever with a tip load, in ten lines.
const std::string good_beam =
    "length = 6\nE = 200\nI = 8e-5\n[[support]]\nx = 0\nkind = \"fixed\"\n"
    "[[load]]\nkind = \"point\"\nx = 6\nP = 2\n";

// One bad beam file, named before a good one in the same run.
struct bad_beam_file {
  const char* why;
  std::string text;
  // Messages that do not start with ": case" also get "; case 1 skipped" appended by the test.
  std::vector<std::string> messages;  // each after "beam.toml"
};

// Each bad file is reported by its line and key, or by its case when it is
// no beam, and skipped with status 1; the good file after it is drawn as
// case 2 all the same.
TEST_F(DiagramProgram, ReportsBadBeamFilesByLineAndKeyAndDrawsTheOthers) {
  const std::vector<bad_beam_file> rows{
      {"a syntax error: line, column and the parser's words",
       "length = 6\nE = 200\nI = 8e-5\n[[support\nx = 0\n",
       {":4:10: not TOML: Error while parsing table header: expected ']', saw '\\n'"}},
      {"typos of a key and of a table",
       "lenght = 6\nE = 200\nI = 8e-5\n[[loads]]\nx = 1\n[[support]]\nx = 0\nkind = \"fixed\"\n",
       {":1: unknown key \"lenght\" in the beam; expected title, length, E, I, "
        "[section], [limits], x_b, [[support]], [[load]], [[hinge]], [[segment]]",
        ":4: unknown key \"loads\" in the beam; expected title, length, E, I, "
        "[section], [limits], x_b, [[support]], [[load]], [[hinge]], [[segment]]",
        ": missing key length in the beam (m)"}},
      {"a key of another kind of load",
       good_beam + "[[load]]\nkind = \"point\"\nx = 1\nP = 2\nw = 3\n",
       {":15: unknown key \"w\" in a point [[load]]; expected kind, x, P"}},
      {"wrong types, a wrong unit, an unknown kind, a missing value",
       "length = \"6 kg\"\nE = true\nI = \"8000 cm4\"\n[[support]]\nx = 0\nkind = \"hinge\"\n"
       "[[load]]\nkind = \"point\"\nx = 2\n[[load]]\nkind = \"distributed\"\nfrom = 1\nto = 2\n"
       "w = [1, 2, 3]\n",
       {":1: length = \"6 kg\": \"kg\" is not a unit it takes; length takes m, cm or mm",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one message over two lines
        ":2: E is a boolean; E takes a number in GPa or a string such as \"12 GPa\" with GPa, MPa, "
        "N/mm², kN/cm² or kgf/cm² (² also written 2 or ^2)",
        ":6: kind = \"hinge\" is not a kind of a [[support]]; expected \"pin\", \"roller\", "
        "\"fixed\" or \"spring\"",
        ":7: missing key P in a point [[load]] (kN)",
        ":14: w holds 3 values; it takes one, or two as [start, end]"}},
      {"supports as a number and as a single table",
       "length = 6\nE = 200\nI = 8e-5\nsupport = 4\n[load]\nkind = \"point\"\n",
       {":4: support is a number; it takes tables, each headed [[support]]",
        ":5: load is a table; it takes tables, each headed [[load]]"}},
      {"a single pin: the beam turns",
       "length = 6\nE = 200\nI = 8e-5\n[[support]]\nx = 3\nkind = \"pin\"\n",
       {": case 1: a single pin at x = 3 cannot hold the beam: it turns about it; add a support "
        "or fix this one; case skipped"}},
      {"no support, a load off the beam, a load that runs backwards",
       "length = 6\nE = 200\nI = 8e-5\n[[load]]\nkind = \"point\"\nx = \"700 cm\"\nP = 1\n"
       "[[load]]\nkind = \"distributed\"\nfrom = 4\nto = 4\nw = 1\n",
       {": case 1: load 1: x = 7 lies outside the beam [0, 6]; case skipped",
        ": case 1: load 2: to = 4 is not past from = 4; case skipped",
        ": case 1: no support holds the beam; case skipped"}},
      {"I beside a section, a misspelt profile and material, both the beam's E",
       "length = 6\nE = 200\nI = 8e-5\n[section]\nshape = \"IPE 310\"\nmaterial = \"S240\"\n"
       "[[support]]\nx = 0\nkind = \"fixed\"\n",
       {":6: material = \"S240\" is no material known here; the nearest are \"S235\", \"S275\" "
        "or \"C20\"",
        ":4: shape = \"IPE 310\" is no shape or rolled profile; the nearest are \"IPE 300\", "
        "\"IPE 330\" or \"IPE 360\"",
        ":2: E and the [section]'s material both give the beam's E; give one of them",
        ":3: I and [section] both give the beam's I; give one of them"}},
      {"a section's dimensions that make no shape, and bad limits",
       "length = 6\nE = 200\n[section]\nshape = \"I\"\nh = \"300 mm\"\nb = \"5 mm\"\n"
       "tw = \"7 mm\"\ntf = \"10 mm\"\n[limits]\ndeflection = \"L/0\"\nstress = \"16 kPa\"\n"
       "shear_stress = -3\n[[support]]\nx = 0\nkind = \"fixed\"\n",
       {":3: the I's web tw is wider than its flange b",
        ":10: deflection = \"L/0\": L/ takes a positive number, as in \"L/300\"",
        ":11: stress = \"16 kPa\": \"kPa\" is not a unit it takes; stress takes MPa, N/mm², "
        "kN/cm² or kgf/cm² (² also written 2 or ^2)",
        ":12: shear_stress must be positive"}},
      {"limits without a section",
       "length = 6\nE = 200\nI = 8e-5\n[limits]\nstress = 160\n[[support]]\nx = 0\n"
       "kind = \"fixed\"\n",
       {":4: [limits] holds the beam to stresses a [section] gives; give the beam a [section] in "
        "place of I"}},
      {"two supports at one place, E not positive",
       "length = 6\nE = 0\nI = 8e-5\n[[support]]\nx = 2\nkind = \"pin\"\n[[support]]\nx = "
       "\"2000 mm\"\nkind = \"roller\"\n",
       {": case 1: E = 0 is not a positive finite number; case skipped",
        ": case 1: supports 1 and 2 stand at one x = 2; case skipped"}},
  };
  // Written once and named after each bad file, so it must come out as case 2 every time.
  write_file(path("good.toml"), good_beam);
  for (const bad_beam_file& row : rows) {
    SCOPED_TRACE(row.why);
    // Each row overwrites the same path, so the expected messages can all name beam.toml.
    write_file(path("beam.toml"), row.text);
    const finished r = diagram({"--lang", "en", "--format", "json", path("beam.toml").string(),
                                path("good.toml").string()});
    EXPECT_EQ(r.ending, "exit status 1");
    std::vector<std::string> expected;
    for (const std::string& message : row.messages) {
      // Syntax and key messages carry a line number and only gain the case count here. For
      // example, ":1: unknown key ..." becomes "<path>:1: unknown key ...; case 1 skipped",
      // whereas ": case 1: ..." messages already end in "case skipped".
      const bool syntax_or_key = !message.starts_with(": case");
      expected.push_back(path("beam.toml").string() + message +
                         (syntax_or_key ? "; case 1 skipped" : ""));
    }
    // The lines are compared as a whole list, so a missing, extra or reordered message fails the
    // row.
    EXPECT_EQ(lines_of(r.err), expected);
    const auto objects = lines_of(r.out);
    // Three lines are expected: the bracket, the good file's object and the bracket. The bad file
    // draws nothing.
    ASSERT_EQ(objects.size(), 3U) << r.out;
    // The skipped bad file still takes number 1, so the good file after it is case 2.
    EXPECT_TRUE(objects[1].starts_with("{\"case\": 2, ")) << objects[1];
  }
}

// Answers files and beam files in one run are numbered in the order given;
// standard input is answers unless --input beam, which also takes a beam
// file of any name.
TEST_F(DiagramProgram, NumbersTheCasesOfSeveralInputsInTheirOrder) {
  // The example twice. The same file is named and also fed as standard input through "-".
  const fs::path two_cases = answers(example + example);
  write_file(path("beam.toml"), good_beam);
  // In the order beam.toml, two_cases, "-", the cases are numbered 1 for the beam, 2 and 3 for the
  // named file, and 4 and 5 for standard input.
  const finished mixed = diagram(
      {"--lang", "en", "--format", "json", path("beam.toml").string(), two_cases.string(), "-"},
      two_cases);
  ASSERT_EQ(mixed.ending, "exit status 0") << mixed.err;
  const auto objects = lines_of(mixed.out);
  // Five case objects between the two brackets make seven lines.
  ASSERT_EQ(objects.size(), 7U) << mixed.out;
  // A beam case's object opens with its reactions, while an answers case opens with r1_kN. The
  // input kind thus shows in the output.
  EXPECT_TRUE(
      objects[1].starts_with("{\"case\": 1, \"reactions\": [{\"x\": 0, \"kind\": \"fixed\""))
      << objects[1];
  // Cases 2 to 5 all come from the same example, so each must report the same first reaction under
  // its own number.
  for (std::size_t k = 2; k <= 5; ++k) {
    EXPECT_TRUE(objects[k].starts_with("{\"case\": " + std::to_string(k) + ", \"r1_kN\": 5, "))
        << objects[k];
  }
  write_file(path("beam.txt"), good_beam);
  const finished named =
      diagram({"--lang", "en", "--format", "json", "--input", "beam", path("beam.txt").string()});
  const finished piped =
      diagram({"--lang", "en", "--format", "json", "--input", "beam"}, path("beam.txt"));
  EXPECT_EQ(named.ending, "exit status 0") << named.err;
  EXPECT_EQ(piped.ending, "exit status 0") << piped.err;
  // In the mixed run, case 1 is followed by more objects and so ends in a comma. The single-case
  // runs have none, so the comma is added before comparing.
  EXPECT_EQ(lines_of(named.out)[1] + ",", objects[1]);
  EXPECT_EQ(lines_of(piped.out)[1] + ",", objects[1]);
  // Without --input beam the same text is answers: not a number.
  const finished as_answers = diagram({"--lang", "en", "--format", "json"}, path("beam.txt"));
  EXPECT_EQ(as_answers.ending, "exit status 1");
  EXPECT_NE(as_answers.err.find("standard input: case 1, answer 1 (span, m): not a number"),
            std::string::npos)
      << as_answers.err;
}

// A beam file is read no further than a beam file can be long: a device
// that never ends, or a file too long for one, is refused as its case, and
// the cases around it are written to -o with no temporary left.
TEST_F(DiagramProgram, RefusesABeamFileLongerThanABeamFileNeeds) {
  struct row {
    const char* why;
    std::vector<std::string> options;
    std::string input;
  };
  write_file(path("good.toml"), good_beam);
  // A link whose .toml name makes it a beam file without --input beam, though reading it never
  // ends.
  fs::create_symlink("/dev/zero", path("zero.toml"));
  // "[a" plus 239999 times ".a" plus "]\n" comes to 2 + 479998 + 2 = 480002 bytes, over the 65536
  // limit. The file is refused by its length whatever its nesting.
  std::string deep = "[a";
  for (int k = 1; k < 240000; ++k) {
    deep += ".a";
  }
  write_file(path("deep.toml"), deep + "]\n");
  const std::vector<row> rows{
      {"a device that never ends, named a beam file", {"--input", "beam"}, "/dev/zero"},
      {"a .toml link to a device that never ends", {}, path("zero.toml").string()},
      {"a table header nested 240000 deep", {}, path("deep.toml").string()},
  };
  const std::string good = path("good.toml").string();
  const fs::path target = path("out.json");
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    std::vector<std::string> arguments = r.options;
    // Good, bad, good: the refused input is case 2, and the good files around it must be drawn as
    // cases 1 and 3.
    arguments.insert(arguments.end(),
                     {"--format", "json", "-o", target.string(), good, r.input, good});
    // Run in English, as the expected message is.
    const finished run = diagram_en(arguments);
    EXPECT_EQ(run.ending, "exit status 1");
    // The message names the input as it was given, "/dev/zero" or the link's path, and not what
    // the link points to.
    EXPECT_EQ(run.err, r.input +
                           ": more than 65536 bytes; a beam file holds at most 65536; case 2 "
                           "skipped\n");
    // The cases are read from the -o target: the bracket, case 1, case 3 and the bracket.
    const auto objects = lines_of(read_file(target));
    EXPECT_EQ(objects.size(), 4U) << read_file(target);
    // Guarded so that a wrong line count reports the count and does not index past the lines read.
    if (objects.size() == 4) {
      EXPECT_TRUE(objects[1].starts_with("{\"case\": 1, ")) << objects[1];
      EXPECT_TRUE(objects[2].starts_with("{\"case\": 3, ")) << objects[2];
    }
    // Only the listed names may remain in the folder, so any temporary file written on the way to
    // -o must be gone.
    EXPECT_EQ(leftovers(folder(),
                        {"good.toml", "zero.toml", "deep.toml", "out.json", "stdout", "stderr"}),
              std::vector<std::string>{});
  }
}

// Opens a FIFO for writing once a reader has opened it, or gives up at the
// deadline; the write end is left blocking.
unique_fd open_writer(const fs::path& fifo, test_clock::time_point deadline) {
  for (;;) {
    // A non-blocking open for writing fails with ENXIO while no reader has the FIFO open, instead
    // of blocking, so the loop can watch the deadline.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return unique_fd(fd);
    }
    // Any error other than "no reader yet", or a passed deadline, returns an empty handle. The
    // caller reports that as the program never opening the FIFO.
    if (errno != ENXIO || test_clock::now() > deadline) {
      return {};
    }
    // Polls every 2 ms until the program opens its read end.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Each FIFO's writer opens it once, as a shell's process substitution does:
// the program must open each once, when its turn comes, and read it whole.
TEST_F(DiagramProgram, OpensEachFifoOnceWhenItsTurnComes) {
  const fs::path beam_fifo = path("beam.toml");
  const fs::path answers_fifo = path("answers");
  // Both FIFOs are created by the test at the paths the program is given. Mode 0600 lets only the
  // owner read and write them.
  ASSERT_EQ(::mkfifo(beam_fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(answers_fifo.c_str(), 0600), 0);
  // The child's standard output and error go to files, read back after it ends.
  const auto out = open_file(path("stdout").string(), O_WRONLY | O_CREAT | O_TRUNC);
  const auto err = open_file(path("stderr").string(), O_WRONLY | O_CREAT | O_TRUNC);
  // Standard input is closed, so the program can only read the two FIFOs it is given.
  child_process child(KIRIS_DIAGRAM_BINARY,
                      {"--format", "json", beam_fifo.string(), answers_fifo.string()},
                      {child_process::closed, out.get(), err.get()});
  // One deadline bounds both FIFO opens and the wait for the child's exit.
  const auto deadline = test_clock::now() + std::chrono::seconds(30);
  // The FIFOs are served in the program's order, beam first. Each writer is closed at the end of
  // its turn, so the FIFO gives its text once and then end of file.
  for (const auto& [fifo, text] :
       {std::pair{beam_fifo, good_beam}, std::pair{answers_fifo, example}}) {
    SCOPED_TRACE(fifo.filename().string());
    const unique_fd writer = open_writer(fifo, deadline);
    ASSERT_GE(writer.get(), 0) << "the program never opened it";
    EXPECT_TRUE(write_all(writer.get(), text));
  }
  // Standard error is shown if the program fails or does not end by the deadline.
  EXPECT_EQ(child.wait_for_end(deadline), "exit status 0") << read_file(path("stderr"));
  const auto objects = lines_of(read_file(path("stdout")));
  ASSERT_EQ(objects.size(), 4U) << read_file(path("stdout"));
  EXPECT_TRUE(objects[1].starts_with("{\"case\": 1, \"reactions\": ")) << objects[1];
  // Case 1 comes from the beam FIFO and case 2 from the answers FIFO, in the order they were
  // named.
  EXPECT_TRUE(objects[2].starts_with("{\"case\": 2, \"r1_kN\": 5, ")) << objects[2];
}

}  // namespace
}  // namespace kiris::testing
