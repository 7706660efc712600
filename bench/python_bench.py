#!/usr/bin/env python3
"""The Python module's speed against karvela-calc, in one run (a measurement, not a test):

1. per call: karvela.solve() on a one-span beam, as a dict, as its JSON text and from a Beam,
   against the engine's own work for that beam (reading its text, solving, writing the answer:
   a batch of the same text on one thread, where the call's cost is spread over 100,000 beams);
   the difference is what one Python call costs beyond the work. karvela-calc's share of a
   batch of the beam on one thread is shown beside it (it reads its input twice: once to check
   it all, once to calculate);
2. a batch of 100,000 beams: karvela.solve_many(jobs=2), from dicts, against
   karvela-calc --jobs 2 on the same beams from a file (its answers to a file).

Usage: python_bench.py [BUILD_DIR]   (default: build/ beside this script's folder)
Run with the interpreter the module was built for (/usr/bin/python3 on Debian)."""

import json
import pathlib
import random
import subprocess
import sys
import tempfile
import time
import timeit

root = pathlib.Path(__file__).resolve().parents[1]
build = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "build"
sys.path.insert(0, str(build / "src" / "python"))
import karvela  # noqa: E402

calc = build / "src" / "cli" / "karvela-calc"
BATCH = 100_000


def one_span(span=6.0, force=10e3):
    """A simply supported IPE 300 with a force at mid-span: N, m, Pa, m^4."""
    return {"beam": {"segments": [{"from": 0.0, "to": span, "E": 2.1e11, "Ix": 8.356e-5}],
                     "supports": [{"x": 0.0, "kind": "pinned"}, {"x": span, "kind": "pinned"}],
                     "loads": [{"kind": "point", "x": span / 2, "F": force}]}}


def best_per_call(function, number=20_000, repeat=5):
    return min(timeit.repeat(function, number=number, repeat=repeat)) / number


def calc_seconds(path, jobs, output):
    best = float("inf")
    for _ in range(3):
        start = time.perf_counter()
        subprocess.run([str(calc), "--jobs", str(jobs), str(path)], stdout=output, check=True)
        best = min(best, time.perf_counter() - start)
    return best


def main():
    case = one_span()
    text = json.dumps(case)
    beam = karvela.Beam(6.0, E=2.1e11, Ix=8.356e-5).support(0).support(6).point_load(3, 10e3)
    assert karvela.solve(case).to_json() == beam.solve().to_json()

    rng = random.Random(1)
    cases = [one_span(rng.uniform(2, 12), rng.uniform(1e3, 5e4)) for _ in range(BATCH)]
    with tempfile.TemporaryDirectory() as scratch:
        batch_file = pathlib.Path(scratch) / "batch.json"
        batch_file.write_text(json.dumps(cases))
        same_file = pathlib.Path(scratch) / "same.json"
        same_file.write_text(json.dumps([case] * BATCH))
        with open(pathlib.Path(scratch) / "answers.json", "wb") as output:
            tool_one = calc_seconds(same_file, 1, output) / BATCH
            tool_batch = calc_seconds(batch_file, 2, output)

    texts = [text] * BATCH
    work = float("inf")
    for _ in range(3):
        start = time.perf_counter()
        results = karvela.solve_many(texts, jobs=1)
        work = min(work, (time.perf_counter() - start) / BATCH)
        del results
    call_dict = best_per_call(lambda: karvela.solve(case))
    call_text = best_per_call(lambda: karvela.solve(text))
    call_beam = best_per_call(beam.solve)
    module_batch = float("inf")
    for _ in range(3):
        start = time.perf_counter()
        results = karvela.solve_many(cases, jobs=2)
        module_batch = min(module_batch, time.perf_counter() - start)
        del results

    print("one-span beam, per call (best of 5 x 20,000):")
    print(f"  the engine's work (solve_many of its text, 1 thread)      {work * 1e6:7.2f} us")
    print(f"  karvela-calc's share of a batch, 1 thread                 {tool_one * 1e6:7.2f} us")
    for name, seconds in [("karvela.solve(dict)", call_dict),
                          ("karvela.solve(JSON text)", call_text),
                          ("Beam(...).solve()", call_beam)]:
        print(f"  {name:<56}{seconds * 1e6:7.2f} us   (+{(seconds - work) * 1e6:.2f} us a call)")
    print(f"{BATCH:,} beams (best of 3):")
    print(f"  karvela-calc --jobs 2, file to file                       {tool_batch:7.3f} s")
    print(f"  karvela.solve_many(dicts, jobs=2)                         {module_batch:7.3f} s"
          f"   ({module_batch / tool_batch:.2f} x karvela-calc)")


if __name__ == "__main__":
    main()
