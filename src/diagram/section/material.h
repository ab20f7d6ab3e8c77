// The materials a section can be named in, with the modulus the beam bends
// with and the strength its stresses are set against.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiris::diagram::section {

struct material {
  std::string name;
  double e = 0;         // GPa
  double strength = 0;  // MPa: f_y of a steel, f_ck of a concrete
  bool steel = true;
};

// S235, S275, S355, C20, C25, … C50; none for another name.
std::optional<material> material_named(std::string_view name);

// Every name material_named takes.
std::vector<std::string> material_names();

// The message for a name that is no material, naming the nearest.
std::string unknown_material(std::string_view name);

}  // namespace kiris::diagram::section
