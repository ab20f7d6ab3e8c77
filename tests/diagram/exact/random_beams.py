"""Random course beams as beam files, the same for the same seed: 2 to 5
supports of every kind, springs and rotational springs of moderate stiffness
beside the beam's own, settlements of a few millimetres, up to three hinges
where the beam still stands, up to three segments of their own E·I, and one
to six loads of every kind. Positions fall on a grid of the span or on the
beam's other places (its ends, supports, hinges, segment ends) often enough
that loads on supports, hinges and segment ends are common."""

import math
import random
from decimal import Decimal
from fractions import Fraction

GRID = 40  # positions on the grid are multiples of length / GRID


def decimal_text(f):
    """A rational with a power of ten in its denominator as exact decimal text."""
    f = Fraction(f)
    places = 0
    while (f * 10**places).denominator != 1:
        places += 1
    text = str(Decimal(f.numerator) / Decimal(f.denominator)) if places else str(f.numerator)
    return text if "E" not in text else format(Decimal(f.numerator) / Decimal(f.denominator), "f")


def rounded(x, digits=4):
    """x to a few significant digits, as TOML float text."""
    return repr(float(f"{x:.{digits - 1}e}"))


def _stands(length, supports, hinges):
    """Whether the rigid parts between the hinges are held: each part moves as
    a + b·(x − start); the hinges tie the parts' ends, every support holds a
    at its x, a fixed support or a rotational spring b as well."""
    ends = [Fraction(0)] + sorted(hinges) + [length]
    parts = len(ends) - 1
    rows = []
    for j in range(1, parts):
        row = [Fraction(0)] * (2 * parts)
        row[2 * (j - 1)], row[2 * (j - 1) + 1], row[2 * j] = 1, ends[j] - ends[j - 1], -1
        rows.append(row)
    for s in supports:
        j = max(i for i in range(parts) if ends[i] <= s["x"])
        row = [Fraction(0)] * (2 * parts)
        row[2 * j], row[2 * j + 1] = 1, s["x"] - ends[j]
        rows.append(row)
        if s["kind"] == "fixed" or "k_rotation" in s:
            row = [Fraction(0)] * (2 * parts)
            row[2 * j + 1] = 1
            rows.append(row)
    rank = 0
    for col in range(2 * parts):
        pivot = next((r for r in range(rank, len(rows)) if rows[r][col] != 0), None)
        if pivot is None:
            continue
        rows[rank], rows[pivot] = rows[pivot], rows[rank]
        for r in range(len(rows)):
            if r != rank and rows[r][col] != 0:
                factor = Fraction(rows[r][col]) / rows[rank][col]
                rows[r] = [a - factor * b for a, b in zip(rows[r], rows[rank])]
        rank += 1
    return rank == 2 * parts


