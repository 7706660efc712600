#!/usr/bin/env python3
"""A parametric study with the Python module `karvela`: 100,000 single-span beams (span, load
and section varied), solved in one batch call on every core, and the spans each section can
carry within L/250 and 235 MPa.

Usage: parametric_study.py [--count N] [--jobs N]   (base SI units throughout)
"""

import argparse
import os
import time

import numpy as np

import karvela

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--count", type=int, default=100_000, help="beams to solve")
parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="threads")
options = parser.parse_args()

rng = np.random.default_rng(1)
sizes = [size for size in karvela.profiles("IPE") if size["available"]]
spans = rng.uniform(2.0, 12.0, options.count)  # m
loads = rng.uniform(2e3, 30e3, options.count)  # N/m
picks = rng.integers(0, len(sizes), options.count)

# Tables in cm^4 and cm^3; the engine in m^4 and m^3.
cases = [
    {"beam": {"segments": [{"from": 0.0, "to": span, "E": 2.1e11,
                            "Ix": sizes[pick]["Ix"] * 1e-8, "Zx": sizes[pick]["Zx"] * 1e-6}],
              "supports": [{"x": 0.0, "kind": "pinned"}, {"x": span, "kind": "pinned"}],
              "loads": [{"kind": "distributed", "from": 0.0, "to": span, "q1": load}]}}
    for span, load, pick in zip(spans, loads, picks)
]

start = time.perf_counter()
results = karvela.solve_many(cases, jobs=options.jobs)
elapsed = time.perf_counter() - start
print(f"{len(results)} beams in {elapsed:.2f} s on {options.jobs} threads "
      f"({elapsed / len(results) * 1e6:.1f} us a beam)")

deflections = np.empty(options.count)
stresses = np.empty(options.count)
for index, result in enumerate(results):
    extremes = result.extremes
    deflections[index] = extremes["deflection"]["max"]["value"]
    stresses[index] = max(abs(extremes["stress"]["max"]["value"]),
                          abs(extremes["stress"]["min"]["value"]))
passes = (deflections <= spans / 250) & (stresses <= 2.35e8)

print(f"{passes.mean():.1%} pass L/250 and 235 MPa")
print("size        longest passing span at 10-15 kN/m")
middle = (loads >= 10e3) & (loads <= 15e3)
for pick, size in enumerate(sizes):
    chosen = (picks == pick) & middle & passes
    if chosen.any():
        print(f"{size['name']:<12}{spans[chosen].max():6.2f} m")
