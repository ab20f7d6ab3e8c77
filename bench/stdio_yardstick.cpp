// The dialogue of kiris written the plain stdio way, as the yardstick of the
// throughput benchmark: fgets and strtof per answer, printf with "%6.2f" per
// field, the same question lines and the same arithmetic. Only the batch
// case counts here: one value per line, lines shorter than the buffer.
#include <cstdio>
#include <cstdlib>

#include "beam/elastic_curve.h"
#include "beam/question_table.h"

namespace {

// The pause read needs no value: the line is taken and dropped.
bool read_line(char (&line)[256]) {
  return std::fgets(line, sizeof line, stdin) != nullptr;
}

void report(const char* label, float value) {
  std::printf("%s%6.2f\r\n", label, static_cast<double>(value));
}

}  // namespace

int main() {
  kiris::beam::analysis_variables v;
  char line[256];
  for (;;) {
    for (const kiris::beam::question& q : kiris::beam::questions) {
      std::fwrite(q.line.data(), 1, q.line.size(), stdout);
      std::fputs("\r\n", stdout);
      if (!read_line(line)) {
        return 2;
      }
      v.*q.answer = std::strtof(line, nullptr);
    }
    kiris::beam::compute_reactions(v);
    report("                      R1 = ", v.r1);
    report("                      R2 = ", v.r2);
    if (const auto active = kiris::beam::find_load_combination(v)) {
      kiris::beam::compute_c1(v);
      std::fputs("\r\n", stdout);
      report("                       c = ", v.c1);
      kiris::beam::compute_deflection(v, *active);
    }
    report("                       y = ", v.y);
    if (!read_line(line)) {
      return 2;
    }
  }
}
