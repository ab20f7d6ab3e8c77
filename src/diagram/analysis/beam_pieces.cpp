/*
 * Splits a beam into pieces at the x of its fixed supports, called cuts: piece k lies between cut
 * k − 1 and cut k, so n cuts make n + 1 pieces. Each query maps a position to its piece by binary
 * search, so the cuts must stay sorted as pieces_of leaves them. A span runs from piece first to
 * piece last, and loads with equal spans are gathered into groups.
 */
#include "analysis/beam_pieces.h"

#include <algorithm>

namespace kiris::diagram {

namespace {

// The piece x stands in, for an x that is no cut.
std::size_t piece_at(const beam_pieces& pieces, double x) {
  return static_cast<std::size_t>(std::lower_bound(pieces.cuts.begin(), pieces.cuts.end(), x) -
                                  pieces.cuts.begin());
}

}  // namespace

beam_pieces pieces_of(const beam& b) {
  beam_pieces pieces;
  for (const support& s : b.supports) {
    if (s.kind == support_kind::fixed) {
      pieces.cuts.push_back(s.x);
    }
  }
  std::sort(pieces.cuts.begin(), pieces.cuts.end());
  return pieces;
}

piece_span span_of(const beam_pieces& pieces, const load& l) {
  if (l.kind != load_kind::distributed) {
    const std::size_t k = piece_at(pieces, l.x);
    return {k, k};
  }
  // From a cut it starts at, the load stands on the piece right of it; up
  // to a cut it ends at, on the piece left of it.
  const auto first =
      std::upper_bound(pieces.cuts.begin(), pieces.cuts.end(), l.x) - pieces.cuts.begin();
  // With cuts {2, 5}, a load from 2 to 5 gives first = 1 and last = 1, and one from 1 to 6 gives 0
  // to 2. For a load of no length on a cut, the max keeps last from falling below first.
  const auto last =
      std::lower_bound(pieces.cuts.begin(), pieces.cuts.end(), l.to) - pieces.cuts.begin();
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(first, last))};
}

bool stands_on(const beam_pieces& pieces, const support& s, piece_span span) {
  const std::size_t k = piece_at(pieces, s.x);
  // A fixed support is the cut between pieces k and k + 1.
  const std::size_t right = s.kind == support_kind::fixed ? k + 1 : k;
  return k <= span.last && right >= span.first;
}

bool on_span(const beam_pieces& pieces, double x, piece_span span) {
  const std::size_t k = piece_at(pieces, x);
  const bool cut = k < pieces.cuts.size() && pieces.cuts[k] == x;
  return k <= span.last && (cut ? k + 1 : k) >= span.first;
}

std::optional<piece_span> settled_span(const beam& b, const beam_pieces& pieces) {
  std::optional<piece_span> span;
  for (const support& s : b.supports) {
    if (s.settlement == 0) {
      continue;
    }
    const std::size_t k = piece_at(pieces, s.x);
    const std::size_t right = s.kind == support_kind::fixed ? k + 1 : k;
    // Widens to the union of the pieces each settling support touches; when no support settles,
    // the result stays empty.
    span = span ? piece_span{std::min(span->first, k), std::max(span->last, right)}
                : piece_span{k, right};
  }
  return span;
}

std::vector<load_group> load_groups(const beam_pieces& pieces,
                                    const std::vector<const load*>& bending_loads) {
  std::vector<load_group> groups;
  for (const load* l : bending_loads) {
    const piece_span span = span_of(pieces, *l);
    // A load joins the first group with the same span, so groups keep the order their spans first
    // appear in.
    auto group = std::find_if(groups.begin(), groups.end(), [&](const load_group& g) {
      return g.span.first == span.first && g.span.last == span.last;
    });
    if (group == groups.end()) {
      groups.push_back({span, {}});
      group = groups.end() - 1;
    }
    group->loads.push_back(l);
  }
  return groups;
}

std::optional<std::size_t> lone_wall_of(const beam& b, const beam_pieces& pieces, piece_span span) {
  // Only a span of one end piece qualifies: piece 0, left of the first cut, or piece cuts.size(),
  // right of the last.
  if (pieces.cuts.empty() || span.first != span.last ||
      (span.first != 0 && span.first != pieces.cuts.size())) {
    return std::nullopt;
  }
  const double wall = span.first == 0 ? pieces.cuts.front() : pieces.cuts.back();
  std::optional<std::size_t> found;
  for (const hinge& h : b.hinges) {
    if (span.first == 0 ? h.x < wall : h.x > wall) {
      return std::nullopt;
    }
  }
  for (std::size_t j = 0; j < b.supports.size(); ++j) {
    const double x = b.supports[j].x;
    // With cuts {2, 5} and span {0, 0} the wall is 2: any hinge or support at x < 2 gives nullopt,
    // but a hinge at 2 does not. Several supports at the wall leave the index of the last.
    if (x == wall) {
      found = j;
    } else if (span.first == 0 ? x < wall : x > wall) {
      return std::nullopt;
    }
  }
  return found;
}

}  // namespace kiris::diagram
