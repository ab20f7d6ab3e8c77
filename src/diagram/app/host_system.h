// What the run asks of the system that differs between POSIX and Windows:
// the standard streams as the program starts, the terminal, read permission.
#pragma once

#include <string>

namespace kiris::diagram {

// Sets the standard streams up before anything is read or written.
void prepare_standard_streams();

bool standard_input_is_terminal();

// The keys that end input typed on the terminal, as messages name them.
std::string end_of_input_keys();

// errno when this user may not read the file at `path`, else 0.
int read_permission_error(const char* path);

}  // namespace kiris::diagram
