/*
 * Appends a beam's support reactions, its signed extremes and its x, moment and shear lines as
 * compact JSON fields. Each public function puts a comma before every field it adds, so the caller
 * must already have opened an object and written a field, and closes it afterwards. HasLeftMoment,
 * HasRightForce and HasRightMoment decide which reactions appear beyond leftForce.
 */
#include "cli/diagram_answer.h"

#include <string_view>

#include "case_json/json_text.h"

namespace karvela::cli {

using case_json::AppendNumber;
using case_json::AppendNumbers;
namespace {

void AppendName(std::string& out, std::string_view name) {
    out += '"';
    out += name;
    out += "\":";
}

// Side::At, and any value outside the three named ones, yields "at", because the switch returns
// early only for Left and Right.
std::string_view SideName(Side side) {
    switch (side) {
        case Side::Left:
            return "left";
        case Side::Right:
            return "right";
        case Side::At:
            break;
    }
    return "at";
}

void AppendExtreme(std::string& out, const Extreme& extreme) {
    out += "{\"value\":";
    AppendNumber(out, extreme.value);
    out += ",\"x\":";
    AppendNumber(out, extreme.x);
    out += ",\"side\":\"";
    out += SideName(extreme.side);
    out += "\"}";
}

void AppendPair(std::string& out, std::string_view name, const ExtremePair& pair) {
    AppendName(out, name);
    out += "{\"max\":";
    AppendExtreme(out, pair.max);
    out += ",\"min\":";
    AppendExtreme(out, pair.min);
    out += '}';
}

void AppendLine(std::string& out, std::string_view name, const std::vector<double>& line) {
    out += ',';
    AppendName(out, name);
    AppendNumbers(out, line);
}

}  // namespace

void AppendDiagramFields(std::string& out, const BeamDiagrams& diagrams) {
    const SupportReactions& r = diagrams.reactions;
    out += ',';
    AppendName(out, "reactions");
    out += '{';
    AppendName(out, "leftForce");
    AppendNumber(out, r.leftForce);
    // leftForce opens the reactions object without a comma, so each optional reaction carries its
    // own leading comma.
    if (HasLeftMoment(r.support)) {
        out += ',';
        AppendName(out, "leftMoment");
        AppendNumber(out, r.leftMoment);
    }
    if (HasRightForce(r.support)) {
        out += ',';
        AppendName(out, "rightForce");
        AppendNumber(out, r.rightForce);
    }
    if (HasRightMoment(r.support)) {
        out += ',';
        AppendName(out, "rightMoment");
        AppendNumber(out, r.rightMoment);
    }
    out += "},";
    AppendName(out, "extremes");
    out += '{';
    // The members w, theta, M and V map to the keys deflection, slope, moment and shear, always in
    // that order.
    AppendPair(out, "deflection", diagrams.extremes.w);
    out += ',';
    AppendPair(out, "slope", diagrams.extremes.theta);
    out += ',';
    AppendPair(out, "moment", diagrams.extremes.M);
    out += ',';
    AppendPair(out, "shear", diagrams.extremes.V);
    out += '}';
}

void AppendForceLines(std::string& out, const BeamDiagrams& diagrams) {
    AppendLine(out, "x", diagrams.x);
    AppendLine(out, "moment", diagrams.moment);
    AppendLine(out, "shear", diagrams.shear);
}

}  // namespace karvela::cli
