// The floor that kiris-diagram's beam files are timed against: each file
// named is read whole and parsed as TOML, and nothing else is done with it,
// so that the time left over in kiris-diagram is its own.
#include <cstdio>
#include <string>

// toml++ set up as the beam file reader sets it up.
#define TOML_EXCEPTIONS 0
#define TOML_FLOAT_CHARCONV 1
#include <toml++/toml.h>

namespace {

bool read_file(const char* path, std::string& text) {
  std::FILE* stream = std::fopen(path, "rb");
  if (stream == nullptr) {
    return false;
  }
  char block[16384];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, stream)) > 0) {
    text.append(block, got);
  }
  const bool read = std::ferror(stream) == 0;
  std::fclose(stream);
  return read;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  std::string text;
  for (int n = 1; n < argc; ++n) {
    text.clear();
    if (!read_file(argv[n], text)) {
      std::fprintf(stderr, "toml_floor: cannot read %s\n", argv[n]);
      status = 1;
      continue;
    }
    // A file that is no TOML would make the floor lower than the work it
    // stands for: say so.
    if (const toml::parse_result parsed =
            toml::parse(std::string_view{text}, std::string_view{argv[n]});
        !parsed) {
      std::fprintf(stderr, "toml_floor: %s is not TOML\n", argv[n]);
      status = 1;
    }
  }
  return status;
}
