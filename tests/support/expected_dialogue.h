// What kiris writes, spelt out byte by byte: the question lines in code
// page 857, the report of a sample load case, the fatal error reports; and
// answers with the output and report they lead to.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kiris::testing {

// Turkish letters as single bytes: s-cedilla 9F, u-diaeresis 81, dotless i
// 8D, c-cedilla 87, g-breve A7.
inline constexpr std::array<std::string_view, 11> question_lines{
    " Kiri\x9f boyunu girin (m) :\r\n",
    " P y\x81k\x81n\x81 girin (kN) :\r\n",
    " P y\x81k\x81n\x81n uygulama noktas\x8dn\x8d girin (m) :\r\n",
    " Mo momentini girin (kNm) :\r\n",
    " Mo momentinin uygulama noktasini girin (m) :\r\n",
    " w yay\x8dl\x8d y\x81k\x81 girin (kN/m) :\r\n",
    " w yay\x8dl\x8d y\x81k\x81n ba\x9flang\x8d\x87 noktas\x8dn\x8d girin :\r\n",
    " w yay\x8dl\x8d y\x81k\x81n uzunlu\xa7unu girin (m) :\r\n",
    " Elastisite mod\x81l\x81n\x81 girin (GPa) :\r\n",
    " Atalet momentini girin (m^4) :\r\n",
    " Deplasman\x8d hesaplanacak noktay\x8d girin (m) :\r\n",
};

// Span 4 m, P = 10 kN at 2 m, no moment, no distributed load, EI = 20 GPa
// times 0.001 m^4, deflection wanted at 2 m; no pause value.
inline constexpr std::string_view one_cycle = "4\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n";

// The message line of each way a read fails.
inline constexpr std::string_view end_of_file = "End of file";
inline constexpr std::string_view bad_real = "Bad real number in item 1 of list input";
inline constexpr std::string_view zero_repeat = "Zero repeat count in item 1 of list input";
inline constexpr std::string_view repeat_overflow = "Repeat count overflow in item 1 of list input";

// The eleven answers of one_cycle, one string each.
std::vector<std::string> sample_answers();

std::string first_questions(std::size_t count);

// The report lines, each field of six characters as the report writes it;
// the c line comes after its empty line.
std::string r1_line(std::string_view field);
std::string r2_line(std::string_view field);
std::string c_line(std::string_view field);
std::string y_line(std::string_view field);

// The report of one cycle; no c field means no load combination applied.
std::string report(std::string_view r1, std::string_view r2,
                   const std::optional<std::string_view>& c, std::string_view y);

// R1 5.00, R2 5.00, the empty line, c -0.50, y 0.67.
std::string report_of_one_cycle();

std::string dialogue_of_one_cycle();

// The two lines of the error report of a failed read: the locus line that
// names the read, and the message line.
std::string locus_line(int statement);
std::string message_line(std::string_view message);
std::string error_report(int statement, std::string_view message);

// Answers, with what kiris writes to standard output and standard error
// for them.
struct scenario {
  std::string name;
  std::string answers;
  std::string output;
  std::string errors;
};

void PrintTo(const scenario& shown, std::ostream* to);

scenario empty_input();
scenario one_cycle_without_pause_value();
scenario bad_answer_to_question_3();

std::vector<scenario> all_scenarios();

}  // namespace kiris::testing
