#!/usr/bin/env python3
"""Every example of karvela-calc's input holds to its JSON Schema, and so does the answer the
program gives for it; the answers the README and the manual page show are the program's own.

Usage: validate_examples.py PROGRAM SOURCE_DIR

The examples: every case in examples/ and doc/examples/, the seeds of the beam fuzzer (beam objects), the JSON
blocks of README.md, and the JSON the manual page shows (roff escapes undone). An example that is
an answer ("ok" at its top) is compared with the program's answer to the input before it: every
field it shows has the program's value (numbers to 1e-9 of the largest magnitude in the answer,
so a change in the last digits of the solver does not make the documentation wrong)."""

import json
import pathlib
import re
import subprocess
import sys

try:
    import jsonschema
except ImportError:
    sys.exit("validate_examples: needs the Python module jsonschema (Debian: python3-jsonschema)")


def load_validator(path):
    schema = json.loads(path.read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def run(program, text):
    done = subprocess.run([program], input=text.encode(), capture_output=True, check=False)
    if done.returncode != 0:
        raise AssertionError(f"karvela-calc exited with {done.returncode}: {done.stderr.decode()}")
    return json.loads(done.stdout)


def largest_magnitude(value):
    if isinstance(value, dict):
        return max((largest_magnitude(v) for v in value.values()), default=0.0)
    if isinstance(value, list):
        return max((largest_magnitude(v) for v in value), default=0.0)
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return abs(value)
    return 0.0


def same(shown, actual, scale, where):
    """Every field `shown` gives is in `actual` with the same value."""
    if isinstance(shown, dict):
        if not isinstance(actual, dict):
            raise AssertionError(f"{where}: the program gives no object here")
        for key, value in shown.items():
            if key not in actual:
                raise AssertionError(f"{where}.{key}: not in the program's answer")
            same(value, actual[key], scale, f"{where}.{key}")
    elif isinstance(shown, list):
        if not isinstance(actual, list) or len(shown) != len(actual):
            raise AssertionError(f"{where}: the program gives another list")
        for index, (a, b) in enumerate(zip(shown, actual)):
            same(a, b, scale, f"{where}[{index}]")
    elif isinstance(shown, (int, float)) and not isinstance(shown, bool):
        if abs(shown - actual) > 1e-9 * scale:
            raise AssertionError(f"{where}: shown {shown}, the program gives {actual}")
    elif shown != actual:
        raise AssertionError(f"{where}: shown {shown!r}, the program gives {actual!r}")


def readme_blocks(text):
    return re.findall(r"```json\n(.*?)```", text, re.S)


def man_blocks(text):
    """The JSON of the page's examples: an .EX block that is JSON, or the quoted text an echo
    hands the program."""
    blocks = []
    for block in re.findall(r"^\.EX\n(.*?)^\.EE", text, re.S | re.M):
        plain = block.replace("\\-", "-").replace("\\e", "\\").replace("\\(dq", '"')
        quoted = re.match(r"echo '(.*)' \|", plain, re.S)
        if quoted:
            blocks.append(quoted.group(1))
        elif plain.lstrip().startswith(("{", "[")):
            blocks.append(plain)
    return blocks


def main():
    program, source = sys.argv[1], pathlib.Path(sys.argv[2])
    inputs = load_validator(source / "doc/schema/karvela-calc-input.schema.json")
    answers = load_validator(source / "doc/schema/karvela-calc-answer.schema.json")

    examples = []  # (name, text) in reading order
    for folder in ("examples", "doc/examples"):
        # The cases; the Python module's example scripts live beside them.
        for path in sorted((source / folder).iterdir()):
            if path.suffix in (".json", ".karvela"):
                examples.append((str(path.relative_to(source)), path.read_text()))
    for path in sorted((source / "fuzz/corpus/beam_input").iterdir()):
        examples.append((str(path.relative_to(source)), '{"beam": ' + path.read_text() + "}"))
    for index, block in enumerate(readme_blocks((source / "README.md").read_text())):
        examples.append((f"README.md, JSON block {index + 1}", block))
    man_page = (source / "doc/man/karvela-calc.1.in").read_text()
    for index, block in enumerate(man_blocks(man_page)):
        examples.append((f"karvela-calc.1, example {index + 1}", block))

    failures = []
    checked = 0
    last_answer = None
    for name, text in examples:
        try:
            value = json.loads(text)
            is_answer = isinstance(value, dict) and "ok" in value
            if is_answer:
                if last_answer is None:
                    raise AssertionError("an answer shown before any input")
                same(value, last_answer, largest_magnitude(last_answer), "answer")
                # The README shows an answer whole; the manual page a part of one.
                if name.startswith("README"):
                    answers.validate(value)
            else:
                inputs.validate(value)
                last_answer = run(program, text)
                answers.validate(last_answer)
            checked += 1
        except (AssertionError, ValueError, jsonschema.ValidationError) as error:
            failures.append(f"{name}: {str(error).splitlines()[0]}")
    for failure in failures:
        print("validate_examples:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"validate_examples: {checked} examples and their answers hold to the schemas")


if __name__ == "__main__":
    main()
