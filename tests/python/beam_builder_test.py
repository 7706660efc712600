"""A beam built in code is the case of its dict, and its result gives values anywhere, as
numbers or arrays, from the same solution as the answer."""

import json

import numpy as np
import pytest

import karvela
from conftest import SOURCE_DIR

E = 2.1e11  # Pa
IX = 8.356e-5  # m^4
ZX = 5.57e-4  # m^3


def two_span(q=10e3, span=6.0):
    beam = karvela.Beam(length=2 * span, E=E, Ix=IX, Zx=ZX)
    beam.support(0).support(span).support(2 * span)
    return beam.distributed_load(0, 2 * span, q)


def test_a_continuous_beam_of_two_equal_spans_as_the_handbook_gives_it():
    # AISC Steel Construction Manual, Table 3-23, case 29 (continuous beam, two equal spans,
    # uniform load on both): R1 = R3 = 3wl/8, R2 = 10wl/8, M at the middle support = -wl^2/8,
    # largest positive M = 9wl^2/128 at 3l/8, largest deflection wl^4/(185 EI) at 0.4215 l.
    q, span = 10e3, 6.0
    result = two_span(q, span).solve()
    forces = [reaction["force"] for reaction in result.reactions]
    assert forces == pytest.approx([3 * q * span / 8, 10 * q * span / 8, 3 * q * span / 8],
                                   rel=1e-12)
    assert result.moment(span) == pytest.approx(-q * span**2 / 8, rel=1e-12)
    assert result.moment(3 * span / 8) == pytest.approx(9 * q * span**2 / 128, rel=1e-12)
    deflection = result.extremes["deflection"]["max"]
    assert deflection["value"] == pytest.approx(q * span**4 / (185 * E * IX), rel=2e-3)
    assert deflection["x"] == pytest.approx(0.4215 * span, rel=1e-3)


def test_the_built_beam_is_the_case_of_its_dict(calc):
    beam = (karvela.Beam(10.0)
            .segment(0, 4, E, IX, Zx=ZX)
            .segment(4, 10, E, 2 * IX, Zx=2 * ZX, self_weight=400)
            .support(0, "fixed", settlement=0.001)
            .support(7, "spring", k=5e6)
            .support(10, "rotational_spring", k_theta=1e6)
            .hinge(3)
            .point_load(2, 5e3, name="crane", group="live")
            .moment_load(5, -2e3)
            .distributed_load(1, 9, 2e3, 4e3)
            .at([2.5, 7.5]).at(9))
    case = beam.to_dict()
    assert case["beam"]["supports"][2]["kind"] == "rotationalSpring"
    assert case["beam"]["x"] == [2.5, 7.5, 9]
    assert beam.solve().to_json() == calc.answer(case)
    assert beam.solve(lines=True).to_json() == calc.answer(case, "--lines")
    assert beam.length == 10.0


def test_values_anywhere_are_those_of_the_answer():
    beam = two_span().point_load(3, 20e3).moment_load(9, 15e3).at([0, 3, 6, 9, 12])
    result = beam.solve()
    at = result.to_dict()["at"]
    names = {"deflection": "deflection", "slope": "slope", "moment": "moment", "shear": "shear",
             "stress": "stress"}
    for point in at:
        values = result.values(point["x"])
        for name in names:
            assert values[name] == point[name]
        for name, left in point.get("left", {}).items():
            assert result.values(point["x"], side="left")[name] == left
    # Arrays give arrays of their shape, element by element the scalars.
    grid = np.linspace(0, 12, 61).reshape(61, 1)
    moments = result.moment(grid)
    assert moments.shape == (61, 1)
    assert [result.moment(float(x)) for x in grid.ravel()] == list(moments.ravel())
    assert list(result.shear([3.0, 3.0])) == [result.shear(3.0)] * 2
    # The jump under the force, left and right.
    assert result.shear(3.0, side="left") - result.shear(3.0) == pytest.approx(20e3, rel=1e-12)


def test_lines_are_karvela_calc_s_lines(calc):
    beam = two_span().hinge(2).support(4, "pinned").point_load(3, 1e3)
    answer = json.loads(calc.answer(beam.to_dict(), "--lines"))
    lines = beam.solve().lines()
    for name in ("x", "deflection", "slope", "moment", "shear", "stress"):
        assert lines[name].tolist() == answer[name]
    coarse = beam.solve().lines(points=3)
    assert coarse["x"][0] == 0 and coarse["x"][-1] == 12
    assert len(coarse["x"]) < len(lines["x"])


def test_a_beam_with_load_combinations_is_the_shipped_example(calc):
    example = SOURCE_DIR / "doc" / "examples" / "floor_beam_combinations.json"
    beam = (karvela.Beam(12.0)
            .segment(0, 12, 2.1e11, 8.356e-5, Zx=5.57e-4, self_weight=422)
            .support(0).support(5).support(10)
            .distributed_load(0, 12, 6000, name="screed and finishes", group="G")
            .distributed_load(0, 12, 7500, name="office floor", group="Q", category="B")
            .point_load(12, 4000, name="parapet", group="G")
            .distributed_load(10, 12, 2000, name="balcony snow", group="S")
            .combine("EN1990-6.10ab", deflection_combination="quasi-permanent"))
    assert beam.solve().to_json() == calc.answer(example.read_text())
    assert "envelope" in json.dumps(beam.solve().to_dict())


BAD_POSITIONS = [
    (-0.5, ValueError, "x: must lie on the beam, from 0 to 12, got -0.5"),
    (12.5, ValueError, "x: must lie on the beam"),
    (float("nan"), ValueError, "x: must be a finite number"),
    ([1.0, float("inf")], ValueError, "x[1]: must be a finite number"),
    ("three", TypeError, "x: must be a number or an array of numbers"),
    ([[1.0], [2.0, 3.0]], TypeError, "x: must be a number or an array of numbers"),
]


@pytest.mark.parametrize("x, exception, message", BAD_POSITIONS, ids=range(len(BAD_POSITIONS)))
def test_positions_off_the_beam_raise(x, exception, message):
    result = two_span().solve()
    with pytest.raises(exception, match=message.replace("[", r"\[")):
        result.moment(x)


def test_builder_faults_raise_with_the_tool_s_words(calc):
    beam = two_span().support(3, "spring", k=-1)
    with pytest.raises(ValueError) as error:
        beam.solve()
    assert str(error.value) == calc.refusal(beam.to_dict())
    with pytest.raises(ValueError, match="side"):
        two_span().solve().moment(1.0, side="middle")
    with pytest.raises(ValueError, match="the last segment ends at x = 8"):
        karvela.Beam(10.0).segment(0, 8, E, IX).to_dict()
    with pytest.raises(ValueError, match="points"):
        two_span().solve().lines(points=1)
    # No stiffness given: the tool says what is missing.
    with pytest.raises(ValueError, match="segments"):
        karvela.Beam(5.0).support(0, "fixed").solve()
