// Each shape's keys, then the rules that make its dimensions a shape.
#include "section/section_request.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "section/nearest_names.h"
#include "section/rolled_profiles.h"
#include "section/section_shapes.h"
#include "text/messages.h"

namespace kiris::diagram::section {

namespace {

// A shape's name and its dimension keys. The order of `required` is the order in which the keys
// are listed in messages.
struct shape_keys {
  std::string_view shape;
  std::vector<std::string_view> required;
  std::vector<std::string_view> optional;
};

// section_of matches these names exactly, letter case included, unlike profile names.
const std::array<shape_keys, 6> shapes{{
    {"rectangle", {"b", "h"}, {}},
    {"circle", {"d"}, {}},
    {"tube", {"d", "t"}, {}},
    {"box", {"h", "b", "t"}, {}},
    {"I", {"h", "b", "tw", "tf"}, {"r"}},
    {"T", {"h", "b", "tw", "tf"}, {}},
}};

// The required keys are joined by ", ", then each optional key follows through
// message::optional_key. Example for I: "h, b, tw, tf, " followed by that message with r.
std::string key_list(const shape_keys& s) {
  std::string text;
  for (const std::string_view key : s.required) {
    text += (text.empty() ? "" : ", ") + std::string{key};
  }
  for (const std::string_view key : s.optional) {
    text += ", " + say(message::optional_key, {key});
  }
  return text;
}

// The six shape names come first, then every profile in table order. On equal distance, a shape is
// therefore suggested before a profile.
std::vector<std::string> names_of_shapes_and_profiles() {
  std::vector<std::string> names;
  names.reserve(shapes.size() + rolled_profiles().size());
  for (const shape_keys& s : shapes) {
    names.emplace_back(s.shape);
  }
  for (const rolled_profile& p : rolled_profiles()) {
    names.push_back(profile_name(p));
  }
  return names;
}

// The dimensions' keys and values against what the shape takes; the values
// by key once they pass.
std::map<std::string, double, std::less<>> checked_keys(const section_request& request,
                                                        const shape_keys& s,
                                                        std::vector<std::string>& errors) {
  const auto takes = [&](std::string_view key) {
    return std::find(s.required.begin(), s.required.end(), key) != s.required.end() ||
           std::find(s.optional.begin(), s.optional.end(), key) != s.optional.end();
  };
  std::map<std::string, double, std::less<>> values;
  // Each given key yields at most one error: either the shape does not take it, or its value is
  // NaN, infinite, zero or negative. Only keys that pass are stored.
  for (const auto& [key, value] : request.dimensions) {
    if (!takes(key)) {
      errors.push_back(say(message::section_takes_no, {s.shape, key, key_list(s)}));
    } else if (!std::isfinite(value) || value <= 0) {
      errors.push_back(say(message::dimension_not_positive, {key, s.shape}));
    } else {
      values.emplace(key, value);
    }
  }
  // Presence is checked in the request, not in the passing values. A required key given with a bad
  // value thus reports only that its value is not positive, not also that it is missing.
  for (const std::string_view key : s.required) {
    if (request.dimensions.find(std::string{key}) == request.dimensions.end()) {
      errors.push_back(say(message::missing_dimension, {key, s.shape, key_list(s)}));
    }
  }
  return values;
}

// The rules between a shape's dimensions, once each is a positive length.
void check_proportions(std::string_view shape, const std::map<std::string, double, std::less<>>& v,
                       std::vector<std::string>& errors) {
  // check_proportions runs only when checked_keys left no error, so every required key is in v.
  // "r" is looked up only after v.count shows it is there.
  const auto at = [&](std::string_view key) { return v.find(key)->second; };
  // The wall must stay under half the diameter so that a hole remains. Example: d = 0.1 and t =
  // 0.05 is refused.
  if (shape == "tube" && at("t") >= at("d") / 2) {
    errors.push_back(say(message::tube_wall_too_thick));
  }
  if (shape == "box" && (2 * at("t") >= at("b") || 2 * at("t") >= at("h"))) {
    errors.push_back(say(message::box_walls_leave_no_hole));
  }
  if (shape == "I" || shape == "T") {
    if (at("tw") > at("b")) {
      errors.push_back(say(message::web_wider_than_flange, {shape}));
    }
    const double flanges = shape == "I" ? 2 * at("tf") : at("tf");
    if (flanges >= at("h")) {
      errors.push_back(
          say(shape == "I" ? message::i_flanges_leave_no_web : message::t_flange_leaves_no_web));
    }
  }
  // The radius is checked only after every other rule has passed. Each fillet must fit beside the
  // web within its flange half, and two fillets must fit within the clear web height. Example: b =
  // 0.1 and tw = 0.01 allow r up to 0.045.
  if (shape == "I" && v.count("r") != 0 && errors.empty()) {
    const double r = at("r");
    if (r > (at("b") - at("tw")) / 2 || 2 * r > at("h") - 2 * at("tf")) {
      errors.push_back(say(message::root_radius_too_large));
    }
  }
}

// built gets only names from `shapes`, so reaching the end means the shape is "T".
section_properties built(std::string_view shape,
                         const std::map<std::string, double, std::less<>>& v) {
  const auto at = [&](std::string_view key) { return v.find(key)->second; };
  if (shape == "rectangle") {
    return rectangle_section(at("b"), at("h"));
  }
  if (shape == "circle") {
    return circle_section(at("d"));
  }
  if (shape == "tube") {
    return tube_section(at("d"), at("t"));
  }
  if (shape == "box") {
    return box_section(at("h"), at("b"), at("t"));
  }
  if (shape == "I") {
    // With no r given, 0 is passed as the root radius.
    return i_section(at("h"), at("b"), at("tw"), at("tf"), v.count("r") != 0 ? at("r") : 0);
  }
  return t_section(at("h"), at("b"), at("tw"), at("tf"));
}

}  // namespace

// A profile name is tried first, with spaces and letter case ignored, then an exact shape name.
// Failing both, the answer is one error suggesting up to three nearest names. Errors are collected
// rather than thrown, and answer.section is set only when none were found.
section_answer section_of(const section_request& request) {
  section_answer answer;
  if (const std::optional<rolled_profile> profile = profile_named(request.shape)) {
    // A profile's dimensions come from its table row, so every dimension given with it is an error
    // of its own.
    for (const auto& entry : request.dimensions) {
      answer.errors.push_back(
          say(message::profile_takes_no, {profile_name(*profile), entry.first}));
    }
    if (answer.errors.empty()) {
      answer.section = profile_section(*profile);
    }
    return answer;
  }
  for (const shape_keys& s : shapes) {
    if (s.shape == request.shape) {
      const auto values = checked_keys(request, s, answer.errors);
      // The proportion rules assume every required key holds a positive value, so they run only
      // after the key checks passed.
      if (answer.errors.empty()) {
        check_proportions(s.shape, values, answer.errors);
      }
      if (answer.errors.empty()) {
        answer.section = built(s.shape, values);
      }
      return answer;
    }
  }
  // Suggestions use nearest_names' default count of three over all shape and profile names.
  const std::vector<std::string> names = names_of_shapes_and_profiles();
  answer.errors.push_back(say(message::no_such_shape,
                              {request.shape, quoted_choice(nearest_names(request.shape, names))}));
  return answer;
}

}  // namespace kiris::diagram::section
