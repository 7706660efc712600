"""The module answers as karvela-calc answers: the same text for the same case, on the shipped
examples and on a few thousand random cases, with and without lines."""

import json
import math

import numpy as np
import pytest

import karvela
from conftest import SOURCE_DIR

EXAMPLES = sorted([*SOURCE_DIR.glob("examples/*.json"), *SOURCE_DIR.glob("examples/*.karvela"),
                   *SOURCE_DIR.glob("doc/examples/*.json")])


@pytest.mark.parametrize("path", EXAMPLES, ids=lambda path: path.name)
@pytest.mark.parametrize("lines", [False, True])
def test_example_cases_answer_as_karvela_calc(calc, path, lines):
    options = ["--lines"] if lines else []
    expected = calc.answer(path.read_text(), *options)
    case = json.loads(path.read_text())
    assert karvela.solve(case, lines=lines).to_json() == expected
    # The text itself, as a file holds it, and to_dict() as json.loads reads the tool's answer.
    from_text = karvela.solve(path.read_text(), lines=lines)
    assert from_text.to_json() == expected
    assert from_text.to_dict() == json.loads(expected)


def test_random_cases_answer_bit_for_bit_as_karvela_calc(calc, random_cases):
    expected = calc.answer(json.dumps(random_cases), "--jobs", "2")
    results = karvela.solve_many(random_cases, jobs=2)
    assert "[" + ",".join(result.to_json() for result in results) + "]" == expected
    # Both kinds and both outcomes are among them, so every path was compared.
    answers = [result.to_dict() for result in results]
    assert any(answer["ok"] and "deflectionMax" in answer for answer in answers)
    assert any(answer["ok"] and "spans" in answer for answer in answers)
    assert any(not answer["ok"] and "reason" in answer for answer in answers)
    assert any(not answer["ok"] and "reason" not in answer for answer in answers)


def test_random_cases_one_by_one_and_with_lines(calc, random_cases):
    some = random_cases[:40]
    expected = json.loads(calc.answer(json.dumps(some), "--lines"))
    for case, answer in zip(some, expected):
        result = karvela.solve(case, lines=True)
        assert result.to_dict() == answer
        assert result.ok == answer["ok"]


def test_answers_read_back_to_the_same_doubles(calc):
    # Values whose shortest texts are long, and a negative zero: json.loads keeps every bit.
    case = {"beam": {"segments": [{"from": 0, "to": 0.1 + 0.2, "E": 2.1e11, "Ix": 1 / 3 * 1e-4}],
                     "supports": [{"x": 0, "kind": "fixed"}],
                     "loads": [{"kind": "point", "x": 0.1 + 0.2, "F": 1e4 / 3}]}}
    result = karvela.solve(case)
    answer = json.loads(calc.answer(case))
    tip = result.to_dict()["freeEnds"][0]
    assert tip == answer["freeEnds"][0]
    assert np.float64(tip["deflection"]).tobytes() == np.float64(
        answer["freeEnds"][0]["deflection"]).tobytes()


def test_refused_cases_are_results_not_errors(calc):
    cases = [
        # The window's input check: a load beyond the span.
        {"support": "SimpleSimple", "E": 2.1e11, "Ix": 8.356e-6, "Zx": 8.36e-5, "L": 3,
         "loads": [{"case": 901, "a1": 4, "F1": 1000}]},
        # The solver: one pin lets the beam turn.
        {"beam": {"segments": [{"from": 0, "to": 5, "E": 2.1e11, "Ix": 1e-5}],
                  "supports": [{"x": 0, "kind": "pinned"}],
                  "loads": [{"kind": "point", "x": 2, "F": 1000}]}},
    ]
    for case in cases:
        result = karvela.solve(case)
        assert not result.ok
        assert result.message == json.loads(calc.answer(case))["message"]
        assert result.reactions is None
    with pytest.raises(ValueError, match="rigid body"):
        karvela.solve(cases[1]).moment(1.0)


def test_profiles_and_autosize_are_karvela_calc_s(calc):
    assert karvela.profiles() == json.loads(calc.output("--list-profiles", "--json"))
    hea = json.loads(calc.output("--list-profiles", "HEA", "--json"))
    assert karvela.profiles("HEA") == hea["sizes"]
    with pytest.raises(ValueError, match="BOGUS"):
        karvela.profiles("BOGUS")

    case = {"support": "SimpleSimple", "E": 2.1e11, "L": 6, "loads": [{"case": 907, "F1": 8000}],
            "check": {"deflectionLimit": 300, "sigmaAllow": 2.35e8, "selfWeight": True}}
    expected = json.loads(calc.answer(case, "--autosize", "IPE"))
    assert expected["size"] is not None
    assert karvela.lightest_profile(case, "IPE") == expected
    unchecked = {"support": "SimpleSimple", "E": 2.1e11, "L": 6}
    with pytest.raises(ValueError) as error:
        karvela.lightest_profile(unchecked, "IPE")
    assert str(error.value) == calc.refusal(unchecked, "--autosize", "IPE")


# The properties of plane areas (Gere and Goodno, Mechanics of Materials, the appendix of that
# name): a rectangle b x h has Ix = b h^3 / 12 and Zx = b h^2 / 6; a circle of diameter d,
# Ix = pi d^4 / 64 and Zx = pi d^3 / 32; a ring D, d, Ix = pi (D^4 - d^4) / 64 and Zx = 2 Ix / D.
# Rows: a 100 x 200 mm rectangle, a 50 mm bar, a 100 mm square, a 100/80 mm tube.
SECTION_ROWS = [
    # shape, dims (m), Ix (m^4), Zx (m^3)
    (1, [0.1, 0.2], 0.1 * 0.2**3 / 12, 0.1 * 0.2**2 / 6),
    (2, [0.05], math.pi * 0.05**4 / 64, math.pi * 0.05**3 / 32),
    (3, [0.1], 0.1**4 / 12, 0.1**3 / 6),
    (6, [0.1, 0.08], math.pi * (0.1**4 - 0.08**4) / 64, math.pi * (0.1**4 - 0.08**4) / 32 / 0.1),
]


@pytest.mark.parametrize("shape, dims, Ix, Zx", SECTION_ROWS)
def test_section_properties_of_the_handbook(shape, dims, Ix, Zx):
    properties = karvela.section_properties(shape, dims)
    assert properties["Ix"] == pytest.approx(Ix, rel=1e-12)
    assert properties["Zx"] == pytest.approx(Zx, rel=1e-12)


def test_every_shape_is_listed_and_bad_sections_are_refused():
    shapes = karvela.shapes()
    assert [shape["number"] for shape in shapes] == list(range(1, 23))
    assert all(shape["name"] and shape["dims"] for shape in shapes)
    for shape, dims, message in [
        (23, [0.1], "section.shape"),
        (1, [0.1, -0.2], "gives no section"),
        (1, [0.1, 0.2, 0.3, 0.4, 0.5], "at most 4 dimensions"),
        (1, [0.1, float("nan")], "finite"),
    ]:
        with pytest.raises(ValueError, match=message):
            karvela.section_properties(shape, dims)
