// Profiles found by name, and the section their dimensions make.
#include "section/rolled_profiles.h"

#include "section/section_shapes.h"

namespace kiris::diagram::section {

namespace {

// Values outside the four enumerators fall past the switch to an empty string.
std::string_view series_letters(profile_series s) {
  switch (s) {
    case profile_series::ipe:
      return "IPE";
    case profile_series::hea:
      return "HEA";
    case profile_series::heb:
      return "HEB";
    case profile_series::npi:
      return "NPI";
  }
  return "";
}

// Upper case without spaces: "ipe 300" and "IPE300" name one profile.
std::string compact(std::string_view name) {
  std::string text;
  for (const char c : name) {
    if (c != ' ') {
      // Only the space character is dropped, so tabs stay and block a match. Only a to z are
      // raised to upper case.
      text += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  return text;
}

}  // namespace

// Example: {npi, 425} gives "NPI 425".
std::string profile_name(const rolled_profile& p) {
  return std::string{series_letters(p.series)} + " " + std::to_string(p.size);
}

// A linear scan comparing compacted names. "hea 300" compacts to "HEA300" and so matches the HEA
// 300 row and not HEB 300. The matching row is returned by value.
std::optional<rolled_profile> profile_named(std::string_view name) {
  const std::string wanted = compact(name);
  for (const rolled_profile& p : rolled_profiles()) {
    if (compact(profile_name(p)) == wanted) {
      return p;
    }
  }
  return std::nullopt;
}

// The table's millimetres become metres. NPI rows go to the tapered builder with their tip radius
// and the fixed taper, and all other series go to i_section with the root radius.
section_properties profile_section(const rolled_profile& p) {
  constexpr double mm = 1e-3;
  if (p.series == profile_series::npi) {
    return tapered_i_section(
        {p.h * mm, p.b * mm, p.tw * mm, p.tf * mm, p.r * mm, p.r2 * mm, flange_taper});
  }
  return i_section(p.h * mm, p.b * mm, p.tw * mm, p.tf * mm, p.r * mm);
}

}  // namespace kiris::diagram::section
