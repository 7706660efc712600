"""Bad input raises, never crashes: what karvela-calc refuses raises ValueError with its own
message; what JSON cannot hold (other types, NaN, infinities) raises TypeError or ValueError
naming the field, as the tool names fields."""

import json
import random

import numpy as np
import pytest

import karvela

GOOD = {"support": "SimpleSimple", "E": 2.1e11, "Ix": 8.356e-6, "Zx": 8.36e-5, "L": 3.0,
        "loads": [{"case": 901, "a1": 1.5, "F1": 10000}]}
BEAM = {"beam": {"segments": [{"from": 0, "to": 10, "E": 2.1e11, "Ix": 8.356e-5}],
                 "supports": [{"x": 0, "kind": "pinned"}, {"x": 10, "kind": "pinned"}],
                 "loads": [{"kind": "point", "x": 5, "F": 1000}]}}


def changed(case, path, value):
    """A copy of the case with the value at path (keys and indices) replaced."""
    copy = json.loads(json.dumps(case))
    place = copy
    for step in path[:-1]:
        place = place[step]
    place[path[-1]] = value
    return copy


# Input the tool refuses, given to both as the same JSON.
REFUSED_BY_BOTH = [
    changed(GOOD, ["support"], "Sideways"),
    changed(GOOD, ["E"], "stiff"),
    changed(GOOD, ["loads", 0, "case"], 612),
    changed(GOOD, ["bogus"], 1),
    changed(GOOD, ["loads"], [{"case": 901}] * 4),
    changed(GOOD, ["section"], {"shape": 30, "dims": [0.1]}),
    changed(GOOD, ["check"], {"deflectionLimit": -1}),
    changed(BEAM, ["beam", "segments", 0, "E"], -1),
    changed(BEAM, ["beam", "supports", 0], {"x": 0, "kind": "spring", "k": -1}),
    changed(BEAM, ["beam", "supports", 1, "x"], 11),
    changed(BEAM, ["beam", "loads"], [{"kind": "point", "x": 1, "F": 1}] * 101),
    changed(BEAM, ["beam", "x"], [[[[[[[[[[1]]]]]]]]]]),
    {"beam": {}},
    {},
]


@pytest.mark.parametrize("case", REFUSED_BY_BOTH, ids=range(len(REFUSED_BY_BOTH)))
def test_refused_input_raises_the_tool_s_message(calc, case):
    with pytest.raises(ValueError) as error:
        karvela.solve(case)
    assert str(error.value) == calc.refusal(case)


# JSON texts, as a file would hold them, the tool's byte offsets included.
TEXTS = ['{"support": ', "\u00e9", '{"support": "SimpleSimple", "support": "CantFree"}', "{} {}",
         '{"E": 1e999}', "nul\u0000l", '"text"', "  \n"]


@pytest.mark.parametrize("text", TEXTS, ids=range(len(TEXTS)))
def test_refused_text_raises_the_tool_s_message(calc, text):
    with pytest.raises(ValueError) as error:
        karvela.solve(text)
    assert str(error.value) == calc.refusal(text)


def test_python_values_stand_for_the_json_the_tool_reads(calc):
    # A huge iterable is cut where the tool stops reading, a range is a list, a tuple an array.
    loads = range(10**12)
    with pytest.raises(ValueError) as error:
        karvela.solve(changed(BEAM, ["beam", "loads"], []) | {"beam": {"loads": loads}})
    assert str(error.value) == calc.refusal({"beam": {"loads": list(range(101))}})
    # A list that holds itself is nested too deep, whatever its depth.
    itself = []
    itself.append(itself)
    with pytest.raises(ValueError, match="nested deeper than a case is"):
        karvela.solve({"beam": {"x": itself}})
    # NumPy numbers and arrays, and whole numbers beyond 64 bits, are the numbers they hold.
    numpy_case = changed(BEAM, ["beam", "segments", 0, "E"], np.float32(2.5e11))
    numpy_case["beam"]["x"] = np.linspace(0, 10, 5)
    numpy_case["beam"]["supports"][1]["x"] = np.int64(10)
    numpy_case["beam"]["loads"][0]["F"] = 10**20
    plain = json.loads(json.dumps(numpy_case, default=lambda value: value.tolist()))
    assert karvela.solve(numpy_case).to_json() == calc.answer(plain)


