// The pieces a beam's fixed supports part it into: a fixed support holds
// the beam's deflection and its slope, so each piece bends on its own, and
// a piece that carries no bending load stays straight.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/beam.h"

namespace kiris::diagram {

// Piece k lies between the k-th fixed support and the next, the beam's ends
// outside the first and the last: one more piece than fixed supports.
struct beam_pieces {
  std::vector<double> cuts;  // the fixed supports' x, rising
};
beam_pieces pieces_of(const beam& b);

// The pieces a bending load stands on, first to last. A bending load never
// stands on a fixed support: a point load or a couple there goes straight
// into it.
struct piece_span {
  std::size_t first = 0;
  std::size_t last = 0;
};
piece_span span_of(const beam_pieces& pieces, const load& l);

// Whether a support stands on one of the span's pieces: a fixed one on the
// two it parts.
bool stands_on(const beam_pieces& pieces, const support& s, piece_span span);

// Whether x stands on one of the span's pieces (an x on a cut, on either).
bool on_span(const beam_pieces& pieces, double x, piece_span span);

// The pieces the settled supports stand on, first to last, if any settles.
std::optional<piece_span> settled_span(const beam& b, const beam_pieces& pieces);

// The bending loads grouped by the pieces they stand on, in the order of
// each group's first load.
struct load_group {
  piece_span span;
  std::vector<const load*> loads;
};
std::vector<load_group> load_groups(const beam_pieces& pieces,
                                    const std::vector<const load*>& bending_loads);

// The fixed support that alone holds a span standing on one end piece with
// no other support and no hinge on it, the beam's stretch past its first or last wall:
// what such loads do to the wall is statics alone.
std::optional<std::size_t> lone_wall_of(const beam& b, const beam_pieces& pieces, piece_span span);

}  // namespace kiris::diagram
