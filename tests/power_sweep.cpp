// kiris's cubes and fourth powers against the runtime's std::pow, rounded to
// float: every finite float base, or every N-th with --stride N.
//
// The products are the correctly rounded double powers; a std::pow that is
// off in its last double bit only matters when the rounding to float moves
// too. Both counts are shown, and which way the float of std::pow lies from
// kiris's. The status is 0 when no float differs, 1 when one does, 64 for
// bad arguments. Standard library only, so that it builds for Windows too.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "beam/curve_powers.h"

namespace {

struct tally {
  std::uint64_t bases = 0;
  std::uint64_t double_differs = 0;  // std::pow and the product, as doubles
  std::uint64_t float_above = 0;     // the float of std::pow above kiris's
  std::uint64_t float_below = 0;
  std::uint32_t differing_base = 0;  // the bits of one, once a float differs

  std::uint64_t float_differs() const { return float_above + float_below; }

  void add(const tally& other) {
    if (other.float_differs() != 0) {
      differing_base = other.differing_base;
    }
    bases += other.bases;
    double_differs += other.double_differs;
    float_above += other.float_above;
    float_below += other.float_below;
  }
};

// One power of one base: the double product as curve_powers.h forms it, for
// the count of last-bit differences only, and kiris's own float result.
struct power_of_base {
  double exponent;
  double product;
  float kiris;
};

void compare(tally& t, std::uint32_t bits, const power_of_base& p) {
  const double b = static_cast<double>(std::bit_cast<float>(bits));
  const double power = std::pow(b, p.exponent);
  if (power != p.product) {
    ++t.double_differs;
  }
  const float rounded = static_cast<float>(power);
  if (std::bit_cast<std::uint32_t>(rounded) != std::bit_cast<std::uint32_t>(p.kiris)) {
    t.differing_base = bits;
    ++(rounded > p.kiris ? t.float_above : t.float_below);
  }
}

bool is_finite_pattern(std::uint32_t bits) {
  return ((bits >> 23) & 0xFF) != 0xFF;
}

void print(const char* name, const tally& t) {
  std::printf(
      "%-7s %llu bases: %llu differ as floats (std::pow above %llu, below %llu), %llu as "
      "doubles\n",
      name, static_cast<unsigned long long>(t.bases),
      static_cast<unsigned long long>(t.float_differs()),
      static_cast<unsigned long long>(t.float_above),
      static_cast<unsigned long long>(t.float_below),
      static_cast<unsigned long long>(t.double_differs));
  if (t.float_differs() != 0) {
    const float base = std::bit_cast<float>(t.differing_base);
    std::printf("        one of them: the base %a (bits %08lx)\n", static_cast<double>(base),
                static_cast<unsigned long>(t.differing_base));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t stride = 1;
  if (argc == 3 && std::strcmp(argv[1], "--stride") == 0) {
    stride = std::strtoull(argv[2], nullptr, 10);
  }
  if ((argc != 1 && argc != 3) || stride == 0) {
    std::fprintf(stderr, "usage: %s [--stride N]\n", argv[0]);
    return 64;
  }

  const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
  std::vector<tally> cubes(workers);
  std::vector<tally> fourths(workers);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      tally& c = cubes[w];
      tally& f = fourths[w];
      for (std::uint64_t bits = w * stride; bits <= 0xFFFFFFFFU; bits += workers * stride) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        if (!is_finite_pattern(pattern)) {
          continue;
        }
        const float base = std::bit_cast<float>(pattern);
        const double b = static_cast<double>(base);
        ++c.bases;
        ++f.bases;
        compare(c, pattern,
                {.exponent = 3.0, .product = (b * b) * b, .kiris = kiris::beam::cube(base)});
        compare(
            f, pattern,
            {.exponent = 4.0, .product = (b * b) * (b * b), .kiris = kiris::beam::fourth(base)});
      }
    });
  }
  for (std::thread& t : threads) {
    t.join();
  }
  tally cube_total;
  tally fourth_total;
  for (unsigned w = 0; w < workers; ++w) {
    cube_total.add(cubes[w]);
    fourth_total.add(fourths[w]);
  }
  print("cube", cube_total);
  print("fourth", fourth_total);
  // Every finite pattern once in the whole sweep: 2^32 less the 2^24 of
  // the infinities and NaNs.
  constexpr std::uint64_t finite_floats = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 24);
  if (stride == 1 && cube_total.bases != finite_floats) {
    std::printf("swept %llu bases, not the %llu finite floats\n",
                static_cast<unsigned long long>(cube_total.bases),
                static_cast<unsigned long long>(finite_floats));
    return 1;
  }
  return cube_total.float_differs() + fourth_total.float_differs() == 0 ? 0 : 1;
}
