# Karvela's beam engine, the calculation of karvela-calc called in-process. The code is the
# extension karvela._karvela; the package gives its names, its docstring and its type stub.

from ._karvela import (
    Beam,
    BeamResult,
    Result,
    __doc__,
    __version__,
    lightest_profile,
    profiles,
    section_properties,
    shapes,
    solve,
    solve_many,
)

# The classes are the package's own, whichever file holds their code.
for _class in (Beam, BeamResult, Result):
    _class.__module__ = __name__
del _class

__all__ = ["Beam", "BeamResult", "Result", "lightest_profile", "profiles", "section_properties",
           "shapes", "solve", "solve_many"]
