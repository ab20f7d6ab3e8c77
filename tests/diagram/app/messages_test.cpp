// The built kiris-diagram's messages in Turkish by default and in English
// with --lang en: the same faults in either language, named alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_support.h"

namespace kiris::testing {
namespace {

struct spoken_fault {
  const char* why;
  std::vector<std::string> arguments;  // "IN": the input file of the row
  std::string input;
  std::string turkish;  // standard error, "IN" for the input's path
  std::string english;
  const char* ending;
};

std::string with_input(std::string text, const std::string& input) {
  for (std::size_t at = 0; (at = text.find("IN", at)) != std::string::npos; at += input.size()) {
    text.replace(at, 2, input);
  }
  return text;
}

TEST_F(DiagramProgram, SpeaksTurkishByDefaultAndEnglishWhenAsked) {
  const std::vector<spoken_fault> rows{
      {"an answer that is no number",
       {"--format", "json", "IN.txt"},
       "4\n10\nabc\n",
       "IN.txt: durum 1, yanıt 3 (P'nin yeri, m): sayı değil: \"abc\"\n",
       "IN.txt: case 1, answer 3 (position of P, m): not a number: \"abc\"\n",
       "exit status 1"},
      {"a load off the span",
       {"--format", "json", "IN.txt"},
       "4\n10\n9\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n0\n",
       "IN.txt: durum 1, yanıt 3 (P'nin yeri, m): 9 açıklığın dışında kalıyor: [0, 4]; durum "
       "atlandı\n",
       "IN.txt: case 1, answer 3 (position of P, m): 9 lies outside the span [0, 4]; case "
       "skipped\n",
       "exit status 1"},
      {"a beam file with a key it does not know",
       {"--format", "json", "IN.toml"},
       "length = 6\nE = 200\nI = 8e-5\nlenght = 3\n",
       "IN.toml:4: bilinmeyen anahtar \"lenght\", yer: kiriş; beklenen: title, length, E, I, "
       "[section], [limits], x_b, [[support]], [[load]]; durum 1 atlandı\n",
       "IN.toml:4: unknown key \"lenght\" in the beam; expected title, length, E, I, "
       "[section], [limits], x_b, [[support]], [[load]]; case 1 skipped\n",
       "exit status 1"},
      {"a beam that no support holds",
       {"--format", "json", "IN.toml"},
       "length = 6\nE = 200\nI = 8e-5\n",
       "IN.toml: durum 1: kirişi tutan bir mesnet yok; durum atlandı\n",
       "IN.toml: case 1: no support holds the beam; case skipped\n",
       "exit status 1"},
      {"a case the input does not hold",
       {"--case", "3", "IN.txt"},
       "4\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n0\n",
       "IN.txt: durum 3 yok, girdide 1 durum var\n",
       "IN.txt: there is no case 3, the input holds 1\n",
       "exit status 1"},
      {"an output in a folder that is not there",
       {"-o", "IN/no/out.svg", "IN.txt"},
       "4\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n0\n",
       "kiris-diagram: IN/no/out.svg yazılamıyor: No such file or directory\n",
       "kiris-diagram: cannot write IN/no/out.svg: No such file or directory\n",
       "exit status 2"},
      {"the output is the input",
       {"-o", "IN.txt", "IN.txt"},
       "4\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n0\n",
       "kiris-diagram: IN.txt yazılamıyor: girdi olarak da okunuyor: IN.txt\n",
       "kiris-diagram: cannot write IN.txt: it is also read as IN.txt\n",
       "exit status 2"},
  };
  const std::string in = path("in").string();
  for (const spoken_fault& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<std::string> arguments;
    for (const std::string& argument : row.arguments) {
      arguments.push_back(with_input(argument, in));
    }
    write_file(with_input(row.arguments.back(), in), row.input);
    const finished turkish = diagram(arguments);
    EXPECT_EQ(turkish.ending, row.ending);
    EXPECT_EQ(turkish.err, with_input(row.turkish, in));
    const finished english = diagram_en(arguments);
    EXPECT_EQ(english.ending, row.ending);
    EXPECT_EQ(english.err, with_input(row.english, in));
  }
}

}  // namespace
}  // namespace kiris::testing
