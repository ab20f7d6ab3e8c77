"""A beam solved exactly by the stiffness method in rational arithmetic.

Nodes stand at the ends, every support, load point, load end, hinge and
segment end, so each element between two nodes has one E·I and a load that
is at most linear along it. The element is a cubic Hermite beam element:
with the consistent nodal loads of its distributed load, the nodal
displacements of an Euler–Bernoulli beam come out exact, and inside it the
deflection is the Hermite interpolation of its nodes plus the clamped-clamped
solution of its own load, so y, θ, M and V are exact everywhere.

Inside, v is upward, θ = dv/dx counter-clockwise, nodal couples
counter-clockwise; the results are turned to the program's signs: y in mm
downward, θ in mrad, M sagging positive, V = dM/dx, a reaction's force upward
and its couple clockwise."""

from dataclasses import dataclass
from fractions import Fraction

import polynomial as poly


class Mechanism(Exception):
    """The supports leave the beam free to move: its stiffness is singular."""


def _hermite(length):
    """The four shape functions of an element of this length, in s from its
    left node: v and θ at the left, v and θ at the right."""
    l = Fraction(length)
    return [
        [Fraction(1), Fraction(0), -3 / l**2, 2 / l**3],
        [Fraction(0), Fraction(1), -2 / l, 1 / l**2],
        [Fraction(0), Fraction(0), 3 / l**2, -2 / l**3],
        [Fraction(0), Fraction(0), -1 / l, 1 / l**2],
    ]


def _stiffness(ei, l):
    c = ei / l**3
    return [
        [12 * c, 6 * l * c, -12 * c, 6 * l * c],
        [6 * l * c, 4 * l * l * c, -6 * l * c, 2 * l * l * c],
        [-12 * c, -6 * l * c, 12 * c, -6 * l * c],
        [6 * l * c, 2 * l * l * c, -6 * l * c, 4 * l * l * c],
    ]


@dataclass
class Element:
    start: Fraction
    end: Fraction
    ei: Fraction
    v: list  # v(s), m, s = x − start
    slope: list  # θ(s), rad
    moment: list  # M(s), kNm
    shear: list  # V(s), kN
    load: list  # the upward load q(s), kN/m


@dataclass
class Reaction:
    x: Fraction
    kind: str
    force: Fraction  # kN, upward
    moment: Fraction | None  # kNm, clockwise: a fixed support's or a rotational spring's


class Solution:
    def __init__(self, beam, elements, reactions):
        self.beam = beam
        self.elements = elements
        self.reactions = reactions

    def _element(self, x, side):
        """The element holding x; at a node, the one left of it for side −1."""
        if side < 0:
            for e in self.elements:
                if e.start < x <= e.end:
                    return e
            return self.elements[0]
        for e in self.elements:
            if e.start <= x < e.end:
                return e
        return self.elements[-1]

    def _at(self, which, x, side):
        e = self._element(x, side)
        return poly.value(getattr(e, which), x - e.start)

    def y_mm(self, x, side=1):
        return -1000 * self._at("v", x, side)

    def slope_mrad(self, x, side=1):
        return 1000 * self._at("slope", x, side)

    def moment(self, x, side=1):
        return self._at("moment", x, side)

    def shear(self, x, side=1):
        return self._at("shear", x, side)

    def both_sides(self, which, x):
        """The value of y_mm, slope_mrad, moment or shear just left and just
        right of x, one of them at an end."""
        f = getattr(self, which)
        return [f(x, -1), f(x, 1)]

    def candidates(self, which):
        """Every value of y_mm, slope_mrad, moment or shear at an element's
        ends (from inside it) and where its derivative vanishes in it: the
        extremes of the quantity are among them."""
        factor = {"y_mm": (-1000, "v", "slope"), "slope_mrad": (1000, "slope", "moment"),
                  "moment": (1, "moment", "shear"), "shear": (1, "shear", "load")}[which]
        unit, own, rate = factor
        values = []
        for e in self.elements:
            p = getattr(e, own)
            places = [Fraction(0), e.end - e.start]
            places += [Fraction(s) for s in poly.roots_between(getattr(e, rate), 0, e.end - e.start)]
            values += [unit * poly.value(p, s) for s in places]
        return values


def _nodes(beam):
    xs = {Fraction(0), beam.length}
    xs.update(s.x for s in beam.supports)
    xs.update(beam.hinges)
    for l in beam.loads:
        xs.update((l.x, l.to))
    for g in beam.segments:
        xs.update((g.start, g.end))
    if beam.x_b is not None and 0 <= beam.x_b <= beam.length:
        xs.add(beam.x_b)
    return sorted(xs)