def beam_text(seed, number):
    rng = random.Random(seed * 1_000_003 + number)
    length = Fraction(rng.randint(20, 200), 10)
    e = rng.choice([10, 11, 30, 70, 200, 210])
    i = Fraction(rng.randint(100, 999), 100) * Fraction(1, 10 ** rng.randint(4, 6))
    ei = e * 10**6 * i

    def on_grid():
        return length * rng.randint(0, GRID) / GRID

    def anywhere():
        return Fraction(rng.randint(0, int(length * 1000)), 1000)

    places = [Fraction(0), length]

    def position():
        pick = rng.random()
        if pick < 0.3:
            return rng.choice(places)
        return on_grid() if pick < 0.8 else anywhere()

    def moderate(scale):
        return scale * 10 ** rng.uniform(-3, 3)

    supports = []
    for _ in range(rng.randint(2, 5)):
        taken = {s["x"] for s in supports}
        x = position()
        while x in taken:
            x = on_grid() if rng.random() < 0.8 else anywhere()
        kind = rng.choices(["pin", "roller", "fixed", "spring"], [3, 3, 2, 2])[0]
        s = {"x": x, "kind": kind}
        if kind == "spring":
            s["k"] = moderate(ei / length**3)
        if kind != "fixed" and rng.random() < 0.2:
            s["k_rotation"] = moderate(ei / length)
        if kind != "spring" and rng.random() < 0.25:
            s["settlement"] = Fraction(rng.choice([-1, 1, 1, 1]) * rng.randint(1, 20), 2)  # mm
        supports.append(s)
        places.append(x)

    hinges = []
    wanted = rng.choices([0, 1, 2, 3], [4, 3, 2, 1])[0]
    blocked = {s["x"] for s in supports if s["kind"] == "fixed" or "k_rotation" in s}
    for count in range(wanted, 0, -1):
        for _ in range(20):
            trial = set()
            while len(trial) < count:
                x = position()
                if 0 < x < length and x not in blocked:
                    trial.add(x)
            if _stands(length, supports, trial):
                hinges = sorted(trial)
                break
        if hinges:
            break
    places += hinges

    segments = []
    count = rng.choices([0, 1, 2, 3], [4, 3, 2, 1])[0]
    ends = sorted({on_grid() for _ in range(2 * count)})
    for a, b in zip(ends[0::2], ends[1::2]):
        ratio = 10 ** rng.uniform(math.log10(0.05), math.log10(20))
        own = rng.choice(["E", "I", "EI"])
        g = {"from": a, "to": b}
        if own == "E":
            g["E"] = e * ratio
        elif own == "I":
            g["I"] = float(i) * ratio
        else:
            share = 10 ** rng.uniform(-0.5, 0.5)
            g["E"], g["I"] = e * share, float(i) * ratio / share
        segments.append(g)
        places += [a, b]

    def magnitude(low, high):
        return Fraction(rng.choice([-1, 1, 1]) * rng.randint(int(low * 10), int(high * 10)), 10)

    loads = []
    for _ in range(rng.randint(1, 6)):
        kind = rng.choice(["point", "moment", "uniform", "linear"])
        if kind == "point":
            loads.append({"kind": "point", "x": position(), "P": magnitude(1, 100)})
        elif kind == "moment":
            x = position()
            while x in hinges:
                x = on_grid()
            loads.append({"kind": "moment", "x": x, "M": magnitude(1, 100)})
        else:
            a, b = position(), position()
            while a == b:
                b = on_grid()
            a, b = min(a, b), max(a, b)
            w = magnitude(0.5, 30)
            ends_w = [w] if kind == "uniform" else [w, rng.choice([Fraction(0), magnitude(0.5, 30)])]
            if kind == "linear":
                rng.shuffle(ends_w)
            loads.append({"kind": "distributed", "from": a, "to": b, "w": ends_w})

    lines = [f'title = "random beam {seed}-{number}"',
             f"length = {decimal_text(length)}",
             f"E = {e}",
             f"I = {decimal_text(i)}"]
    if rng.random() < 0.5:
        lines.append(f"x_b = {decimal_text(position())}")
    for s in supports:
        lines += ["", "[[support]]", f"x = {decimal_text(s['x'])}", f'kind = "{s["kind"]}"']
        if "k" in s:
            lines.append(f"k = {rounded(float(s['k']))}")
        if "k_rotation" in s:
            lines.append(f"k_rotation = {rounded(float(s['k_rotation']))}")
        if "settlement" in s:
            lines.append(f'settlement = "{decimal_text(s["settlement"])} mm"')
    for h in hinges:
        lines += ["", "[[hinge]]", f"x = {decimal_text(h)}"]
    for g in segments:
        lines += ["", "[[segment]]", f"from = {decimal_text(g['from'])}", f"to = {decimal_text(g['to'])}"]
        lines += [f"{key} = {rounded(float(g[key]))}" for key in ("E", "I") if key in g]
    for l in loads:
        lines += ["", "[[load]]", f'kind = "{l["kind"]}"']
        if l["kind"] == "distributed":
            w = ", ".join(decimal_text(v) for v in l["w"])
            lines += [f"from = {decimal_text(l['from'])}", f"to = {decimal_text(l['to'])}",
                      f"w = [{w}]" if len(l["w"]) == 2 else f"w = {w}"]
        else:
            key = "P" if l["kind"] == "point" else "M"
            lines += [f"x = {decimal_text(l['x'])}", f"{key} = {decimal_text(l[key])}"]
    return "\n".join(lines) + "\n"
