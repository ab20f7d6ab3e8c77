"""Polynomials of one variable with exact rational coefficients, lowest power
first, and the real roots of one in an interval, found closely enough that a
value taken there is the extreme it stands for to far beyond double
precision."""

from fractions import Fraction


def trim(p):
    p = list(p)
    while p and p[-1] == 0:
        p.pop()
    return p


def add(p, q):
    n = max(len(p), len(q))
    return trim([(p[i] if i < len(p) else 0) + (q[i] if i < len(q) else 0) for i in range(n)])


def scale(p, c):
    return trim([c * a for a in p])


def multiply(p, q):
    if not p or not q:
        return []
    out = [Fraction(0)] * (len(p) + len(q) - 1)
    for i, a in enumerate(p):
        for j, b in enumerate(q):
            out[i + j] += a * b
    return trim(out)


def derivative(p):
    return trim([i * p[i] for i in range(1, len(p))])


def antiderivative(p):
    """The integral of p from 0."""
    return trim([Fraction(0)] + [a / (i + 1) for i, a in enumerate(p)])


def value(p, x):
    total = 0
    for a in reversed(p):
        total = total * x + a
    return total


def definite_integral(p, a, b):
    q = antiderivative(p)
    return value(q, b) - value(q, a)


def roots_between(p, lo, hi):
    """The real roots of p inside (lo, hi), as floats: p's coefficients are
    rounded to doubles only to place the roots; every value the check compares
    is taken exactly at them. Each root is bracketed between the roots of p'
    and halved down to the last bit."""
    coefficients = [float(a) for a in trim(p)]
    return _roots(coefficients, float(lo), float(hi))


def _roots(c, lo, hi):
    if len(c) <= 1:
        return []
    turns = _roots([i * c[i] for i in range(1, len(c))], lo, hi)
    ends = [lo] + turns + [hi]
    found = []
    for a, b in zip(ends, ends[1:]):
        fa, fb = value(c, a), value(c, b)
        if fa == 0:
            if lo < a < hi:
                found.append(a)
            continue
        if fa * fb > 0:
            continue
        while True:
            m = (a + b) / 2
            if not a < m < b:
                break
            fm = value(c, m)
            if fm == 0:
                a = b = m
                break
            if (fm > 0) == (fa > 0):
                a, fa = m, fm
            else:
                b = m
        if lo < a < hi:
            found.append(a)
    return found
