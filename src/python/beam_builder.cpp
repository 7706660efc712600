/*
 * Collects a beam description from Python calls into pybind11 lists and dicts and hands it out as
 * one case dict through Case. Each adding method appends one dict built from its arguments,
 * leaving out optional ones that are None, while At and Combine set state that Case reads. Case
 * can be called at any point: it puts segments, supports, hinges, loads and the optional positions
 * under "beam" and places the combination fields beside it.
 */
#include "python/beam_builder.h"

#include <cmath>

namespace py = pybind11;

namespace karvela::python {
namespace {

// None means "not given", so the key is left out; a value of 0 or an empty string is still set.
void SetIfGiven(py::dict& item, const char* key, const py::object& value) {
    if (!value.is_none()) {
        item[key] = value;
    }
}

void AddLabels(py::dict& load, const py::object& name, const py::object& group,
               const py::object& category) {
    SetIfGiven(load, "name", name);
    SetIfGiven(load, "group", group);
    SetIfGiven(load, "category", category);
}

// The kinds as karvela-calc names them; the Python spelling of the rotational spring too.
std::string KindName(const std::string& kind) {
    // Only this one spelling is mapped; every other kind passes through unchanged.
    return kind == "rotational_spring" ? "rotationalSpring" : kind;
}

}  // namespace

BeamBuilder::BeamBuilder(py::object length, py::object E, py::object Ix, py::object Zx,
                         py::object selfWeight)
    : length_(std::move(length)) {
    // The whole-beam segment runs from 0 to the length and is made only when E or Ix is given; Zx
    // or selfWeight alone do not make one.
    if (!E.is_none() || !Ix.is_none()) {
        wholeSegment_["from"] = py::float_(0.0);
        wholeSegment_["to"] = length_;
        SetIfGiven(wholeSegment_, "E", E);
        SetIfGiven(wholeSegment_, "Ix", Ix);
        SetIfGiven(wholeSegment_, "Zx", Zx);
        SetIfGiven(wholeSegment_, "selfWeight", selfWeight);
    }
}

void BeamBuilder::Segment(py::object start, py::object end, py::object E, py::object Ix,
                          py::object Zx, py::object selfWeight, py::object group,
                          py::object category) {
    py::dict segment;
    segment["from"] = start;
    segment["to"] = end;
    // Unlike the optional fields, E and Ix are always written, None included.
    segment["E"] = E;
    segment["Ix"] = Ix;
    SetIfGiven(segment, "Zx", Zx);
    SetIfGiven(segment, "selfWeight", selfWeight);
    SetIfGiven(segment, "group", group);
    SetIfGiven(segment, "category", category);
    segments_.append(segment);
}

void BeamBuilder::Support(py::object x, const std::string& kind, py::object k, py::object kTheta,
                          py::object settlement) {
    py::dict support;
    support["x"] = x;
    support["kind"] = KindName(kind);
    SetIfGiven(support, "k", k);
    SetIfGiven(support, "kTheta", kTheta);
    SetIfGiven(support, "settlement", settlement);
    supports_.append(support);
}

void BeamBuilder::Hinge(py::object x) {
    py::dict hinge;
    hinge["x"] = x;
    hinges_.append(hinge);
}

void BeamBuilder::PointLoad(py::object x, py::object F, py::object name, py::object group,
                            py::object category) {
    py::dict load;
    load["kind"] = "point";
    load["x"] = x;
    load["F"] = F;
    AddLabels(load, name, group, category);
    loads_.append(load);
}

void BeamBuilder::MomentLoad(py::object x, py::object M, py::object name, py::object group,
                             py::object category) {
    py::dict load;
    load["kind"] = "moment";
    load["x"] = x;
    load["M"] = M;
    AddLabels(load, name, group, category);
    loads_.append(load);
}

void BeamBuilder::DistributedLoad(py::object start, py::object end, py::object q1, py::object q2,
                                  py::object name, py::object group, py::object category) {
    py::dict load;
    load["kind"] = "distributed";
    load["from"] = start;
    load["to"] = end;
    load["q1"] = q1;
    SetIfGiven(load, "q2", q2);
    AddLabels(load, name, group, category);
    loads_.append(load);
}

void BeamBuilder::At(py::object positions) {
    // This is set before the argument is looked at, so even an empty sequence puts an empty "x"
    // list into the case.
    positionsGiven_ = true;
    // Strings are Python sequences and are excluded so that "abc" is not split into characters.
    // Calls add up: At([1, 2.5]) then At(4) gives [1, 2.5, 4].
    if (PySequence_Check(positions.ptr()) && !PyUnicode_Check(positions.ptr())) {
        for (const py::handle x : py::iter(positions)) {
            positions_.append(x);
        }
    } else {
        positions_.append(positions);
    }
}

void BeamBuilder::Combine(py::object set, py::object groups, py::object factors,
                          py::object deflectionCombination) {
    // A fresh dict on each call means only the last Combine counts, so fields it leaves as None do
    // not keep values from an earlier call.
    caseFields_ = py::dict();
    caseFields_["combinations"] = set;
    SetIfGiven(caseFields_, "groups", groups);
    SetIfGiven(caseFields_, "factors", factors);
    SetIfGiven(caseFields_, "deflectionCombination", deflectionCombination);
}

py::dict BeamBuilder::Case() const {
    py::dict beam;
    py::list segments;
    // The constructor's segment is used only when Segment was never called; a single Segment call
    // replaces it, and its E and Ix then apply nowhere.
    if (segments_.empty() && !wholeSegment_.empty()) {
        segments.append(py::dict(wholeSegment_));
    }
    for (const py::handle segment : segments_) {
        segments.append(py::dict(py::reinterpret_borrow<py::dict>(segment)));
    }
    // The segments give karvela-calc the length; one that ends elsewhere is the builder's fault,
    // told in its own terms.
    if (!segments.empty() && !length_.is_none()) {
        // get returns None for a segment without "to", which skips the check. The test uses
        // Python's ==, so a length of 6 matches an end of 6.0.
        const py::object end =
            py::reinterpret_borrow<py::dict>(segments[segments.size() - 1]).attr("get")("to");
        if (!end.is_none() && !end.equal(length_)) {
            throw py::value_error(
                "beam: the last segment ends at x = " + py::str(end).cast<std::string>() +
                " m, not at the beam's length " + py::str(length_).cast<std::string>() + " m");
        }
    }
    beam["segments"] = segments;
    beam["supports"] = py::list(supports_);
    beam["hinges"] = py::list(hinges_);
    beam["loads"] = py::list(loads_);
    if (positionsGiven_) {
        beam["x"] = py::list(positions_);
    }
    py::dict result;
    result["beam"] = beam;
    // Combination fields go at the top level next to "beam", not inside it.
    for (const auto& [key, value] : caseFields_) {
        result[key] = value;
    }
    return result;
}

}  // namespace karvela::python
