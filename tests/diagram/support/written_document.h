// A document of a few load cases written by one writer alone: each case
// solved as the program solves it, so that a writer's test needs no driver.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "analysis/solve_beam.h"
#include "model/load_case.h"
#include "support/captured_stream.h"
#include "writers/shared/case_writer.h"

namespace kiris::diagram {

// A simply supported span of 4 m with a point load, a moment and a
// uniform load on it.
inline load_case example() {
  load_case b;
  b.k_b = 4;
  b.t_y = 10;
  b.x_p = 2;
  b.x_mo = 1;
  b.x_w1 = 0.5;
  b.x_wm = 1;
  b.e = 20;
  b.i = 0.001;
  b.x_b = 2;
  return b;
}

// The whole document of `beams`, numbered from 1; a beam that cannot be
// solved fails the test.
template <typename Writer, typename... Extra>
std::string write_beams(const std::vector<beam>& beams, Extra... extra) {
  captured document;
  text_output out(document.get());
  Writer writer(out, extra...);
  writer.begin();
  int number = 0;
  for (const beam& b : beams) {
    const solve_outcome solved = solve_beam(b);
    if (!solved.solution) {
      ADD_FAILURE() << "case " << number + 1 << " is not solved: " << solved.problem;
      continue;
    }
    writer.write_case({++number, b, *solved.solution, summarize(*solved.solution, b.x_b)});
  }
  EXPECT_TRUE(writer.finish());
  return document.text();
}

// The same of kiris's answers.
template <typename Writer, typename... Extra>
std::string write_document(const std::vector<load_case>& cases, Extra... extra) {
  std::vector<beam> beams;
  beams.reserve(cases.size());
  for (const load_case& answers : cases) {
    beams.push_back(beam_of(answers));
  }
  return write_beams<Writer>(beams, extra...);
}

}  // namespace kiris::diagram
