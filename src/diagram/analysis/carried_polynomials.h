// Every quantity's polynomial about a segment's start, carried from one
// segment to the next in twice double precision, for segments on which so
// many terms are on that summing them all again for every segment and every
// value would grow with the square of the loads.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "analysis/beam_solution.h"
#include "analysis/twofold.h"

namespace kiris::diagram {

class polynomial_carrier {
 public:
  explicit polynomial_carrier(const beam_solution& s);

  // The polynomials about `from`, which never goes back from one call to
  // the next: the last ones shifted there, the terms that stop by then taken
  // away and those that start by then added, as segment_of picks them (a
  // term is on in [from, to] when a <= from < until). The first call may
  // start anywhere.
  void move_to(double from);

  // The segment [from, to] of the last move, each polynomial and its
  // magnitudes' rounded once to double and put in the quantity's units.
  segment rounded(double to) const;

 private:
  using polynomial = std::array<twofold, 6>;
  struct entry {
    bracket_term term;
    std::array<bool, 4> into{};  // which quantities, indexed by quantity, it raises into
  };

  // c · (u + from − a)^m / m! added to the polynomials, or taken away.
  void add(const entry& e, bool away);
  // 1 + the highest power of q that a term on reaches, 0 when none does.
  std::size_t powers_reached(quantity q) const;

  std::vector<entry> entries_;
  std::vector<std::size_t> by_start_;  // into entries_, by a
  std::vector<std::size_t> by_stop_;   // into entries_, the ones that stop, by until
  std::size_t next_start_ = 0;
  std::size_t next_stop_ = 0;
  std::vector<bool> on_;
  bool moved_ = false;
  double from_ = 0;
  // How many terms on reach each power of each quantity: a power none
  // reaches is held at exactly zero, not at what taking the last away leaves.
  std::array<std::array<std::size_t, 6>, 4> reaching_{};
  std::array<double, 4> scale_{};
  std::array<polynomial, 4> value_{};
  std::array<polynomial, 4> magnitude_{};  // Σ |c| · (u + from − a)^m / m!
};

}  // namespace kiris::diagram
