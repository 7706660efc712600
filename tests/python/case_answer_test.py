"""The batch call gives the answers one call at a time gives, on any number of its own threads
and from Python threads at once (it lets go of the GIL), and refuses a batch as the tool does."""

import concurrent.futures

import pytest

import karvela


def texts(results):
    return [result.to_json() for result in results]


def test_batch_threads_give_the_answers_of_one_by_one(random_cases):
    cases = random_cases[:800]
    one_by_one = [karvela.solve(case).to_json() for case in cases]
    for jobs in (1, 2, 3, 8):
        assert texts(karvela.solve_many(cases, jobs=jobs)) == one_by_one
    # Any iterable: a generator is read once, in order.
    assert texts(karvela.solve_many(case for case in cases)) == one_by_one


def test_python_threads_at_once_give_the_same_answers(random_cases):
    cases = random_cases[:800]
    one_by_one = [karvela.solve(case).to_json() for case in cases]
    chunks = [cases[start:start + 50] for start in range(0, len(cases), 50)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        batches = list(pool.map(lambda chunk: texts(karvela.solve_many(chunk, jobs=2)), chunks))
        singles = list(pool.map(lambda case: karvela.solve(case).to_json(), cases))
    assert [text for batch in batches for text in batch] == one_by_one
    assert singles == one_by_one


def test_a_bad_case_refuses_the_batch_naming_the_first(calc, random_cases):
    cases = list(random_cases[:500])
    cases[300] = {"support": "Upside"}
    cases[420] = {"support": "Downside"}
    for jobs in (1, 2, 4):
        with pytest.raises(ValueError) as error:
            karvela.solve_many(cases, jobs=jobs)
        assert str(error.value) == calc.refusal(cases)
        assert str(error.value).startswith("case 300: ")
    # One no JSON holds is found before anything is calculated, and named alike.
    cases[10] = {"E": float("nan")}
    with pytest.raises(ValueError, match="^case 10: E: must be a finite number"):
        karvela.solve_many(cases, jobs=2)


@pytest.mark.parametrize("jobs", [0, -1, 257])
def test_jobs_out_of_range_are_refused(jobs):
    with pytest.raises(ValueError, match="jobs: needs a whole number from 1 to 256"):
        karvela.solve_many([], jobs=jobs)


def test_an_empty_batch_answers_nothing():
    assert karvela.solve_many([]) == []


def test_batch_results_give_values_as_single_results(random_cases):
    beams = [case for case in random_cases[:400] if "beam" in case]
    for batch_result, case in zip(karvela.solve_many(beams, jobs=2), beams):
        single = karvela.solve(case)
        if not single.ok:
            with pytest.raises(ValueError):
                batch_result.lines()
            continue
        assert batch_result.length == single.length
        for name, line in single.lines(points=11).items():
            assert batch_result.lines(points=11)[name].tolist() == line.tolist()
