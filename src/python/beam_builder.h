#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

namespace karvela::python {

// A general beam built in code, kept as the "beam" object of a karvela-calc case: solving it
// reads that object with the tool's own reader, so a value the tool refuses is refused with the
// tool's words ("case 0: beam.supports[1].k: must be a number of at least 0, got -1").
// Everything in base SI units: m, N, N m, N/m, Pa, m^4, m^3.
class BeamBuilder {
public:
    // One segment over the whole length when E and Ix are given; else segment() gives them.
    BeamBuilder(pybind11::object length, pybind11::object E, pybind11::object Ix,
                pybind11::object Zx, pybind11::object selfWeight);

    void Segment(pybind11::object start, pybind11::object end, pybind11::object E,
                 pybind11::object Ix, pybind11::object Zx, pybind11::object selfWeight,
                 pybind11::object group, pybind11::object category);
    void Support(pybind11::object x, const std::string& kind, pybind11::object k,
                 pybind11::object kTheta, pybind11::object settlement);
    void Hinge(pybind11::object x);
    // A load's name and group are labels; its group and category (an imposed load's, 'A' to
    // 'H') place it in the load combinations.
    void PointLoad(pybind11::object x, pybind11::object F, pybind11::object name,
                   pybind11::object group, pybind11::object category);
    void MomentLoad(pybind11::object x, pybind11::object M, pybind11::object name,
                    pybind11::object group, pybind11::object category);
    void DistributedLoad(pybind11::object start, pybind11::object end, pybind11::object q1,
                         pybind11::object q2, pybind11::object name, pybind11::object group,
                         pybind11::object category);
    void At(pybind11::object positions);
    // The load combinations of the case: the set's name and, where given, the case's "groups",
    // "factors" and "deflectionCombination", as karvela-calc reads them.
    void Combine(pybind11::object set, pybind11::object groups, pybind11::object factors,
                 pybind11::object deflectionCombination);

    // {"beam": {...}}, what karvela-calc reads for this beam; a fresh dict each time.
    pybind11::dict Case() const;
    pybind11::object Length() const { return length_; }

private:
    pybind11::object length_;
    pybind11::dict wholeSegment_;  // the segment of the constructor, until segment() is called
    pybind11::list segments_;
    pybind11::list supports_;
    pybind11::list hinges_;
    pybind11::list loads_;
    pybind11::list positions_;
    pybind11::dict caseFields_;  // beside "beam": the combinations
    bool positionsGiven_ = false;
};

}  // namespace karvela::python
