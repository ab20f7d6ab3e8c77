#pragma once

#include <cstdio>
#include <limits>
#include <string>

namespace kiris::diagram {

// Appends what is left of the stream to text, but no more than `most`
// bytes, so that a device that never ends cannot fill the memory. False
// when the stream reports a read error (errno then says why); what was read
// before it is kept.
bool read_whole(std::FILE* stream, std::string& text,
                std::size_t most = std::numeric_limits<std::size_t>::max());

}  // namespace kiris::diagram
