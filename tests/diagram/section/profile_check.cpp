// The tables print A in cm², Iy in cm⁴ and Wy in cm³; the section is in m.
#include "section/profile_check.h"

#include <cmath>

namespace kiris::diagram::section {

std::vector<std::string> profile_disagreements(const rolled_profile& p, double tolerance) {
  const section_properties s = profile_section(p);
  struct figure {
    const char* name;
    double tabulated;
    double worked;
  };
  const figure figures[] = {
      {"A", p.a_cm2, s.area * 1e4},
      {"Iy", p.iy_cm4, s.i * 1e8},
      {"Wy", p.wy_cm3, std::min(s.w_top, s.w_bottom) * 1e6},
  };
  std::vector<std::string> faults;
  for (const figure& f : figures) {
    if (std::fabs(f.worked / f.tabulated - 1) > tolerance) {
      faults.push_back(profile_name(p) + ": " + f.name + " tabulated " +
                       std::to_string(f.tabulated) + ", its dimensions give " +
                       std::to_string(f.worked));
    }
  }
  return faults;
}

}  // namespace kiris::diagram::section
