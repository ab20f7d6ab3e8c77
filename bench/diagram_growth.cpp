// kiris-diagram's json on one generated beam of any size, for the growth
// bench: the program's own checking, solving and writing (write_cases and the
// json writer), fed by a plain reading of the generator's files that knows
// no size limit. kiris-diagram refuses a beam file larger than a hand-written
// one needs, and the growth to 100,000 loads lies far beyond that.
//
//   diagram_growth FILE.toml > FILE.json
//
// The file holds what bench/diagram_beams.py growth writes: bare numbers in
// the units of a beam file, supports of a kind and loads of a kind. Within
// the size limit the json is kiris-diagram's own, byte for byte, and the
// growth bench checks that it is.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/write_cases.h"
#include "input/case_source.h"
#include "writers/json/json_writer.h"

// toml++ set up as the beam file reader sets it up.
#define TOML_EXCEPTIONS 0
#define TOML_FLOAT_CHARCONV 1
#include <toml++/toml.h>

namespace {

using namespace kiris::diagram;

double number(const toml::node_view<const toml::node>& value_node, std::string_view key,
              std::string& fault) {
  if (const std::optional<double> value = value_node.value<double>()) {
    return *value;
  }
  if (fault.empty()) {
    fault = "no number " + std::string{key};
  }
  return 0;
}

std::optional<support_kind> kind_of_support(std::string_view kind) {
  for (const support_kind k : {support_kind::pin, support_kind::roller, support_kind::fixed}) {
    if (support_kind_name(k) == kind) {
      return k;
    }
  }
  return std::nullopt;
}

// The generated beam, or the first key it lacks.
std::string beam_of(const toml::table& top, beam& b) {
  std::string fault;
  b.length = number(top["length"], "length", fault);
  b.e = number(top["E"], "E", fault);
  b.i = number(top["I"], "I", fault);
  if (const toml::array* supports = top["support"].as_array()) {
    for (const toml::node& node : *supports) {
      const toml::node_view<const toml::node> s{node};
      const auto kind = kind_of_support(s["kind"].value_or(std::string_view{}));
      if (!kind) {
        return "a support of no known kind";
      }
      b.supports.push_back({number(s["x"], "x", fault), *kind});
    }
  }
  if (const toml::array* loads = top["load"].as_array()) {
    for (const toml::node& node : *loads) {
      const toml::node_view<const toml::node> l{node};
      const std::string_view kind = l["kind"].value_or(std::string_view{});
      load one;
      if (kind == "point" || kind == "moment") {
        one.kind = kind == "point" ? load_kind::point : load_kind::moment;
        one.x = one.to = number(l["x"], "x", fault);
        const std::string_view key = kind == "point" ? "P" : "M";
        one.value = one.value_to = number(l[key], key, fault);
      } else if (kind == "distributed") {
        one.kind = load_kind::distributed;
        one.x = number(l["from"], "from", fault);
        one.to = number(l["to"], "to", fault);
        const std::optional<double> start = l["w"][0].value<double>();
        const std::optional<double> end = l["w"][1].value<double>();
        if (!start || !end) {
          return "a distributed load without w = [start, end]";
        }
        one.value = *start;
        one.value_to = *end;
      } else {
        return "a load of no known kind";
      }
      b.loads.push_back(one);
    }
  }
  return fault;
}

// The one beam of the file, then the end.
class generated_beam final : public case_source {
 public:
  generated_beam(beam b, std::string name) : beam_(std::move(b)), name_(std::move(name)) {}
  next_case read_case(beam& into) override {
    if (given_) {
      return {case_outcome::ended, {}, false};
    }
    given_ = true;
    into = beam_;
    return {case_outcome::read, {}, false};
  }
  const std::string& name() const override { return name_; }
  std::optional<std::string> read_failure() const override { return std::nullopt; }

 private:
  beam beam_;
  std::string name_;
  bool given_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: diagram_growth FILE.toml\n");
    return 2;
  }
  toml::parse_result parsed = toml::parse_file(argv[1]);
  if (!parsed) {
    std::fprintf(stderr, "diagram_growth: %s is not TOML\n", argv[1]);
    return 2;
  }
  beam b;
  if (const std::string fault = beam_of(parsed.table(), b); !fault.empty()) {
    std::fprintf(stderr, "diagram_growth: %s: %s\n", argv[1], fault.c_str());
    return 2;
  }
  // Dropped before the solving, as the beam file reader drops it.
  parsed = toml::parse_result{};
  generated_beam source(std::move(b), argv[1]);
  text_output out(stdout);
  json_writer writer(out);
  const run_outcome drawn = write_cases(source, writer, 0, stderr);
  if (!writer.finish() || out.failed()) {
    std::fprintf(stderr, "diagram_growth: cannot write the json\n");
    return 1;
  }
  return drawn.status;
}
