// Whether a beam's hinges let a part of it move with no support resisting:
// the parts between hinges as rigid bodies, held where they meet and where
// they stand on supports.
#pragma once

#include <optional>
#include <string>

#include "model/beam.h"

namespace kiris::diagram {

// The first part that moves, in words (which part, about what it turns, and
// that a support in it would hold it), or none when the supports hold every
// part. A spring holds a part as a pin does, a rotational spring its slope
// as a fixed support does: they resist, however softly.
std::optional<std::string> mechanism_of(const beam& b);

}  // namespace kiris::diagram
