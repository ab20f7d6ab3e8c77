#!/usr/bin/env python3
"""kiris-diagram's json held against the exact solution of each beam.

    check.py PROGRAM [--beams N] [--seed S] [--work DIR] [--perturb] [FILE.toml ...]

Beam files named on the command line are checked as they are; without any,
N random beams of seed S are written to DIR and checked. Every difference is
printed with its beam file, and the files that showed one are copied to
DIR/differences. The status is 1 on any difference, on a beam the program
accepts that the exact solve finds to be a mechanism, on a case the program
leaves out of its json without a word, and when it refuses more than a
tenth of the beams (a check of almost nothing proves nothing); 0 otherwise.
--perturb moves one reaction in the first beam's json by a part in 10⁷, to
see the check fail."""

import argparse
import json
import re
import shutil
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import beam_file  # noqa: E402
import compare  # noqa: E402
import exact_beam  # noqa: E402
import random_beams  # noqa: E402

BATCH = 100  # beam files per run of the program
REFUSED_SHARE = Fraction(1, 10)


def run_program(program, files):
    """The program's json objects by file, and its refusals by file."""
    done = subprocess.run([program, "--format", "json", "--lang", "en", "--", *map(str, files)],
                          capture_output=True, text=True)
    # 1 is a skipped case, told on standard error; anything else is no answer.
    if done.returncode not in (0, 1):
        sys.exit(f"{program} ended with status {done.returncode} on {files[0]} to {files[-1]}:\n"
                 f"{done.stderr}")
    cases = json.loads(done.stdout) if done.stdout.strip() else []
    by_file = {files[c["case"] - 1]: c for c in cases}
    refusals = {}
    for line in done.stderr.splitlines():
        match = re.match(r"(.*?): case (\d+): (.*)", line)
        if match and 0 < int(match.group(2)) <= len(files):
            refusals[files[int(match.group(2)) - 1]] = match.group(3)
    return by_file, refusals, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("files", nargs="*", type=Path)
    parser.add_argument("--beams", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", type=Path, default=Path("build/exact-beams"))
    parser.add_argument("--perturb", action="store_true")
    args = parser.parse_intermixed_args()

    kept = args.work / "differences"
    if kept.exists():
        shutil.rmtree(kept)
    files = args.files
    if not files:
        beams = args.work / f"seed-{args.seed}"
        beams.mkdir(parents=True, exist_ok=True)
        for n in range(args.beams):
            path = beams / f"beam-{n:05}.toml"
            path.write_text(random_beams.beam_text(args.seed, n), encoding="utf-8")
            files.append(path)

    compared = mechanisms = differing = 0
    refused_standing = []
    failed = False
    for start in range(0, len(files), BATCH):
        batch = files[start:start + BATCH]
        by_file, refusals, stderr = run_program(args.program, batch)
        for path in batch:
            beam = beam_file.read_beam(path)
            try:
                solution = exact_beam.solve(beam)
            except exact_beam.Mechanism:
                solution = None
            case = by_file.get(path)
            if case is None:
                if path not in refusals:
                    print(f"{path}: no case in the json and no word why:\n{stderr}")
                    failed = True
                elif solution is None:
                    mechanisms += 1
                else:
                    refused_standing.append((path, refusals[path]))
                continue
            if solution is None:
                found = [("the beam", "solved", "a mechanism")]
            else:
                if args.perturb and compared == 0 and case.get("reactions"):
                    case["reactions"][0]["force_kN"] *= 1 + 1e-7
                found = compare.compare_case(case, solution)
                compared += 1
            if found:
                differing += 1
                kept.mkdir(parents=True, exist_ok=True)
                shutil.copy(path, kept / path.name)
                for what, program, exact in found:
                    print(f"{path}: {what}: program {program}, exact {exact}")

    for path, why in refused_standing:
        print(f"{path}: refused, though it stands: {why}")
    refused = mechanisms + len(refused_standing)
    print(f"{len(files)} beams: {compared} compared, {mechanisms} refused as mechanisms, "
          f"{len(refused_standing)} refused though they stand, {differing} with a difference")
    if refused > REFUSED_SHARE * len(files):
        print(f"the program refused {refused} of {len(files)} beams: too many to call this a check")
        failed = True
    if compared == 0:
        failed = True
    return 1 if failed or differing else 0


if __name__ == "__main__":
    sys.exit(main())
