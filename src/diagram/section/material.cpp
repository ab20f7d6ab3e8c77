// Structural steels, with f_y for parts up to 40 mm thick, and concretes
// from their characteristic strength f_ck.
#include "section/material.h"

#include <array>
#include <cmath>
#include <span>

#include "section/nearest_names.h"
#include "text/messages.h"

namespace kiris::diagram::section {

namespace {

constexpr double steel_e = 210;  // GPa, every structural steel

struct grade {
  std::string_view name;
  int strength;  // MPa
};

constexpr std::array<grade, 3> steels{{{"S235", 235}, {"S275", 275}, {"S355", 355}}};
constexpr std::array<grade, 7> concretes{
    {{"C20", 20}, {"C25", 25}, {"C30", 30}, {"C35", 35}, {"C40", 40}, {"C45", 45}, {"C50", 50}}};

// The Turkish concrete code (TS 500) gives the modulus of elasticity from the
// characteristic strength: Ec = 3250·√fck + 14000, both in MPa.
double concrete_e(double fck) {
  return (3250 * std::sqrt(fck) + 14000) / 1000;
}

}  // namespace

std::vector<std::string> material_names() {
  std::vector<std::string> names;
  for (const auto& grades : {std::span<const grade>{steels}, std::span<const grade>{concretes}}) {
    for (const grade& g : grades) {
      names.emplace_back(g.name);
    }
  }
  return names;
}

std::optional<material> material_named(std::string_view name) {
  for (const grade& g : steels) {
    if (g.name == name) {
      return material{std::string{name}, steel_e, static_cast<double>(g.strength), true};
    }
  }
  for (const grade& g : concretes) {
    if (g.name == name) {
      const double fck = g.strength;
      return material{std::string{name}, concrete_e(fck), fck, false};
    }
  }
  return std::nullopt;
}

std::string unknown_material(std::string_view name) {
  return say(message::no_such_material,
             {name, quoted_choice(nearest_names(name, material_names()))});
}

}  // namespace kiris::diagram::section
