// The cube and the fourth power of the elastic curve: the double-precision
// power of a single-precision base, rounded once more to single precision.
#pragma once

namespace kiris::beam {

// A float has 24 significant bits, so b*b is exact in double (48 of 53), and
// (b*b)*b and (b*b)*(b*b) are each rounded once: the correctly rounded
// double power. No float base overflows or underflows here: |b|^4 lies
// between 2^-596 and 2^512. Being exact, the products are what a real power
// with the exponent 3 or 4 in double precision gives, without its cost; a
// float product would round after every step instead.
inline float cube(float base) {
  const auto b = static_cast<double>(base);
  return static_cast<float>((b * b) * b);
}

inline float fourth(float base) {
  const auto b = static_cast<double>(base);
  const double square = b * b;
  return static_cast<float>(square * square);
}

}  // namespace kiris::beam
