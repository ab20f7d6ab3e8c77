// Carried polynomials: a shift by Horner's scheme and each term added once
// and taken away once, so that a beam's segments cost time in proportion to
// their number and its terms'.
#include "analysis/carried_polynomials.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "analysis/bracket_terms.h"

namespace kiris::diagram {

namespace {

// Listed in the enum's order, so index_of gives each quantity's row in the arrays below.
constexpr std::array all_quantities{quantity::shear, quantity::moment, quantity::slope,
                                    quantity::deflection};

// k! for k from 0 to 5, dividing u^k when a bracket is split about the segment's start.
constexpr std::array<double, 6> factorials{1, 1, 2, 6, 24, 120};

std::size_t index_of(quantity q) {
  return static_cast<std::size_t>(q);
}

}  // namespace

// Each term carries the quantities it feeds: on a beam of stepped E·I, combined gives only V and
// M, and curvature gives θ and v.
polynomial_carrier::polynomial_carrier(const beam_solution& s) {
  const auto gather = [&](std::span<const bracket_term> terms, std::array<bool, 4> into) {
    for (const bracket_term& t : terms) {
      entries_.push_back({t, into});
    }
  };
  const bool stepped = !s.curvature.empty();
  gather(s.combined, {true, true, !stepped, !stepped});
  gather(s.curvature, {false, false, true, true});
  // The constants of the elastic curve are terms at 0 that never stop:
  // C1 · x^(shift − 1) / (shift − 1)! and C2 in EI·v.
  gather(std::array{bracket_term{s.c1, 0, -1}}, {false, false, true, true});
  // With n = −1, C1 raises to m = 0 in θ and to x in v. With n = −2, C2 reaches only v, at m = 0.
  gather(std::array{bracket_term{s.c2, 0, -2}}, {false, false, false, true});
  // A term with until <= a would never be on, since being on needs a <= from < until.
  std::erase_if(entries_, [](const entry& e) { return !(e.term.a < e.term.until); });

  // Ordered by start, and by stop below, so move_to walks each list with one index that never goes
  // back.
  by_start_.resize(entries_.size());
  std::iota(by_start_.begin(), by_start_.end(), std::size_t{0});
  std::stable_sort(by_start_.begin(), by_start_.end(), [&](std::size_t p, std::size_t q) {
    return entries_[p].term.a < entries_[q].term.a;
  });
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    if (entries_[k].term.until < std::numeric_limits<double>::infinity()) {
      by_stop_.push_back(k);
    }
  }
  std::stable_sort(by_stop_.begin(), by_stop_.end(), [&](std::size_t p, std::size_t q) {
    return entries_[p].term.until < entries_[q].term.until;
  });
  on_.assign(entries_.size(), false);
  // The same scaling as evaluate: θ in mrad over EI, and y negated because it is positive
  // downward.
  scale_ = {1, 1, 1000 / s.ei, -1000 / s.ei};
}

// For example, terms reaching u^0 and u^3 give 4.
std::size_t polynomial_carrier::powers_reached(quantity q) const {
  const auto& reaching = reaching_[index_of(q)];
  std::size_t count = 0;
  for (std::size_t m = 0; m < reaching.size(); ++m) {
    if (reaching[m] > 0) {
      count = m + 1;
    }
  }
  return count;
}

// d is exact via two_sum, and powers[j] = d^j / j!. For m = 2 and k = 1, value[1] gains c·d, which
// is u·d's coefficient in (u + d)²/2.
void polynomial_carrier::add(const entry& e, bool away) {
  const bracket_term& t = e.term;
  // from − a exactly, and its powers over their factorials.
  const twofold d = two_sum(from_, -t.a);
  std::array<twofold, 6> powers{twofold{1, 0}};
  for (std::size_t j = 1; j < powers.size(); ++j) {
    powers[j] = powers[j - 1] * d / static_cast<double>(j);
  }
  const twofold c{away ? -t.c : t.c, 0};
  // Magnitudes grow by |c|, and taking a term away subtracts exactly what it added.
  const twofold size{away ? -std::fabs(t.c) : std::fabs(t.c), 0};
  for (quantity q : all_quantities) {
    const int m = t.n + derivative_shift(q);
    if (!e.into[index_of(q)] || m < 0) {
      continue;
    }
    polynomial& value = value_[index_of(q)];
    polynomial& magnitude = magnitude_[index_of(q)];
    std::size_t& reaching = reaching_[index_of(q)][static_cast<std::size_t>(m)];
    reaching = away ? reaching - 1 : reaching + 1;
    // (u + d)^m / m! = Σ_k u^k / k! · d^(m − k) / (m − k)!
    for (std::size_t k = 0; k <= static_cast<std::size_t>(m); ++k) {
      const twofold power = powers[static_cast<std::size_t>(m) - k] / factorials[k];
      value[k] = value[k] + c * power;
      magnitude[k] = magnitude[k] + size * power;
    }
  }
}

void polynomial_carrier::move_to(double from) {
  if (moved_ && from != from_) {
    // p(u + h) in place of p(u), by Horner's scheme repeated.
    const twofold h = two_sum(from, -from_);
    for (quantity q : all_quantities) {
      // With nothing reached, top is 0 and nothing shifts.
      const std::size_t top = std::max(powers_reached(q), std::size_t{1}) - 1;
      for (polynomial* p : {&value_[index_of(q)], &magnitude_[index_of(q)]}) {
        // A Taylor shift. For p = u², the passes give p[1] = 2h and p[0] = h², so p becomes (u +
        // h)².
        for (std::size_t i = 0; i < top; ++i) {
          for (std::size_t j = top; j-- > i;) {
            (*p)[j] = (*p)[j] + h * (*p)[j + 1];
          }
        }
      }
    }
  }
  from_ = from;
  moved_ = true;
  for (; next_stop_ < by_stop_.size() && entries_[by_stop_[next_stop_]].term.until <= from;
       ++next_stop_) {
    const std::size_t k = by_stop_[next_stop_];
    // A term may stop before it ever started, so only terms that were added are taken away.
    if (on_[k]) {
      add(entries_[k], true);
      on_[k] = false;
    }
  }
  // Powers that no remaining term reaches are cleared, so no rounding left by a removal survives
  // there.
  for (quantity q : all_quantities) {
    for (std::size_t k = powers_reached(q); k < value_[index_of(q)].size(); ++k) {
      value_[index_of(q)][k] = {};
      magnitude_[index_of(q)][k] = {};
    }
  }
  for (; next_start_ < by_start_.size() && entries_[by_start_[next_start_]].term.a <= from;
       ++next_start_) {
    const std::size_t k = by_start_[next_start_];
    // A term that both starts and stops by `from` is never added.
    if (from < entries_[k].term.until) {
      add(entries_[k], false);
      on_[k] = true;
    }
  }
}

segment polynomial_carrier::rounded(double to) const {
  segment seg{from_, to, {}};
  seg.carried = true;
  for (quantity q : all_quantities) {
    const std::size_t i = index_of(q);
    for (std::size_t k = 0; k < seg.poly[i].size(); ++k) {
      // Only the high part is kept. The magnitude is scaled by |scale| because the deflection
      // scale is negative.
      seg.poly[i][k] = value_[i][k].hi * scale_[i];
      seg.magnitude[i][k] = magnitude_[i][k].hi * std::fabs(scale_[i]);
    }
  }
  return seg;
}

}  // namespace kiris::diagram
