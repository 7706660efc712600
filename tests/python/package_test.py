"""The installed package: `cmake --install` puts it, its type stub and the py.typed marker in the
interpreter's package folder, and an interpreter that reads no environment and no user folder
imports it from there and calculates. The stub names everything the module offers."""

import ast
import os
import pathlib
import subprocess
import sys

import karvela
from conftest import BUILD_DIR, SOURCE_DIR

INTERPRETER = "/usr/bin/python3" if pathlib.Path("/usr/bin/python3").exists() else sys.executable


def test_the_installed_module_imports_from_a_clean_interpreter(tmp_path):
    cmake = os.environ.get("KARVELA_CMAKE", "cmake")
    # As the Debian package installs it: under /usr, into a scratch root.
    subprocess.run([cmake, "--install", str(BUILD_DIR), "--component", "python", "--prefix", "/usr"],
                   env={**os.environ, "DESTDIR": str(tmp_path)}, check=True, capture_output=True)
    modules = list(tmp_path.glob("usr/lib/python3*/*-packages/karvela/_karvela.*.so"))
    assert len(modules) == 1, sorted(str(path) for path in tmp_path.rglob("*"))
    package = modules[0].parent
    for name in ("__init__.py", "__init__.pyi", "py.typed"):
        assert (package / name).is_file(), name
    folder = package.parent
    code = ("import sys; sys.path.insert(0, sys.argv[1]); import karvela; "
            "assert karvela.__file__.startswith(sys.argv[1]), karvela.__file__; "
            "beam = karvela.Beam(4.0, E=2.1e11, Ix=1e-5).support(0).support(4).point_load(2, 1e3); "
            "print(beam.solve().reactions[0]['force'])")
    done = subprocess.run([INTERPRETER, "-I", "-c", code, str(folder)], cwd=tmp_path,
                          env={"PATH": "/usr/bin:/bin"}, capture_output=True, text=True, check=False)
    assert done.returncode == 0, done.stderr
    assert float(done.stdout) == 500.0


def stub_names():
    tree = ast.parse((SOURCE_DIR / "src" / "python" / "karvela" / "__init__.pyi").read_text())
    names = {}
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            names[node.name] = {item.name for item in node.body
                                if isinstance(item, ast.FunctionDef)} | {
                item.target.id for item in node.body if isinstance(item, ast.AnnAssign)}
        elif isinstance(node, ast.FunctionDef):
            names[node.name] = set()
        elif isinstance(node, ast.AnnAssign):
            names[node.target.id] = set()
    return names


def test_the_stub_names_everything_the_module_offers_with_its_docstring():
    names = stub_names()
    public = [name for name in dir(karvela) if not name.startswith("_")]
    for name in public:
        assert name in names, f"the stub lacks {name}"
        item = getattr(karvela, name)
        assert item.__doc__, f"{name} has no docstring"
        if isinstance(item, type):
            # Methods of its own and those it inherits from a class of the module.
            stubbed = set(names[name])
            for base in item.__mro__[1:]:
                stubbed |= names.get(base.__name__, set())
            for member in dir(item):
                if not member.startswith("_"):
                    assert member in stubbed, f"the stub lacks {name}.{member}"
                    assert getattr(item, member).__doc__, f"{name}.{member} has no docstring"
    assert "__version__" in names
