// The built kiris-diagram's messages in Turkish by default and in English
// with --lang en: the same faults in either language, named alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_support.h"

namespace kiris::testing {
namespace {

// One fault shown in both languages. "IN" in arguments and messages is replaced by the test's
// path, and the last argument names the file the input is written to.
struct spoken_fault {
  const char* why;
  std::vector<std::string> arguments;  // "IN": the input file of the row
  std::string input;
  std::string turkish;  // standard error, "IN" for the input's path
  std::string english;
  const char* ending;
};

// Replaces every "IN" in the text with the input's path. The search resumes after the inserted
// path, so an "IN" inside the path itself is not replaced again. For example, with input "d/in",
// "IN/no/out.svg" becomes "d/in/no/out.svg".
std::string with_input(std::string text, const std::string& input) {
  for (std::size_t at = 0; (at = text.find("IN", at)) != std::string::npos; at += input.size()) {
    text.replace(at, 2, input);
  }
  return text;
}

// Each row is run twice on the same file: once with no --lang, expecting Turkish, and once in
// English. Both runs must end alike, and their messages are compared exactly.
TEST_F(DiagramProgram, SpeaksTurkishByDefaultAndEnglishWhenAsked) {
  // Faults in the input end with status 1 and are reported under the input's path. Faults in the
  // output end with status 2 and are reported under the program's name.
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
       "[section], [limits], x_b, [[support]], [[load]], [[hinge]], [[segment]]; durum 1 atlandı\n",
       "IN.toml:4: unknown key \"lenght\" in the beam; expected title, length, E, I, "
       "[section], [limits], x_b, [[support]], [[load]], [[hinge]], [[segment]]; case 1 skipped\n",
       "exit status 1"},
      {"a hinge that sets the part past it free",
       {"--format", "json", "IN.toml"},
       "length = 12\nE = 200\nI = 8e-5\n[[support]]\nx = 0\nkind = \"pin\"\n[[support]]\n"
       "x = 6\nkind = \"roller\"\n[[hinge]]\nx = 8\n",
       "IN.toml: durum 1: 8 ile 12 arasındaki parça 8 noktasındaki mafsalın çevresinde döner: "
       "içine bir mesnet ekleyin; durum atlandı\n",
       "IN.toml: case 1: the part from 8 to 12 turns about the hinge at 8: add a support in it; "
       "case skipped\n",
       "exit status 1"},
      {"a key its support's kind does not take",
       {"--format", "json", "IN.toml"},
       "length = 6\nE = 200\nI = 8e-5\n[[support]]\nx = 0\nkind = \"fixed\"\nk = 5\n",
       "IN.toml:7: bir fixed [[support]] içinde k olmaz; k yalnız şu türler için: \"spring\"; "
       "durum 1 atlandı\n",
       "IN.toml:7: a fixed [[support]] takes no k; k is for kind \"spring\"; case 1 skipped\n",
       "exit status 1"},
      {"a beam that no support holds",
       {"--format", "json", "IN.toml"},
       "length = 6\nE = 200\nI = 8e-5\n",
       "IN.toml: durum 1: kirişi tutan bir mesnet yok; durum atlandı\n",
       "IN.toml: case 1: no support holds the beam; case skipped\n",
       "exit status 1"},
      {"I beside a section, a misspelt profile and material with their nearest names",
       {"--format", "json", "IN.toml"},
       "length = 6\nE = 200\nI = 8e-5\n[section]\nshape = \"IPE 310\"\nmaterial = \"S240\"\n"
       "[[support]]\nx = 0\nkind = \"fixed\"\n",
       "IN.toml:6: material = \"S240\" burada bilinen bir malzeme değil; en yakınları: \"S235\", "
       "\"S275\" ya da \"C20\"; durum 1 atlandı\n"
       "IN.toml:4: shape = \"IPE 310\" bir kesit biçimi ya da haddelenmiş profil değil; en "
       "yakınları: \"IPE 300\", \"IPE 330\" ya da \"IPE 360\"; durum 1 atlandı\n"
       "IN.toml:2: kirişin E değerini hem E hem [section] içindeki material veriyor; yalnız "
       "birini verin; durum 1 atlandı\n"
       "IN.toml:3: kirişin I değerini hem I hem [section] veriyor; yalnız birini verin; durum 1 "
       "atlandı\n",
       "IN.toml:6: material = \"S240\" is no material known here; the nearest are \"S235\", "
       "\"S275\" or \"C20\"; case 1 skipped\n"
       "IN.toml:4: shape = \"IPE 310\" is no shape or rolled profile; the nearest are \"IPE "
       "300\", \"IPE 330\" or \"IPE 360\"; case 1 skipped\n"
       "IN.toml:2: E and the [section]'s material both give the beam's E; give one of them; "
       "case 1 skipped\n"
       "IN.toml:3: I and [section] both give the beam's I; give one of them; case 1 skipped\n",
       "exit status 1"},
      {"a section's key it does not take and one it lacks",
       {"--format", "json", "IN.toml"},
       "length = 6\nE = 200\n[section]\nshape = \"I\"\nh = 0.3\nb = 0.15\ntw = 0.007\nq = 1\n"
       "[[support]]\nx = 0\nkind = \"fixed\"\n",
       "IN.toml:3: I kesitinde q olmaz; anahtarları: h, b, tw, tf, r (isteğe bağlı); durum 1 "
       "atlandı\n"
       "IN.toml:3: eksik anahtar tf, yer: I kesiti (h, b, tw, tf, r (isteğe bağlı)); durum 1 "
       "atlandı\n",
       "IN.toml:3: a I section takes no q; it takes h, b, tw, tf, r (optional); case 1 skipped\n"
       "IN.toml:3: missing tf of the I section (h, b, tw, tf, r (optional)); case 1 skipped\n",
       "exit status 1"},
      {"a section's dimensions that make no shape, and bad limits",
       {"--format", "json", "IN.toml"},
       "length = 6\nE = 200\n[section]\nshape = \"I\"\nh = \"300 mm\"\nb = \"5 mm\"\n"
       "tw = \"7 mm\"\ntf = \"10 mm\"\n[limits]\ndeflection = \"L/0\"\nstress = \"16 kPa\"\n"
       "shear_stress = -3\n[[support]]\nx = 0\nkind = \"fixed\"\n",
       "IN.toml:3: I kesitinin gövdesi tw, başlığı b'den geniş; durum 1 atlandı\n"
       "IN.toml:10: deflection = \"L/0\": L/ ardından pozitif bir sayı verilmeli, örneğin "
       "\"L/300\"; durum 1 atlandı\n"
       "IN.toml:11: stress = \"16 kPa\": \"kPa\" bu anahtarın birimlerinden değil; stress için "
       "birimler: MPa, N/mm², kN/cm² ya da kgf/cm² (² yerine 2 ya da ^2 de yazılabilir); durum 1 "
       "atlandı\n"
       "IN.toml:12: shear_stress pozitif olmalı; durum 1 atlandı\n",
       "IN.toml:3: the I's web tw is wider than its flange b; case 1 skipped\n"
       "IN.toml:10: deflection = \"L/0\": L/ takes a positive number, as in \"L/300\"; case 1 "
       "skipped\n"
       "IN.toml:11: stress = \"16 kPa\": \"kPa\" is not a unit it takes; stress takes MPa, "
       "N/mm², kN/cm² or kgf/cm² (² also written 2 or ^2); case 1 skipped\n"
       "IN.toml:12: shear_stress must be positive; case 1 skipped\n",
       "exit status 1"},
      {"limits with a key they do not know, and no section",
       {"--format", "json", "IN.toml"},
       "length = 6\nE = 200\nI = 8e-5\n[limits]\nstres = 160\n[[support]]\nx = 0\n"
       "kind = \"fixed\"\n",
       "IN.toml:5: bilinmeyen anahtar \"stres\", yer: [limits]; beklenen: deflection, stress, "
       "shear_stress; durum 1 atlandı\n"
       "IN.toml:4: [limits] kirişi bir [section] ile bulunan gerilmelerle sınırlar; kirişe I "
       "yerine bir [section] verin; durum 1 atlandı\n",
       "IN.toml:5: unknown key \"stres\" in the [limits]; expected deflection, stress, "
       "shear_stress; case 1 skipped\n"
       "IN.toml:4: [limits] holds the beam to stresses a [section] gives; give the beam a "
       "[section] in place of I; case 1 skipped\n",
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
  // The base path that "IN" stands for, so "IN.txt" becomes this path with ".txt" added.
  const std::string in = path("in").string();
  for (const spoken_fault& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<std::string> arguments;
    for (const std::string& argument : row.arguments) {
      arguments.push_back(with_input(argument, in));
    }
    // The last argument is always the input file. For "the output is the input" the same file is
    // also the -o target, and the program must refuse it.
    write_file(with_input(row.arguments.back(), in), row.input);
    // Run without --lang, so the default language must be Turkish.
    const finished turkish = diagram(arguments);
    EXPECT_EQ(turkish.ending, row.ending);
    EXPECT_EQ(turkish.err, with_input(row.turkish, in));
    // The English run reads the same file and must report the same fault with the same exit
    // status.
    const finished english = diagram_en(arguments);
    EXPECT_EQ(english.ending, row.ending);
    EXPECT_EQ(english.err, with_input(row.english, in));
  }
}

}  // namespace
}  // namespace kiris::testing
