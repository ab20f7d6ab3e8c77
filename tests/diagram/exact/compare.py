"""One case of the program's json held against the exact solution of its
beam: every reaction, hinge, end slope, y at x_b and extreme, each within a
share of the largest value of its own quantity on the beam."""

from fractions import Fraction

RELATIVE = Fraction(1, 10**9)
NATURAL_SHARE = Fraction(1, 10**6)


def _largest(values):
    return max((abs(v) for v in values), default=Fraction(0))


def _natural(beam):
    """What the loads, settlements and stiffness make of each quantity: a
    force of the loads, its moment over the span, the slope and deflection
    that moment bends the softest stretch to, and the settlements. A
    quantity that all but vanishes on the beam is measured against these."""
    length = beam.length
    force = max([abs(l.value) for l in beam.loads if l.kind == "point"]
                + [max(abs(l.value), abs(l.value_to)) * (l.to - l.x)
                   for l in beam.loads if l.kind == "distributed"]
                + [abs(l.value) / length for l in beam.loads if l.kind == "moment"], default=0)
    softest = min([beam.ei] + [g.ei for g in beam.segments])
    settlement = max((abs(s.settlement) for s in beam.supports), default=0)
    slope = 1000 * (force * length**2 / softest + settlement / length)
    return {"shear": force, "moment": force * length, "slope_mrad": slope,
            "y_mm": slope * length}


def scales(solution):
    """The largest |y|, |θ|, |M| and |V| on the beam, the reactions' forces and
    couples among them: each quantity's own measure of what a wrong digit is,
    but never less than a millionth of what the loads make of it."""
    forces = [r.force for r in solution.reactions]
    couples = [r.moment for r in solution.reactions if r.moment is not None]
    largest = {
        "y_mm": _largest(solution.candidates("y_mm")),
        "slope_mrad": _largest(solution.candidates("slope_mrad")),
        "moment": max(_largest(solution.candidates("moment")), _largest(couples)),
        "shear": max(_largest(solution.candidates("shear")), _largest(forces)),
    }
    natural = _natural(solution.beam)
    return {q: max(largest[q], NATURAL_SHARE * natural[q]) for q in largest}


class Differences:
    def __init__(self, solution):
        self.solution = solution
        self.scale = scales(solution)
        self.found = []

    def note(self, what, program, exact):
        self.found.append((what, program, exact))

    def close(self, what, quantity, program, exact):
        """Whether program is exact within the tolerance of quantity; a
        difference is noted. exact may list the values either side of a jump,
        any of which the program may give."""
        options = exact if isinstance(exact, list) else [exact]
        if program is None:
            self.note(what, "missing", float(options[0]))
            return False
        if isinstance(program, bool) or not isinstance(program, (int, float)):
            self.note(what, repr(program), float(options[0]))
            return False
        tolerance = RELATIVE * self.scale[quantity]
        nearest = min(options, key=lambda e: abs(Fraction(program) - e))
        if abs(Fraction(program) - nearest) > tolerance:
            share = abs(Fraction(program) - nearest) / self.scale[quantity]
            self.note(what, program, f"{float(nearest)!r} ({float(share):.1e} of the beam's "
                                     f"largest {float(self.scale[quantity]):.6g})")
            return False
        return True


def _extreme(d, case, key, value_key, which, extreme_of):
    """An extreme: its value against the exact one at its own x, and against
    the exact extreme of the whole beam. A largest magnitude is held to the
    beam's by its size alone: two places of all but equal |y| with opposite
    signs are either of them, the value at its x tells its sign."""
    entry = case.get(key)
    exact = extreme_of(d.solution.candidates(which))
    if not isinstance(entry, dict) or "x" not in entry or value_key not in entry:
        d.note(key, "missing", float(exact))
        return
    value = entry[value_key]
    x = Fraction(entry["x"])
    if not 0 <= x <= d.solution.beam.length:
        d.note(f"{key}.x", entry["x"], "inside the beam")
        return
    d.close(f"{key} at its x = {entry['x']}", which, value, d.solution.both_sides(which, x))
    if extreme_of is _largest:
        d.close(f"|{key}| of the beam", which,
                abs(value) if isinstance(value, (int, float)) else value, exact)
    else:
        d.close(f"{key} of the beam", which, value, exact)


def compare_case(case, solution):
    """The differences between one json object and the exact solution, as
    (what, program's value, exact value)."""
    d = Differences(solution)
    beam = solution.beam
    listed = case.get("reactions", [])
    if len(listed) != len(solution.reactions):
        d.note("number of reactions", len(listed), len(solution.reactions))
    for exact in solution.reactions:
        given = next((r for r in listed if isinstance(r, dict) and r.get("x") is not None
                      and Fraction(r["x"]) == exact.x), None)
        name = f"reaction at x = {float(exact.x)}"
        if given is None:
            d.note(name, "missing", float(exact.force))
            continue
        if given.get("kind") != exact.kind:
            d.note(f"{name} kind", given.get("kind"), exact.kind)
        d.close(f"{name} force_kN", "shear", given.get("force_kN"), exact.force)
        if exact.moment is not None:
            d.close(f"{name} moment_kNm", "moment", given.get("moment_kNm"), exact.moment)
        elif "moment_kNm" in given:
            d.note(f"{name} moment_kNm", given["moment_kNm"], "none")

    hinges = case.get("hinges", [])
    if len(hinges) != len(beam.hinges):
        d.note("number of hinges", len(hinges), len(beam.hinges))
    for x in beam.hinges:
        given = next((h for h in hinges if isinstance(h, dict) and h.get("x") is not None
                      and Fraction(h["x"]) == x), None)
        name = f"hinge at x = {float(x)}"
        if given is None:
            d.note(name, "missing", float(solution.y_mm(x)))
            continue
        d.close(f"{name} y_mm", "y_mm", given.get("y_mm"), solution.y_mm(x))
        d.close(f"{name} slope_left_mrad", "slope_mrad", given.get("slope_left_mrad"),
                solution.slope_mrad(x, -1))
        d.close(f"{name} slope_right_mrad", "slope_mrad", given.get("slope_right_mrad"),
                solution.slope_mrad(x, 1))

    d.close("slope_left_mrad", "slope_mrad", case.get("slope_left_mrad"), solution.slope_mrad(0))
    d.close("slope_right_mrad", "slope_mrad", case.get("slope_right_mrad"),
            solution.slope_mrad(beam.length, -1))

    if beam.x_b is not None and 0 <= beam.x_b <= beam.length:
        d.close(f"deflection_at_x_b_mm (x_b = {float(beam.x_b)})", "y_mm",
                case.get("deflection_at_x_b_mm"), solution.y_mm(beam.x_b))
    elif "deflection_at_x_b_mm" in case:
        d.note("deflection_at_x_b_mm", case["deflection_at_x_b_mm"], "none")

    _extreme(d, case, "max_deflection", "mm", "y_mm", _largest)
    _extreme(d, case, "max_moment", "kNm", "moment", max)
    _extreme(d, case, "min_moment", "kNm", "moment", min)
    _extreme(d, case, "max_shear", "kN", "shear", _largest)
    return d.found
