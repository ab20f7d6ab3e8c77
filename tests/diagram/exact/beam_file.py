"""A beam file read into exact numbers: every quantity as a Fraction in
metres, kN, kN·m², GPa and m⁴, the double a bare number stands for taken as
it is, a quantity written with its unit converted exactly and rounded to the
nearest double."""

import re
import tomllib
from dataclasses import dataclass, field
from fractions import Fraction

_TONNE = Fraction("9.80665")  # kN in a tonne-force

# Each unit's factor to the unit a bare number is in, spelt in lower case
# with superscripts as digits and without "^" or "·".
UNITS = {
    "length": {"m": 1, "cm": Fraction(1, 100), "mm": Fraction(1, 1000)},
    "force": {"kn": 1, "n": Fraction(1, 1000), "t": _TONNE, "tf": _TONNE},
    "moment": {"knm": 1, "nm": Fraction(1, 1000), "tm": _TONNE, "tfm": _TONNE},
    "intensity": {"kn/m": 1, "n/m": Fraction(1, 1000), "n/mm": 1, "t/m": _TONNE,
                  "tf/m": _TONNE},
    "spring": {"kn/m": 1, "n/mm": 1, "kn/cm": 100, "n/m": Fraction(1, 1000), "kn/mm": 1000},
    "rotation": {"knm/rad": 1, "nm/rad": Fraction(1, 1000), "knm/mrad": 1000},
    "modulus": {"gpa": 1, "mpa": Fraction(1, 1000), "n/mm2": Fraction(1, 1000),
                "kn/cm2": Fraction(1, 100), "kgf/cm2": Fraction("0.0980665") / 1000},
    "inertia": {"m4": 1, "cm4": Fraction(1, 10**8), "mm4": Fraction(1, 10**12)},
}


def quantity(raw, dimension):
    if isinstance(raw, bool):
        raise ValueError(f"not a quantity: {raw!r}")
    if isinstance(raw, (int, float)):
        return Fraction(raw)
    match = re.fullmatch(r"\s*([-+]?[0-9.]+(?:[eE][-+]?[0-9]+)?)\s*(\S+)\s*", raw)
    if not match:
        raise ValueError(f"not a quantity: {raw!r}")
    unit = match.group(2).lower().translate(str.maketrans({"²": "2", "⁴": "4", "^": None, "·": None}))
    # The program reads a quantity with its unit as the double nearest it:
    # positions must fall where its do.
    return Fraction(float(Fraction(match.group(1)) * UNITS[dimension][unit]))


@dataclass
class Support:
    x: Fraction
    kind: str  # "pin", "roller", "fixed" or "spring"
    k: Fraction = Fraction(0)  # kN/m
    k_rotation: Fraction | None = None  # kNm/rad
    settlement: Fraction = Fraction(0)  # m, downward


@dataclass
class Load:
    kind: str  # "point", "moment" or "distributed"
    x: Fraction  # the start of a distributed load
    to: Fraction  # its end; x for the others
    value: Fraction  # P (kN, down), M (kNm, clockwise) or w at x (kN/m, down)
    value_to: Fraction  # w at `to`


@dataclass
class Segment:
    start: Fraction
    end: Fraction
    ei: Fraction  # kN·m²


@dataclass
class Beam:
    length: Fraction
    ei: Fraction  # kN·m², the beam's own
    x_b: Fraction | None
    supports: list = field(default_factory=list)
    hinges: list = field(default_factory=list)
    loads: list = field(default_factory=list)
    segments: list = field(default_factory=list)


def rigidity(e_gpa, i_m4):
    return e_gpa * 10**6 * i_m4


def read_beam(path):
    with open(path, "rb") as f:
        table = tomllib.load(f)
    if "section" in table:
        raise ValueError(f"{path}: a beam of a named section is not read here")
    e = quantity(table["E"], "modulus")
    i = quantity(table["I"], "inertia")
    beam = Beam(
        length=quantity(table["length"], "length"),
        ei=rigidity(e, i),
        x_b=quantity(table["x_b"], "length") if "x_b" in table else None,
    )
    for s in table.get("support", []):
        beam.supports.append(Support(
            x=quantity(s["x"], "length"),
            kind=s["kind"],
            k=quantity(s["k"], "spring") if "k" in s else Fraction(0),
            k_rotation=quantity(s["k_rotation"], "rotation") if "k_rotation" in s else None,
            settlement=quantity(s.get("settlement", 0), "length"),
        ))
    beam.hinges = sorted(quantity(h["x"], "length") for h in table.get("hinge", []))
    for entry in table.get("load", []):
        kind = entry["kind"]
        if kind == "point":
            x, value = quantity(entry["x"], "length"), quantity(entry["P"], "force")
            beam.loads.append(Load(kind, x, x, value, value))
        elif kind == "moment":
            x, value = quantity(entry["x"], "length"), quantity(entry["M"], "moment")
            beam.loads.append(Load(kind, x, x, value, value))
        else:
            w = entry["w"]
            ends = w if isinstance(w, list) else [w, w]
            beam.loads.append(Load(kind, quantity(entry["from"], "length"),
                                   quantity(entry["to"], "length"),
                                   quantity(ends[0], "intensity"),
                                   quantity(ends[1], "intensity")))
    for g in table.get("segment", []):
        beam.segments.append(Segment(
            start=quantity(g["from"], "length"),
            end=quantity(g["to"], "length"),
            ei=rigidity(quantity(g["E"], "modulus") if "E" in g else e,
                        quantity(g["I"], "inertia") if "I" in g else i),
        ))
    return beam
