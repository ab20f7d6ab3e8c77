// toml++ as the beam file reader uses it: without exceptions, and with its
// floats read by std::from_chars rather than through a string stream, which
// took as long as the rest of the parse. A standard library without a
// floating-point from_chars (the browser page's) keeps the string stream,
// which reads the same values.
#pragma once

#include <charconv>
#include <string_view>

#define TOML_EXCEPTIONS 0
#if defined(__cpp_lib_to_chars)
#define TOML_FLOAT_CHARCONV 1
#else
#define TOML_FLOAT_CHARCONV 0
#endif
#include <toml++/toml.h>

namespace kiris::diagram {

// The table of `text`, or where it is no TOML and why. A float below a
// double's range reads as zero (signed) and one above it is refused as one
// that "could not be interpreted as a value", as they always were.
toml::parse_result parse_toml(std::string_view text, std::string_view name);

}  // namespace kiris::diagram
