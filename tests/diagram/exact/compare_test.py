"""Each quantity the check compares can fail it: the program's own json of a
beam with every kind of reaction, a hinge and x_b agrees with the exact
solve, and each row moves or drops one of its numbers by a part in 10⁷ and
must be told under that quantity's name.

    compare_test.py PROGRAM"""

import copy
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import beam_file  # noqa: E402
import compare  # noqa: E402
import exact_beam  # noqa: E402

BEAM = """length = 8
E = 210
I = 1e-4
x_b = 6.5

[[support]]
x = 0
kind = "fixed"

[[support]]
x = 5
kind = "pin"
k_rotation = 2000

[[support]]
x = 8
kind = "spring"
k = 3000

[[hinge]]
x = 3

[[load]]
kind = "distributed"
from = 0
to = 8
w = [4, 10]

[[load]]
kind = "point"
x = 6.5
P = 12

[[load]]
kind = "moment"
x = 2
M = 7
"""

PROGRAM = None


def nudged(*path):
    """A part in 10⁷ more, or 10⁻⁷ where the value is 0 (a fixed end's slope)."""
    def change(case):
        *inner, last = path
        for key in inner:
            case = case[key]
        case[last] += 1e-7 * (abs(case[last]) or 1)
    return change


def dropped(key):
    return lambda case: case.pop(key)


def moved_to_end(key):
    def change(case):
        case[key]["x"] = 8 if case[key]["x"] != 8 else 0
    return change


def retyped(case):
    case["reactions"][1]["kind"] = "roller"


# Each row: the change to the program's json, and what the difference is named.
ROWS = [
    (nudged("reactions", 0, "force_kN"), "reaction at x = 0.0 force_kN"),
    (nudged("reactions", 0, "moment_kNm"), "reaction at x = 0.0 moment_kNm"),
    (nudged("reactions", 1, "moment_kNm"), "reaction at x = 5.0 moment_kNm"),
    (nudged("reactions", 2, "force_kN"), "reaction at x = 8.0 force_kN"),
    (retyped, "reaction at x = 5.0 kind"),
    (nudged("hinges", 0, "y_mm"), "hinge at x = 3.0 y_mm"),
    (nudged("hinges", 0, "slope_left_mrad"), "hinge at x = 3.0 slope_left_mrad"),
    (nudged("hinges", 0, "slope_right_mrad"), "hinge at x = 3.0 slope_right_mrad"),
    (dropped("hinges"), "number of hinges"),
    (nudged("slope_left_mrad"), "slope_left_mrad"),
    (nudged("slope_right_mrad"), "slope_right_mrad"),
    (nudged("deflection_at_x_b_mm"), "deflection_at_x_b_mm"),
    (dropped("deflection_at_x_b_mm"), "deflection_at_x_b_mm"),
    (nudged("max_deflection", "mm"), "|max_deflection| of the beam"),
    (moved_to_end("max_deflection"), "max_deflection at its x"),
    (nudged("max_moment", "kNm"), "max_moment of the beam"),
    (moved_to_end("max_moment"), "max_moment at its x"),
    (nudged("min_moment", "kNm"), "min_moment of the beam"),
    (moved_to_end("min_moment"), "min_moment at its x"),
    (nudged("max_shear", "kN"), "|max_shear| of the beam"),
    (dropped("max_shear"), "max_shear"),
]


class EveryQuantityCounts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "beam.toml"
            path.write_text(BEAM, encoding="utf-8")
            done = subprocess.run([PROGRAM, "--format", "json", str(path)],
                                  capture_output=True, text=True, check=True)
            cls.case = json.loads(done.stdout)[0]
            cls.solution = exact_beam.solve(beam_file.read_beam(path))

    def test_the_program_agrees(self):
        self.assertEqual(compare.compare_case(copy.deepcopy(self.case), self.solution), [])

    def test_each_change_is_told(self):
        for change, name in ROWS:
            with self.subTest(name):
                case = copy.deepcopy(self.case)
                change(case)
                told = [what for what, _, _ in compare.compare_case(case, self.solution)]
                self.assertTrue(any(what.startswith(name) for what in told), told)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
