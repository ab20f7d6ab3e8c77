// The hot-rolled I and H profiles by name, as data: their dimensions and the
// A, Iy and Wy their tables print, in the tables' units.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "section/section_properties.h"

namespace kiris::diagram::section {

enum class profile_series {
  ipe,  // parallel flanges, narrow
  hea,  // parallel flanges, wide, light
  heb,  // parallel flanges, wide
  npi,  // flanges tapering at 14 %
};

struct rolled_profile {
  profile_series series = profile_series::ipe;
  int size = 0;                              // the number in the name: IPE 300
  double h = 0, b = 0, tw = 0, tf = 0;       // mm
  double r = 0;                              // root radius, mm
  double r2 = 0;                             // a tapering flange's tip radius, mm
  double a_cm2 = 0, iy_cm4 = 0, wy_cm3 = 0;  // as tabulated
};

// The slope of a tapering flange's inner face.
inline constexpr double flange_taper = 0.14;

std::span<const rolled_profile> rolled_profiles();

// "IPE 300": the series' letters, a space, the size.
std::string profile_name(const rolled_profile& p);

// The profile a name stands for, spaces and letter case aside ("ipe300").
std::optional<rolled_profile> profile_named(std::string_view name);

// The section its dimensions make.
section_properties profile_section(const rolled_profile& p);

}  // namespace kiris::diagram::section