def _solve_symmetric(matrix, rhs, unknowns):
    """Gaussian elimination without pivoting on a sparse symmetric
    semi-definite system, in the order given: a zero pivot there means a zero
    row, so the system is singular."""
    rows = {i: dict(matrix.get(i, {})) for i in unknowns}
    b = {i: rhs.get(i, Fraction(0)) for i in unknowns}
    for n, i in enumerate(unknowns):
        pivot = rows[i].get(i, 0)
        if pivot == 0:
            raise Mechanism()
        for j in unknowns[n + 1:]:
            factor = rows[j].get(i, 0)
            if factor == 0:
                continue
            factor /= pivot
            for col, a in rows[i].items():
                rows[j][col] = rows[j].get(col, 0) - factor * a
            b[j] -= factor * b[i]
    u = {}
    for i in reversed(unknowns):
        total = b[i] - sum(a * u[col] for col, a in rows[i].items() if col in u)
        u[i] = total / rows[i][i]
    return u


def solve(beam):
    nodes = _nodes(beam)
    hinges = set(beam.hinges)
    # One v and one θ a node; a hinge's node has a θ for each side.
    index = {}
    size = 0
    for x in nodes:
        for key in ("v", "θ-", "θ+"):
            if key == "θ+" and x not in hinges:
                index[(x, key)] = index[(x, "θ-")]
            else:
                index[(x, key)] = size
                size += 1
    matrix = {}
    force = {}

    def add_stiffness(i, j, a):
        matrix.setdefault(i, {})
        matrix[i][j] = matrix[i].get(j, 0) + a

    def add_force(i, f):
        force[i] = force.get(i, 0) + f

    element_parts = []
    for a, b in zip(nodes, nodes[1:]):
        l = b - a
        middle = (a + b) / 2
        ei = next((g.ei for g in beam.segments if g.start < middle < g.end), beam.ei)
        q = []
        for load in beam.loads:
            if load.kind == "distributed" and load.x <= a and b <= load.to:
                rate = (load.value_to - load.value) / (load.to - load.x)
                start = load.value + rate * (a - load.x)
                q = poly.add(q, [-start, -rate])
        shapes = _hermite(l)
        dofs = [index[(a, "v")], index[(a, "θ+")], index[(b, "v")], index[(b, "θ-")]]
        k = _stiffness(ei, l)
        for r in range(4):
            for c in range(4):
                add_stiffness(dofs[r], dofs[c], k[r][c])
            add_force(dofs[r], poly.definite_integral(poly.multiply(shapes[r], q), 0, l))
        element_parts.append((a, b, ei, q, shapes, dofs))

    for load in beam.loads:
        if load.kind == "point":
            add_force(index[(load.x, "v")], -load.value)
        elif load.kind == "moment":
            add_force(index[(load.x, "θ+")], -load.value)
    known = {}
    for s in beam.supports:
        v, theta = index[(s.x, "v")], index[(s.x, "θ+")]
        if s.kind == "spring":
            add_stiffness(v, v, s.k)
        else:
            known[v] = -s.settlement
        if s.kind == "fixed":
            known[theta] = Fraction(0)
        elif s.k_rotation is not None:
            add_stiffness(theta, theta, s.k_rotation)

    free = [i for i in range(size) if i not in known]
    rhs = {}
    for i in free:
        rhs[i] = force.get(i, 0) - sum(a * known[j] for j, a in matrix.get(i, {}).items()
                                      if j in known)
    u = dict(known)
    u.update(_solve_symmetric(matrix, rhs, free))

    def residual(i):
        return sum(a * u[j] for j, a in matrix[i].items()) - force.get(i, 0)

    elements = []
    for a, b, ei, q, shapes, dofs in element_parts:
        l = b - a
        # The clamped-clamped solution of the element's own load: four times
        # integrated, less the Hermite cubic of its end values and slopes.
        quartic = poly.scale(q, 1 / ei)
        for _ in range(4):
            quartic = poly.antiderivative(quartic)
        rise = poly.value(quartic, l)
        turn = poly.value(poly.derivative(quartic), l)
        v = poly.add(quartic, poly.add(poly.scale(shapes[2], -rise), poly.scale(shapes[3], -turn)))
        for shape, dof in zip(shapes, dofs):
            v = poly.add(v, poly.scale(shape, u[dof]))
        slope = poly.derivative(v)
        moment = poly.scale(poly.derivative(slope), ei)
        shear = poly.derivative(moment)
        elements.append(Element(a, b, ei, v, slope, moment, shear, q))

    reactions = []
    for s in beam.supports:
        v, theta = index[(s.x, "v")], index[(s.x, "θ+")]
        if s.kind == "spring":
            up = -s.k * u[v]
        else:
            up = residual(v)
        couple = None
        if s.kind == "fixed":
            couple = -residual(theta)
        elif s.k_rotation is not None:
            couple = s.k_rotation * u[theta]
        reactions.append(Reaction(s.x, s.kind, up, couple))
    return Solution(beam, elements, reactions)
