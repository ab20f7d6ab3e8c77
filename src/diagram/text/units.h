// The units of the results, as every document and both languages write
// them; the beam file reads its own spellings of the data's units.
#pragma once

namespace kiris::diagram::units {

inline constexpr const char* force = "kN";
inline constexpr const char* moment = "kNm";
inline constexpr const char* stiffness = "kN·m²";
inline constexpr const char* length = "m";
inline constexpr const char* slope = "mrad";
inline constexpr const char* deflection = "mm";
inline constexpr const char* stress = "MPa";
inline constexpr const char* spring = "kN/m";
inline constexpr const char* rotational_spring = "kNm/rad";

}  // namespace kiris::diagram::units