# Values no JSON holds: (case, exception, message).
NOT_JSON = [
    (changed(GOOD, ["E"], float("nan")), ValueError, "case 0: E: must be a finite number, got nan"),
    (changed(GOOD, ["L"], float("inf")), ValueError, "case 0: L: must be a finite number, got inf"),
    (changed(BEAM, ["beam", "loads", 0, "F"], -float("inf")), ValueError,
     "case 0: beam.loads[0].F: must be a finite number, got -inf"),
    (changed(GOOD, ["E"], 10**400), ValueError, "case 0: E: must be a finite number"),
    (changed(GOOD, ["support"], "\ud800"), ValueError, "case 0: support: a text that UTF-8"),
    ({"\ud800": 1}, ValueError, "case 0: case: a field's name that UTF-8"),
    (changed(GOOD, ["E"], {1, 2}), TypeError, "case 0: E: must be a number, text, true, false, "
                                             "None, list or dict, got set"),
    (changed(GOOD, ["E"], b"2.1e11"), TypeError, "got bytes"),
    (changed(GOOD, ["E"], 1j), TypeError, "got complex"),
    ({1: "one"}, TypeError, "case 0: case: a field's name must be a text, got int"),
    (object(), TypeError, "case 0: case: must be a number"),
    (None, ValueError, "case 0: case: must be an object"),
    ("{\"support\": \"\ud800\"}", ValueError, "case 0: case: a text that UTF-8 cannot hold"),
]


@pytest.mark.parametrize("case, exception, message", NOT_JSON, ids=range(len(NOT_JSON)))
def test_values_no_json_holds_raise(case, exception, message):
    with pytest.raises(exception) as error:
        karvela.solve(case)
    assert message in str(error.value)


def test_a_batch_is_solve_many_s():
    for batch in [[GOOD], (GOOD, BEAM), []]:
        with pytest.raises(TypeError, match="solve_many"):
            karvela.solve(batch)
    with pytest.raises(TypeError, match="single dict"):
        karvela.solve_many(GOOD)


def random_value(rng, depth=0):
    kinds = ["float", "int", "str", "none", "bool", "nan", "big", "bytes", "object"]
    if depth < 4:
        kinds += ["list", "dict", "dict"]
    kind = rng.choice(kinds)
    if kind == "list":
        return [random_value(rng, depth + 1) for _ in range(rng.randint(0, 4))]
    if kind == "dict":
        keys = ["support", "E", "Ix", "Zx", "L", "loads", "case", "a1", "F1", "beam", "segments",
                "supports", "x", "kind", "from", "to", "section", "shape", "dims", "check",
                "format", "window", rng.choice([1, "odd"])]
        return {rng.choice(keys): random_value(rng, depth + 1) for _ in range(rng.randint(0, 6))}
    return {"float": lambda: rng.uniform(-1e3, 1e3), "int": lambda: rng.randint(-5, 1000),
            "str": lambda: rng.choice(["pinned", "SimpleSimple", "", "\u00e9", "point"]),
            "none": lambda: None, "bool": lambda: rng.random() < 0.5, "nan": lambda: float("nan"),
            "big": lambda: 10**rng.randint(18, 400), "bytes": lambda: b"x",
            "object": lambda: object()}[kind]()


def test_random_values_raise_or_answer_never_crash():
    rng = random.Random(2027)
    outcomes = set()
    for _ in range(3000):
        case = random_value(rng)
        try:
            result = karvela.solve(case)
            outcomes.add("ok" if result.ok else "refused")
        except (ValueError, TypeError) as error:
            outcomes.add(type(error).__name__)
            assert str(error).startswith(("case", "input"))
    assert {"ValueError", "TypeError"} <= outcomes
