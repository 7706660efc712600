"""The Python examples in examples/ run as the README shows them: the two-span beam draws its
picture, and the parametric study runs (on fewer beams, to stay quick)."""

import os
import subprocess
import sys

import karvela
from conftest import SOURCE_DIR

ENVIRONMENT = {**os.environ, "MPLBACKEND": "Agg",
               "PYTHONPATH": os.path.dirname(os.path.dirname(karvela.__file__))}


def test_the_two_span_beam_is_drawn(tmp_path):
    picture = tmp_path / "two_span.png"
    done = subprocess.run([sys.executable, str(SOURCE_DIR / "examples" / "two_span_beam.py"),
                           str(picture)], env=ENVIRONMENT, capture_output=True, text=True,
                          check=False)
    assert done.returncode == 0, done.stderr
    assert picture.stat().st_size > 10_000
    assert "support at x = 5 m" in done.stdout


def test_the_parametric_study_runs():
    done = subprocess.run([sys.executable, str(SOURCE_DIR / "examples" / "parametric_study.py"),
                           "--count", "2000", "--jobs", "2"], env=ENVIRONMENT,
                          capture_output=True, text=True, check=False)
    assert done.returncode == 0, done.stderr
    assert done.stdout.startswith("2000 beams in ")
    assert "pass L/250" in done.stdout
