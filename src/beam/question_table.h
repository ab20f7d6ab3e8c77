// The eleven questions of a load case, in the order they are asked, as the
// code page 857 bytes of their question lines.
#pragma once

#include <array>
#include <string_view>

#include "beam/analysis_variables.h"

namespace kiris::beam {

struct question {
  std::string_view line;  // a blank, then the prompt
  float analysis_variables::*answer;
  int read_statement;
};

// Turkish letters as single bytes of code page 857. Each escape stands in a
// string literal of its own so that no letter after it reads as a hex digit.
#define KIRIS_S "\x9f"  // s with cedilla
#define KIRIS_U "\x81"  // u with diaeresis
#define KIRIS_I "\x8d"  // dotless i
#define KIRIS_C "\x87"  // c with cedilla
#define KIRIS_G "\xa7"  // g with breve

inline constexpr std::array<question, 11> questions{{
    {" Kiri" KIRIS_S " boyunu girin (m) :", &analysis_variables::k_b, 5},
    {" P y" KIRIS_U "k" KIRIS_U "n" KIRIS_U " girin (kN) :", &analysis_variables::t_y, 7},
    {" P y" KIRIS_U "k" KIRIS_U "n" KIRIS_U "n uygulama noktas" KIRIS_I "n" KIRIS_I " girin (m) :",
     &analysis_variables::x_p, 9},
    {" Mo momentini girin (kNm) :", &analysis_variables::mo, 11},
    {" Mo momentinin uygulama noktasini girin (m) :", &analysis_variables::x_mo, 13},
    {" w yay" KIRIS_I "l" KIRIS_I " y" KIRIS_U "k" KIRIS_U " girin (kN/m) :",
     &analysis_variables::w, 15},
    {" w yay" KIRIS_I "l" KIRIS_I " y" KIRIS_U "k" KIRIS_U "n ba" KIRIS_S "lang" KIRIS_I KIRIS_C
     " noktas" KIRIS_I "n" KIRIS_I " girin :",
     &analysis_variables::x_w1, 17},
    {" w yay" KIRIS_I "l" KIRIS_I " y" KIRIS_U "k" KIRIS_U "n uzunlu" KIRIS_G "unu girin (m) :",
     &analysis_variables::x_wm, 19},
    {" Elastisite mod" KIRIS_U "l" KIRIS_U "n" KIRIS_U " girin (GPa) :", &analysis_variables::e,
     21},
    {" Atalet momentini girin (m^4) :", &analysis_variables::i, 23},
    {" Deplasman" KIRIS_I " hesaplanacak noktay" KIRIS_I " girin (m) :", &analysis_variables::x_b,
     25},
}};

#undef KIRIS_S
#undef KIRIS_U
#undef KIRIS_I
#undef KIRIS_C
#undef KIRIS_G

// The pause read after the report; no question is written before it.
inline constexpr int pause_statement = 174;

}  // namespace kiris::beam
