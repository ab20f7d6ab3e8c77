// The writer of the format asked for, over the document's stream.
#pragma once

#include <cstdio>
#include <memory>

#include "app/options.h"
#include "writers/shared/case_writer.h"

namespace kiris::diagram {

// `spool` holds the drawings while the svg document's head waits for them;
// the other formats need none.
std::unique_ptr<case_writer> choose_writer(const diagram_options& options, text_output& out,
                                           std::FILE* spool);

}  // namespace kiris::diagram
