// What both fuzz targets hold the program to, and how they say that it failed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fake_system.h"
#include "typed_input.h"

namespace kiris::fuzzing {

// The statement number of the read request with this index, in the order
// the dialogue makes them: eleven questions, then the pause.
int statement_of_request(std::size_t index);

// Prints what went wrong and the input, then aborts, which libFuzzer
// records as a finding along with the input.
[[noreturn]] void report_finding(const typed_input& input, std::string_view what);

// A read that fails ends the process with status 2 and exactly the two
// lines of the error report, the locus line naming the read. Returns the
// message of the second line.
std::string checked_failure_message(const typed_input& input, int status,
                                    const testing::fake_system& system, int statement);

}  // namespace kiris::fuzzing
