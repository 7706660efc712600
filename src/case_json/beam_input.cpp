/*
 * Reads a case's "beam" JSON object into a BeamCaseInput. The segments are read first and fix the
 * length, then come the supports, hinges, loads and wanted positions. Each reader builds a dotted
 * path such as "beam.loads[2]." and passes it down, so every BadInput names the exact field it
 * refuses; the first bad field ends the read. The per-load group and category vectors are pushed
 * in step with model.loads, and the self-weight ones in step with model.segments, so the same
 * index addresses both.
 */
#include "case_json/beam_input.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "case_json/bad_input.h"
#include "case_json/json_fields.h"

namespace karvela::case_json {
namespace {

using json = nlohmann::ordered_json;

// A number as a message quotes it: the shortest text that reads back to it ("2", "6.5").
std::string NumberWord(double value) {
    char text[32];
    // With no format or precision, to_chars writes the shortest text that reads back to the same
    // double; a double's shortest text fits in the 32 characters.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Returns a reference into the object itself; a missing key is refused as "<where><key>: missing".
const json& Required(const json& object, const std::string& key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) {
        throw BadInput(where + key + ": missing");
    }
    return *it;
}

double Number(const json& object, const std::string& key, const std::string& where) {
    // The field is named where + key, so any refusal of the value names its full path.
    return FiniteNumber(Required(object, key, where), where + key);
}

double OptionalNumber(const json& object, const std::string& key, const std::string& where,
                      double absent) {
    // Only an absent key takes the default. A key that is present, even with a null value, goes
    // through Number and is checked like a required one.
    return object.contains(key) ? Number(object, key, where) : absent;
}

double AbovePositive(double value, const std::string& field) {
    // The negated comparison refuses 0 and any value that compares false, such as NaN.
    if (!(value > 0.0)) {
        throw BadInput(field + ": must be a number above 0, got " + NumberWord(value));
    }
    return value;
}

double NotNegative(double value, const std::string& field) {
    if (!(value >= 0.0)) {
        throw BadInput(field + ": must be a number of at least 0, got " + NumberWord(value));
    }
    return value;
}

// A position on the beam, 0 <= x <= L.
double OnBeam(double value, double length, const std::string& field) {
    // Both ends are allowed, so a support or load may stand at x = 0 or x = L.
    if (value < 0.0 || value > length) {
        throw BadInput(field + ": must lie on the beam, from 0 to " + NumberWord(length) +
                       ", got " + NumberWord(value));
    }
    return value;
}

const json& ArrayField(const json& object, const std::string& key, const std::string& where) {
    const json& value = Required(object, key, where);
    if (!value.is_array()) {
        throw BadInput(where + key + ": must be an array");
    }
    return value;
}

// The element's name ("beam.loads[2]") and the check that it is an object.
std::string Element(const json& item, const std::string& arrayName, std::size_t index) {
    // The name is built before the type check so that the refusal can name the element.
    const std::string name = arrayName + "[" + std::to_string(index) + "]";
    if (!item.is_object()) {
        throw BadInput(name + ": must be an object");
    }
    return name;
}

// An absent key gives empty text, the same as "" given explicitly; that is why ReadLoads records
// separately whether "group" was present.
std::string Label(const json& load, const std::string& key, const std::string& where) {
    const auto it = load.find(key);
    if (it == load.end()) {
        return {};
    }
    if (!it->is_string()) {
        throw BadInput(where + key + ": must be a text");
    }
    const std::string& text = it->get_ref<const std::string&>();
    // Excerpt returns the text unchanged only when it has at most that many UTF-8 characters, so
    // the limit counts characters, not bytes.
    if (Excerpt(text, kMaxBeamLabelCharacters) != text) {
        throw BadInput(where + key + ": must be a text of at most " +
                       std::to_string(kMaxBeamLabelCharacters) + " characters");
    }
    return text;
}

// An imposed load's category of use, one letter from A to H; 0 when not given.
char Category(const json& item, const std::string& group, const std::string& where) {
    const auto it = item.find("category");
    if (it == item.end()) {
        return 0;
    }
    if (!it->is_string()) {
        throw BadInput(where + "category: must be a text");
    }
    const std::string& text = it->get_ref<const std::string&>();
    // The letter is checked before the group, so a bad letter is reported even when the group is
    // also wrong.
    if (text.size() != 1 || text[0] < 'A' || text[0] > 'H') {
        throw BadInput(where + "category: unknown category \"" + Excerpt(text) + "\" (A to H)");
    }
    // The group must be exactly "Q". A category given with no group has an empty group and is
    // refused too, for example {"group": "G", "category": "B"}.
    if (group != "Q") {
        throw BadInput(where + "category: only an imposed load (group \"Q\") has a category");
    }
    return text[0];
}

void ReadSegments(const json& beam, BeamCaseInput& input) {
    const json& segments = ArrayField(beam, "segments", "beam.");
    if (segments.empty()) {
        throw BadInput("beam.segments: needs at least one segment");
    }
    // The end of the previous segment; it starts at 0, so the first segment must begin where the
    // beam does.
    double end = 0.0;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        const json& item = segments[s];
        const std::string name = Element(item, "beam.segments", s);
        const std::string where = name + ".";
        RejectUnknownKeys(item, where,
                          {"from", "to", "E", "Ix", "Zx", "selfWeight", "group", "category"});
        beam::Segment segment;
        segment.from = Number(item, "from", where);
        // The segments tile the beam: a gap would leave a piece without a stiffness, an overlap
        // two.
        if (segment.from != end) {
            throw BadInput(where + "from: must be " + NumberWord(end) + ", where " +
                           (s == 0 ? std::string("the beam starts")
                                   : "beam.segments[" + std::to_string(s - 1) + "] ends") +
                           ", got " + NumberWord(segment.from));
        }
        segment.to = Number(item, "to", where);
        if (!(segment.to > segment.from)) {
            throw BadInput(where + "to: must be above from (" + NumberWord(segment.from) +
                           "), got " + NumberWord(segment.to));
        }
        segment.E = AbovePositive(Number(item, "E", where), where + "E");
        segment.Ix = AbovePositive(Number(item, "Ix", where), where + "Ix");
        // Each factor is finite and positive, but their product can overflow: E = 1e200 and Ix =
        // 1e200 give an infinite EI, which is refused here.
        if (const double EI = segment.E * segment.Ix; !(EI > 0.0) || !std::isfinite(EI)) {
            throw BadInput(name + ": E Ix must be a finite number above 0, got E = " +
                           NumberWord(segment.E) + " and Ix = " + NumberWord(segment.Ix));
        }
        // Zx stays at the default of beam::Segment unless it is given.
        if (item.contains("Zx")) {
            segment.Zx = AbovePositive(Number(item, "Zx", where), where + "Zx");
        }
        segment.selfWeight = OptionalNumber(item, "selfWeight", where, 0.0);
        // Each segment adds one group and one category, even when neither is given, so these
        // vectors stay the same length as model.segments.
        input.selfWeightGroups.push_back(Label(item, "group", where));
        input.selfWeightCategories.push_back(Category(item, input.selfWeightGroups.back(), where));
        end = segment.to;
        input.model.segments.push_back(segment);
    }
    // The beam's length is where the last segment ends.
    input.model.length = end;
}

std::optional<beam::SupportKind> SupportKindFromName(std::string_view name) {
    if (name == "pinned") {
        return beam::SupportKind::Pinned;
    }
    if (name == "fixed") {
        return beam::SupportKind::Fixed;
    }
    if (name == "guided") {
        return beam::SupportKind::Guided;
    }
    if (name == "spring") {
        return beam::SupportKind::Spring;
    }
    if (name == "rotationalSpring") {
        return beam::SupportKind::RotationalSpring;
    }
    return std::nullopt;
}

std::string KindText(const json& item, const std::string& where) {
    const json& kind = Required(item, "kind", where);
    if (!kind.is_string()) {
        throw BadInput(where + "kind: must be a text");
    }
    return kind.get<std::string>();
}

void ReadSupports(const json& beam, BeamCaseInput& input) {
    const json& supports = ArrayField(beam, "supports", "beam.");
    // An empty supports array is accepted here; whether the beam stands is left to the solver.
    for (std::size_t s = 0; s < supports.size(); ++s) {
        const json& item = supports[s];
        const std::string name = Element(item, "beam.supports", s);
        const std::string where = name + ".";
        const std::string kindName = KindText(item, where);
        const auto kind = SupportKindFromName(kindName);
        if (!kind) {
            throw BadInput(where + "kind: unknown support \"" + Excerpt(kindName) +
                           "\" (pinned, fixed, guided, spring or rotationalSpring)");
        }
        // Each kind takes the fields it has; a stiffness or settlement it cannot have is a
        // mistake to name, not a number to drop.
        switch (*kind) {
            case beam::SupportKind::Pinned:
            case beam::SupportKind::Fixed:
                RejectUnknownKeys(item, where, {"x", "kind", "settlement"});
                break;
            case beam::SupportKind::Guided:
                RejectUnknownKeys(item, where, {"x", "kind"});
                break;
            case beam::SupportKind::Spring:
                RejectUnknownKeys(item, where, {"x", "kind", "k"});
                break;
            case beam::SupportKind::RotationalSpring:
                RejectUnknownKeys(item, where, {"x", "kind", "kTheta"});
                break;
        }
        beam::Support support;
        support.kind = *kind;
        // ReadSegments has already set model.length, so the position can be checked against it.
        support.x = OnBeam(Number(item, "x", where), input.model.length, where + "x");
        if (*kind == beam::SupportKind::Spring) {
            support.k = NotNegative(Number(item, "k", where), where + "k");
        }
        if (*kind == beam::SupportKind::RotationalSpring) {
            // Both spring kinds store their stiffness in support.k; the kind tells whether it is
            // translational ("k") or rotational ("kTheta").
            support.k = NotNegative(Number(item, "kTheta", where), where + "kTheta");
        }
        // For guided and spring supports the key check has already refused "settlement", so the
        // value stays 0 for them.
        support.settlement = OptionalNumber(item, "settlement", where, 0.0);
        // Two supports at one point would share one reaction in a ratio nothing decides.
        for (std::size_t before = 0; before < input.model.supports.size(); ++before) {
            // Positions are compared exactly, and each new support is checked against all earlier
            // ones.
            if (input.model.supports[before].x == support.x) {
                throw BadInput(where + "x: beam.supports[" + std::to_string(before) +
                               "] already stands at " + NumberWord(support.x));
            }
        }
        input.model.supports.push_back(support);
    }
}

void ReadHinges(const json& beam, BeamCaseInput& input) {
    if (!beam.contains("hinges")) {
        return;
    }
    const json& hinges = ArrayField(beam, "hinges", "beam.");
    for (std::size_t h = 0; h < hinges.size(); ++h) {
        const json& item = hinges[h];
        const std::string where = Element(item, "beam.hinges", h) + ".";
        RejectUnknownKeys(item, where, {"x"});
        const double x = Number(item, "x", where);
        // A hinge at a free end releases nothing.
        if (!(x > 0.0 && x < input.model.length)) {
            throw BadInput(where + "x: must lie inside the beam, between 0 and " +
                           NumberWord(input.model.length) + ", got " + NumberWord(x));
        }
        // Compared exactly against every earlier hinge; two hinges at one point are refused.
        for (std::size_t before = 0; before < input.model.hinges.size(); ++before) {
            if (input.model.hinges[before].x == x) {
                throw BadInput(where + "x: beam.hinges[" + std::to_string(before) +
                               "] is already at " + NumberWord(x));
            }
        }
        input.model.hinges.push_back({x});
    }
}

std::optional<beam::LoadKind> LoadKindFromName(std::string_view name) {
    if (name == "point") {
        // The input's "point" is the model's Force.
        return beam::LoadKind::Force;
    }
    if (name == "moment") {
        return beam::LoadKind::Moment;
    }
    if (name == "distributed") {
        return beam::LoadKind::Distributed;
    }
    return std::nullopt;
}

void ReadLoads(const json& beam, BeamCaseInput& input) {
    if (!beam.contains("loads")) {
        return;
    }
    const json& loads = ArrayField(beam, "loads", "beam.");
    for (std::size_t l = 0; l < loads.size(); ++l) {
        const json& item = loads[l];
        const std::string where = Element(item, "beam.loads", l) + ".";
        const std::string kindName = KindText(item, where);
        const auto kind = LoadKindFromName(kindName);
        if (!kind) {
            throw BadInput(where + "kind: unknown load \"" + Excerpt(kindName) +
                           "\" (point, moment or distributed)");
        }
        beam::Load load;
        load.kind = *kind;
        switch (*kind) {
            case beam::LoadKind::Force:
                RejectUnknownKeys(item, where, {"kind", "x", "F", "name", "group", "category"});
                load.x = OnBeam(Number(item, "x", where), input.model.length, where + "x");
                load.F = Number(item, "F", where);
                break;
            case beam::LoadKind::Moment:
                RejectUnknownKeys(item, where, {"kind", "x", "M", "name", "group", "category"});
                load.x = OnBeam(Number(item, "x", where), input.model.length, where + "x");
                load.M = Number(item, "M", where);
                break;
            // Both ends must lie on the beam, and to must be strictly greater than from, so a
            // zero-length distributed load is refused.
            case beam::LoadKind::Distributed:
                RejectUnknownKeys(item, where,
                                  {"kind", "from", "to", "q1", "q2", "name", "group", "category"});
                load.from = OnBeam(Number(item, "from", where), input.model.length, where + "from");
                load.to = OnBeam(Number(item, "to", where), input.model.length, where + "to");
                if (!(load.to > load.from)) {
                    throw BadInput(where + "to: must be above from (" + NumberWord(load.from) +
                                   "), got " + NumberWord(load.to));
                }
                // q1 is the intensity at from and q2 the intensity at to; both are read as signed,
                // unbounded finite numbers.
                load.q1 = Number(item, "q1", where);
                // A uniform load needs its value once.
                load.q2 = OptionalNumber(item, "q2", where, load.q1);
                break;
        }
        // Every kind accepts "name", "group" and "category"; they are read after the switch and
        // apply to every load alike.
        load.name = Label(item, "name", where);
        load.group = Label(item, "group", where);
        // Records whether the key is present, because Label returns empty text both for an absent
        // "group" and for "group": "".
        input.loadHasGroup.push_back(item.contains("group"));
        // The category is checked against the group text just read, so a category is accepted only
        // on a load in group "Q".
        input.loadCategories.push_back(Category(item, load.group, where));
        input.model.loads.push_back(std::move(load));
    }
}

void ReadPositions(const json& beam, BeamCaseInput& input) {
    if (!beam.contains("x")) {
        return;
    }
    const json& positions = ArrayField(beam, "x", "beam.");
    for (std::size_t p = 0; p < positions.size(); ++p) {
        const std::string field = "beam.x[" + std::to_string(p) + "]";
        // Each array element is read as a finite number and must lie from 0 to L; duplicates and
        // order are kept exactly as given.
        input.positions.push_back(
            OnBeam(FiniteNumber(positions[p], field), input.model.length, field));
    }
}

}  // namespace

BeamCaseInput ReadBeamCase(const json& beamObject) {
    if (!beamObject.is_object()) {
        throw BadInput("beam: must be an object");
    }
    // The key check comes before any reading, so an unknown key is reported even when other fields
    // are also wrong.
    RejectUnknownKeys(beamObject, "beam.", {"segments", "supports", "hinges", "loads", "x"});
    BeamCaseInput input;
    // The segments first: they give the length every position is checked against.
    ReadSegments(beamObject, input);
    ReadSupports(beamObject, input);
    ReadHinges(beamObject, input);
    ReadLoads(beamObject, input);
    // Positions come last, but any reader after ReadSegments could check against the length.
    ReadPositions(beamObject, input);
    return input;
}

}  // namespace karvela::case_json
