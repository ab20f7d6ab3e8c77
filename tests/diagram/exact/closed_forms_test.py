"""The exact solve against textbook closed forms: each row is a beam, a
quantity of its solution and the formula's value of it, equal to the last
digit (a maximum found between nodes to 10⁻²⁰ of itself)."""

import sys
import tempfile
import unittest
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import beam_file  # noqa: E402
import exact_beam  # noqa: E402

HEAD = "length = 6\nE = 200\nI = 8e-5\n"


def support(x, kind, extra=""):
    return f'\n[[support]]\nx = {x}\nkind = "{kind}"\n{extra}'


def uniform(w, start=0, end=6):
    return f'\n[[load]]\nkind = "distributed"\nfrom = {start}\nto = {end}\nw = {w}\n'


def point(p, x):
    return f'\n[[load]]\nkind = "point"\nx = {x}\nP = {p}\n'


def reaction(n):
    return lambda s: s.reactions[n].force


def couple(n):
    return lambda s: s.reactions[n].moment


def largest_y(s):
    return max(abs(v) for v in s.candidates("y_mm"))


L = Fraction(6)
MM = 1000  # mm in a metre
MRAD = 1000

# Each row: why, the beam, the quantity, the closed form in the beam's E·I
# (and its other numbers as read), and how close it must be.
ROWS = [
    ("propped cantilever: the prop carries 3wL/8",
     HEAD + support(0, "fixed") + support(6, "roller") + uniform(10),
     reaction(1), lambda ei, b: Fraction(3 * 10 * 6, 8), 0),
    ("propped cantilever: the wall's couple wL²/8, counter-clockwise",
     HEAD + support(0, "fixed") + support(6, "roller") + uniform(10),
     couple(0), lambda ei, b: Fraction(-10 * 36, 8), 0),
    ("spring prop: 3wL/8 over 1 + 3EI/(kL³)",
     HEAD + support(0, "fixed") + support(6, "spring", "k = 5000\n") + uniform(12),
     reaction(1), lambda ei, b: Fraction(3 * 12 * 6, 8) / (1 + 3 * ei / (5000 * L**3)), 0),
    ("settled prop: a roller 10 mm lower pulls the beam down by 3EIΔ/L³",
     HEAD + support(0, "fixed") + support(6, "roller", 'settlement = "10 mm"\n') + point(0, 3),
     reaction(1), lambda ei, b: -3 * ei * b.supports[1].settlement / L**3, 0),
    ("stepped cantilever: P·[(L³ − (L − a)³)/(3EI₁) + (L − a)³/(3EI₂)] at the tip",
     HEAD + support(0, "fixed") + point(20, 6) + "\n[[segment]]\nfrom = 0\nto = 4\nI = 1.6e-4\n",
     lambda s: s.y_mm(L, -1),
     lambda ei, b: MM * 20 * ((L**3 - 2**3) / (3 * 200 * 10**6 * Fraction(1.6e-4)) + 2**3 / (3 * ei)),
     0),
    ("rotational spring: θ_w/(1/k + L/(3EI)) at a pin, clockwise k·θ",
     HEAD + support(0, "pin", "k_rotation = 20000\n") + support(6, "roller") + uniform(10),
     couple(0),
     lambda ei, b: -(10 * L**3 / (24 * ei)) / (Fraction(1, 20000) + L / (3 * ei)), 0),
    ("hinged cantilever: the suspended span's end force w(L − a)/2 at the roller",
     HEAD + support(0, "fixed") + support(6, "roller") + "\n[[hinge]]\nx = 2\n" + uniform(9),
     reaction(1), lambda ei, b: Fraction(9 * 4, 2), 0),
    ("hinged cantilever: the hinge sinks by V·a³/(3EI) + w·a⁴/(8EI)",
     HEAD + support(0, "fixed") + support(6, "roller") + "\n[[hinge]]\nx = 2\n" + uniform(9),
     lambda s: s.y_mm(Fraction(2)),
     lambda ei, b: MM * (18 * Fraction(8) / (3 * ei) + 9 * Fraction(16) / (8 * ei)), 0),
    ("triangular load on a simple span: reactions wL/6 and wL/3",
     HEAD + support(0, "pin") + support(6, "roller") + uniform("[0, 12]"),
     reaction(1), lambda ei, b: Fraction(12 * 6, 3), 0),
    ("triangular load on a simple span: θ at its low end 7wL³/(360EI)",
     HEAD + support(0, "pin") + support(6, "roller") + uniform("[0, 12]"),
     lambda s: s.slope_mrad(Fraction(0)), lambda ei, b: -MRAD * 7 * 12 * L**3 / (360 * ei), 0),
    ("beam fixed at both ends: wL²/12 at each",
     HEAD + support(0, "fixed") + support(6, "fixed") + uniform(10),
     couple(1), lambda ei, b: Fraction(10 * 36, 12), 0),
    ("simple span, load at the middle: PL³/(48EI) between the nodes' search",
     HEAD + support(0, "pin") + support(6, "roller") + point(30, 3),
     largest_y, lambda ei, b: MM * 30 * L**3 / (48 * ei), 0),
    ("simple span, uniform load: 5wL⁴/(384EI) found between the nodes",
     HEAD + support(0, "pin") + support(6, "roller") + uniform(10),
     largest_y, lambda ei, b: MM * 5 * 10 * L**4 / (384 * ei), Fraction(1, 10**20)),
    ("simple span, uniform load: wL²/8 found between the nodes",
     HEAD + support(0, "pin") + support(6, "roller") + uniform(10),
     lambda s: max(s.candidates("moment")), lambda ei, b: Fraction(10 * 36, 8), Fraction(1, 10**20)),
]


class ClosedForms(unittest.TestCase):
    def test_rows(self):
        with tempfile.TemporaryDirectory() as folder:
            for why, text, quantity, formula, relative in ROWS:
                with self.subTest(why):
                    path = Path(folder) / "beam.toml"
                    path.write_text(text, encoding="utf-8")
                    beam = beam_file.read_beam(path)
                    got = quantity(exact_beam.solve(beam))
                    expected = formula(beam.ei, beam)
                    self.assertLessEqual(abs(got - expected), relative * abs(expected),
                                         f"{float(got)} against {float(expected)}")


if __name__ == "__main__":
    unittest.main()
