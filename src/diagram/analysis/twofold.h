// A number held as an unevaluated sum of two doubles, hi + lo with |lo| at
// most half a unit in hi's last place: about 106 bits, built from exact
// products (Dekker's split) and exact sums (Knuth's), so that the same
// inputs give the same bits on every platform.
#pragma once

namespace kiris::diagram {

struct twofold {
  double hi = 0;
  double lo = 0;
};

// p + q exactly.
inline twofold two_sum(double p, double q) {
  const double s = p + q;
  const double v = s - p;
  return {s, (p - (s - v)) + (q - v)};
}

// p + q exactly, for |p| >= |q| or p = 0.
inline twofold fast_two_sum(double p, double q) {
  const double s = p + q;
  return {s, q - (s - p)};
}

// p · q exactly, for products far from overflow.
inline twofold two_product(double p, double q) {
  auto split = [](double v) {
    const double c = 134217729.0 * v;  // 2^27 + 1
    const double hi = c - (c - v);
    return twofold{hi, v - hi};
  };
  const double product = p * q;
  const twofold sp = split(p);
  const twofold sq = split(q);
  const double error = ((sp.hi * sq.hi - product) + sp.hi * sq.lo + sp.lo * sq.hi) + sp.lo * sq.lo;
  return {product, error};
}

inline twofold operator-(twofold a) {
  return {-a.hi, -a.lo};
}

inline twofold operator+(twofold a, twofold b) {
  const twofold high = two_sum(a.hi, b.hi);
  const twofold low = two_sum(a.lo, b.lo);
  const twofold s = fast_two_sum(high.hi, high.lo + low.hi);
  return fast_two_sum(s.hi, s.lo + low.lo);
}

inline twofold operator-(twofold a, twofold b) {
  return a + -b;
}

inline twofold operator*(twofold a, twofold b) {
  const twofold p = two_product(a.hi, b.hi);
  return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline twofold operator/(twofold a, double b) {
  const double q = a.hi / b;
  const twofold rest = a - two_product(q, b);
  return fast_two_sum(q, rest.hi / b);
}

}  // namespace kiris::diagram
