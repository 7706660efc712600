"""Shared fixtures of the Python module's tests: the module built beside karvela-calc, the tool
itself, and the random cases both are given.

ctest sets KARVELA_CALC, KARVELA_BUILD_DIR and PYTHONPATH; run by hand from the source folder
(`/usr/bin/python3 -m pytest tests/python`) the build folder is taken to be build/."""

import json
import os
import pathlib
import random
import subprocess
import sys

import pytest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
BUILD_DIR = pathlib.Path(os.environ.get("KARVELA_BUILD_DIR", SOURCE_DIR / "build"))
CALC = pathlib.Path(os.environ.get("KARVELA_CALC", BUILD_DIR / "src" / "cli" / "karvela-calc"))
if "karvela" not in sys.modules and str(BUILD_DIR / "src" / "python") not in sys.path:
    sys.path.insert(0, str(BUILD_DIR / "src" / "python"))


class Calc:
    """karvela-calc run as a script runs it: input on a file, the answer on standard output."""

    def __init__(self, tmp_path):
        self.tmp_path = tmp_path
        self.count = 0

    def run(self, text, *options):
        self.count += 1
        path = self.tmp_path / f"input{self.count}.json"
        path.write_bytes(text.encode("utf-8", "surrogatepass"))
        # A message may quote a byte of the input that is no UTF-8, which Python shows as U+FFFD.
        done = subprocess.run([str(CALC), *options, str(path)], capture_output=True,
                              encoding="utf-8", errors="replace", check=False)
        return done.returncode, done.stdout, done.stderr

    def output(self, *arguments):
        """Standard output of a run without input, such as --list-profiles."""
        done = subprocess.run([str(CALC), *arguments], capture_output=True, text=True, check=True)
        return done.stdout

    def answer(self, case, *options):
        """The answer text to one case (a dict or JSON text), without the closing newline."""
        text = case if isinstance(case, str) else json.dumps(case)
        status, out, err = self.run(text, *options)
        assert status == 0, err
        return out.removesuffix("\n")

    def refusal(self, case, *options):
        """The message karvela-calc gives for bad input, without its program name."""
        text = case if isinstance(case, str) else json.dumps(case)
        status, out, err = self.run(text, *options)
        assert status == 2 and out == "", (status, out, err)
        return err.removeprefix("karvela-calc: ").removesuffix("\n")


@pytest.fixture
def calc(tmp_path):
    return Calc(tmp_path)


SUPPORT_CODES = {
    "CantCant": range(601, 607),
    "CantFree": range(701, 709),
    "CantSimple": range(801, 809),
    "SimpleSimple": range(901, 911),
}


def random_classic_case(rng, profile_sizes):
    support = rng.choice(sorted(SUPPORT_CODES))
    L = rng.uniform(0.5, 20.0)
    case = {"support": support, "E": rng.choice([2.1e11, 7e10, rng.uniform(1e9, 3e11)]), "L": L,
            "Y": rng.uniform(0, L)}
    form = rng.random()
    if form < 0.6:
        case["Ix"] = rng.uniform(1e-7, 1e-3)
        case["Zx"] = rng.uniform(1e-6, 1e-2)
    elif form < 0.8:
        case["section"] = {"shape": rng.randint(1, 22),
                           "dims": [rng.uniform(0.005, 0.5) for _ in range(4)]}
    else:
        case["section"] = {"profile": "IPE", "size": rng.choice(profile_sizes)}
    loads = []
    for _ in range(rng.randint(0, 3)):
        loads.append({"case": rng.choice(list(SUPPORT_CODES[support]) + [0]),
                      "a1": rng.uniform(0, L * 1.1), "a2": rng.uniform(0, L),
                      "F1": rng.uniform(-5e4, 5e4), "F2": rng.choice([0, rng.uniform(-5e4, 5e4)])})
    case["loads"] = loads
    if rng.random() < 0.3:
        check = {"deflectionLimit": rng.choice([200, 250, 300, 500]),
                 "sigmaAllow": rng.uniform(1e8, 4e8)}
        if "profile" in case.get("section", {}) and rng.random() < 0.5:
            check["selfWeight"] = True
        case["check"] = check
    return case


def random_beam_case(rng):
    length = rng.choice([rng.uniform(1, 30), float(rng.randint(2, 20))])
    cuts = sorted(rng.uniform(0.1, length - 0.1) for _ in range(rng.randint(0, 2)))
    ends = [0.0, *cuts, length]
    segments = []
    for start, end in zip(ends, ends[1:]):
        segment = {"from": start, "to": end, "E": rng.uniform(1e10, 3e11),
                   "Ix": rng.uniform(1e-6, 1e-3)}
        if rng.random() < 0.6:
            segment["Zx"] = rng.uniform(1e-5, 1e-2)
        if rng.random() < 0.2:
            segment["selfWeight"] = rng.uniform(0, 2e3)
        segments.append(segment)
    supports = []
    places = rng.sample([0.0, length, *(rng.uniform(0, length) for _ in range(4))],
                        rng.randint(1, 4))
    for x in places:
        kind = rng.choice(["pinned", "pinned", "fixed", "guided", "spring", "rotationalSpring"])
        support = {"x": x, "kind": kind}
        if kind == "spring":
            support["k"] = rng.choice([0.0, rng.uniform(1e3, 1e8)])
        elif kind == "rotationalSpring":
            support["kTheta"] = rng.uniform(0, 1e8)
        elif kind in ("pinned", "fixed") and rng.random() < 0.2:
            support["settlement"] = rng.uniform(-0.01, 0.01)
        supports.append(support)
    loads = []
    for _ in range(rng.randint(1, 5)):
        kind = rng.choice(["point", "moment", "distributed"])
        if kind == "point":
            loads.append({"kind": kind, "x": rng.uniform(0, length), "F": rng.uniform(-5e4, 5e4)})
        elif kind == "moment":
            loads.append({"kind": kind, "x": rng.uniform(0, length), "M": rng.uniform(-5e4, 5e4)})
        else:
            a, b = sorted((rng.uniform(0, length), rng.uniform(0, length)))
            load = {"kind": kind, "from": a, "to": b, "q1": rng.uniform(-2e4, 2e4)}
            if rng.random() < 0.5:
                load["q2"] = rng.uniform(-2e4, 2e4)
            loads.append(load)
    beam = {"segments": segments, "supports": supports, "loads": loads}
    if rng.random() < 0.3:
        beam["hinges"] = [{"x": rng.uniform(0.05, length - 0.05)}]
    if rng.random() < 0.5:
        beam["x"] = [rng.uniform(0, length) for _ in range(rng.randint(1, 4))] + [0.0, length]
    return {"beam": beam}


@pytest.fixture(scope="session")
def random_cases():
    """A few thousand cases of every kind, the same on every run (seeded)."""
    import karvela

    rng = random.Random(27)
    sizes = [size["name"] for size in karvela.profiles("IPE") if size["available"]]
    cases = []
    for _ in range(1500):
        cases.append(random_classic_case(rng, sizes))
        cases.append(random_beam_case(rng))
    return cases
