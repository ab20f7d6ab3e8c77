#pragma once

#include <cstdio>
#include <string>

namespace kiris::diagram {

// Appends what is left of the stream to text. False when the stream reports
// a read error (errno then says why); what was read before it is kept.
bool read_whole(std::FILE* stream, std::string& text);

}  // namespace kiris::diagram
