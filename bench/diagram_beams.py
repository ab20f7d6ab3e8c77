#!/usr/bin/env python3
"""Beams for kiris-diagram's scale bench, and the same beams through sympy.

    bench/diagram_beams.py generate FOLDER COUNT
        writes COUNT beam files FOLDER/beam-NNNNN.toml: 3 supports and 10 loads
        each (points, couples, uniform and linearly varying loads), numbers of
        two decimals, every beam statically indeterminate.
    bench/diagram_beams.py growth FILE LOADS SUPPORTS
        writes one beam file of LOADS loads (the four kinds in turn, at
        distinct places) and SUPPORTS supports 1 m apart (pins and rollers, a
        fixed support every tenth), on a beam at least 10 m long.
    bench/diagram_beams.py sympy FOLDER COUNT JSON
        solves the first COUNT of them with sympy's Beam, exactly, and compares
        kiris-diagram's json of the same files: the reactions, relative to the
        beam's largest, and the largest |y| with sympy's y where kiris-diagram
        found it, relative to it.
"""
import json
import random
import sys
import time
from pathlib import Path


def load_lines(rng, k, x, span):
    """The k-th load at x, then an empty line: a point, a couple, a uniform and
    a linearly varying load in turn; span(x) gives a distributed load's from
    and to."""
    if k % 4 == 0:
        return ["[[load]]", 'kind = "point"', f"x = {x}", f"P = {rng.uniform(-20, 20):.2f}", ""]
    if k % 4 == 1:
        return ["[[load]]", 'kind = "moment"', f"x = {x}", f"M = {rng.uniform(-20, 20):.2f}", ""]
    x, to = span(x)
    start = f"{rng.uniform(-10, 10):.2f}"
    end = start if k % 4 == 2 else f"{rng.uniform(-10, 10):.2f}"
    return ["[[load]]", 'kind = "distributed"', f"from = {x}", f"to = {to}",
            f"w = [{start}, {end}]", ""]


def beam_text(rng):
    length = round(rng.uniform(4, 12), 2)
    xs = set()
    while len(xs) < 3:
        xs.add(round(rng.uniform(0, length), 2))
    xs = sorted(xs)
    kinds = [rng.choice(["pin", "roller", "fixed"]) for _ in xs]
    lines = [f"length = {length}", "E = 200", f"I = {rng.randint(2, 10)}e-5", ""]
    for x, kind in zip(xs, kinds):
        lines += ["[[support]]", f"x = {x}", f'kind = "{kind}"', ""]

    def span(x):
        to = round(min(length, x + rng.uniform(0.1, length / 2)), 2)
        return (round(to - 0.1, 2), to) if to <= x else (x, to)

    for k in range(10):
        lines += load_lines(rng, k, round(rng.uniform(0, length), 2), span)
    return "\n".join(lines)


def generate(folder, count):
    rng = random.Random(20261216)
    folder.mkdir(parents=True, exist_ok=True)
    for n in range(count):
        (folder / f"beam-{n:05d}.toml").write_text(beam_text(rng))


def growth_text(loads, supports):
    rng = random.Random(loads * 100003 + supports)
    length = max(10, supports + 1)
    lines = [f"length = {length}", "E = 200", "I = 8e-5", ""]
    for n in range(supports):
        kind = "fixed" if n % 10 == 9 else ("pin" if n % 2 == 0 else "roller")
        lines += ["[[support]]", f"x = {n + 1}", f'kind = "{kind}"', ""]
    # Four decimals keep 100,000 loads at distinct places on 10 m; a
    # distributed load spans at most a metre, as on a real beam.
    for k in range(loads):
        lines += load_lines(rng, k, round(rng.uniform(0, length - 1), 4),
                            lambda x: (x, round(x + rng.uniform(0.1, 1), 4)))
    return "\n".join(lines)


def read_beam(path):
    """The few keys of a generated file, without a TOML library."""
    top, supports, loads, table = {}, [], [], None
    for line in path.read_text().splitlines():
        if line == "[[support]]":
            table = {}
            supports.append(table)
        elif line == "[[load]]":
            table = {}
            loads.append(table)
        elif " = " in line:
            key, value = line.split(" = ", 1)
            (top if table is None else table)[key] = value.strip('"')
    return top, supports, loads


