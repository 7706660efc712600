#!/usr/bin/env python3
"""A two-span continuous beam under a floor load and a point load, solved with the Python module
`karvela` and drawn with matplotlib: shear force V, bending moment M and deflection w.

Usage: two_span_beam.py [PICTURE]   (default two_span_beam.png; base SI units throughout)
"""

import sys

import matplotlib

matplotlib.use("Agg")  # a picture file, no window
import matplotlib.pyplot as plt

import karvela

# An IPE 300 (Ix 8356 cm^4, Zx 557 cm^3) of steel, two spans of 5 m and 7 m.
beam = karvela.Beam(length=12.0, E=2.1e11, Ix=8.356e-5, Zx=5.57e-4)
beam.support(0, "pinned").support(5, "pinned").support(12, "pinned")
beam.distributed_load(0, 12, 8e3, name="floor")  # N/m, downward
beam.point_load(8.5, 25e3, name="column")  # N, downward

result = beam.solve()
if not result.ok:
    sys.exit(result.message)
for reaction in result.reactions:
    print(f"support at x = {reaction['x']:g} m: {reaction['force'] / 1e3:.2f} kN")
moment = result.extremes["moment"]
print(f"largest moment {moment['max']['value'] / 1e3:.2f} kN m at x = {moment['max']['x']:.3f} m, "
      f"smallest {moment['min']['value'] / 1e3:.2f} kN m at x = {moment['min']['x']:.3f} m")

lines = result.lines()  # NumPy arrays; a jump's x comes twice, so the plots draw it upright
figure, (shear, bending, deflection) = plt.subplots(3, 1, sharex=True, figsize=(8, 8))
shear.plot(lines["x"], lines["shear"] / 1e3)
shear.set_ylabel("V (kN)")
bending.plot(lines["x"], lines["moment"] / 1e3)
bending.set_ylabel("M (kN m)")
bending.invert_yaxis()  # sagging moments drawn on the tension side, below the axis
deflection.plot(lines["x"], lines["deflection"] * 1e3)
deflection.set_ylabel("w (mm, down)")
deflection.invert_yaxis()
deflection.set_xlabel("x (m)")
for axes in (shear, bending, deflection):
    axes.axhline(0, color="grey", linewidth=0.5)
    axes.grid(True, linewidth=0.3)
figure.suptitle("Two-span beam: 8 kN/m and 25 kN at x = 8.5 m")
figure.tight_layout()
picture = sys.argv[1] if len(sys.argv) > 1 else "two_span_beam.png"
figure.savefig(picture, dpi=100)
print(f"drawn in {picture}")