def solve_with_sympy(path, x_of_largest):
    """The reactions in the order of the supports (force, then a fixed
    support's moment; upward and clockwise positive, as kiris-diagram gives
    them), and y in mm, downward, at x_of_largest."""
    from sympy import Rational, Symbol
    from sympy.physics.continuum_mechanics.beam import Beam

    top, supports, loads = read_beam(path)
    q = Rational
    b = Beam(q(top["length"]), 200 * 10**6, q(top["I"]))
    # Each support's reactions are unknown loads held by its conditions,
    # applied here rather than through apply_support, which returns its
    # symbols in some versions of sympy and nothing in others.
    unknowns = []
    for n, s in enumerate(supports):
        at = q(s["x"])
        force = Symbol(f"R{n}")
        b.apply_load(force, at, -1)
        b.bc_deflection.append((at, 0))
        unknowns.append(force)
        if s["kind"] == "fixed":
            moment = Symbol(f"M{n}")
            b.apply_load(moment, at, -2)
            b.bc_slope.append((at, 0))
            unknowns.append(moment)
    # sympy takes a downward load as positive and a clockwise couple as
    # negative, and gives a reaction as a load on the beam.
    for l in loads:
        if l["kind"] == "point":
            b.apply_load(q(l["P"]), q(l["x"]), -1)
        elif l["kind"] == "moment":
            b.apply_load(-q(l["M"]), q(l["x"]), -2)
        else:
            start, end = (q(v.strip()) for v in l["w"].strip("[]").split(","))
            a, e = q(l["from"]), q(l["to"])
            b.apply_load(start, a, 0, end=e)
            if end != start:
                b.apply_load((end - start) / (e - a), a, 1, end=e)
    b.solve_for_reaction_loads(*unknowns)
    reactions = [-float(b.reaction_loads[u]) for u in unknowns]
    at = q(repr(x_of_largest))
    # Its deflection, too, is positive downward.
    return reactions, 1000 * float(b.deflection().subs(b.variable, at))


def compare(folder, count, json_path):
    # Loaded before the clock starts: the import is no beam's work (kiris-diagram
    # is timed start included, which only favours sympy).
    import sympy.physics.continuum_mechanics.beam  # noqa: F401

    ours = json.loads(Path(json_path).read_text())
    worst_reaction = worst_deflection = 0.0
    worst_beam = 0
    seconds = 0.0
    for n in range(count):
        case = ours[n]
        largest = case["max_deflection"]
        start = time.perf_counter()
        theirs, y = solve_with_sympy(folder / f"beam-{n:05d}.toml", largest["x"])
        seconds += time.perf_counter() - start
        mine = []
        for r in case["reactions"]:
            mine.append(r["force_kN"])
            if "moment_kNm" in r:
                mine.append(r["moment_kNm"])
        scale = max(abs(v) for v in theirs)
        difference = max(abs(a - b) for a, b in zip(mine, theirs)) / scale
        if difference > worst_reaction:
            worst_reaction, worst_beam = difference, n
        worst_deflection = max(worst_deflection, abs(largest["mm"] - y) / abs(y))
    print(f"sympy: {count} beams in {seconds:.1f} s, {seconds / count:.3f} s a beam")
    print(f"largest difference of a reaction, relative to the beam's largest: {worst_reaction:.1e}"
          f" (beam-{worst_beam:05d}.toml)")
    print(f"largest difference of the largest |y|, relative to it: {worst_deflection:.1e}")
    return seconds


if __name__ == "__main__":
    if sys.argv[1] == "generate":
        generate(Path(sys.argv[2]), int(sys.argv[3]))
    elif sys.argv[1] == "growth":
        Path(sys.argv[2]).write_text(growth_text(int(sys.argv[3]), int(sys.argv[4])))
    else:
        compare(Path(sys.argv[2]), int(sys.argv[3]), sys.argv[4])
