/*
 * Turns a solved general beam into compact JSON text appended to the caller's string, and derives
 * the plot lines of --lines. Every number of an ok answer passes through AnswerText, so one flag
 * records whether any was not finite. AppendBeamAnswer writes reactions, extremes, spans, free
 * ends, residual, the requested positions and, optionally, the lines, then lets the load
 * combinations append theirs. If any number was not finite or the combinations report failure, the
 * answer's text is cut back and replaced by a refusal. AppendValuesAt and LinesOf share the same
 * tests for where a value jumps.
 */
#include "cli/beam_answer.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "beam/general_beam.h"
#include "case_json/json_text.h"
#include "cli/combination_answer.h"

namespace karvela::cli {

using case_json::AppendNumber;
using case_json::AppendString;
using case_json::BeamCaseInput;
namespace {

using beam::Extreme;
using beam::ExtremePair;
using beam::Extremes;

// Writes the answer's text and remembers whether every number was finite: a beam whose results
// pass the range of a double must not answer "ok" with numbers JSON cannot hold.
class AnswerText {
public:
    // The string is held by reference, so each write lands in the caller's buffer. The flag starts
    // true, so a text with no numbers counts as finite.
    explicit AnswerText(std::string& out) : out_(out) {}

    void Raw(std::string_view text) { out_ += text; }
    // The key is written as given, without escaping. Every caller here passes a literal key.
    void Name(std::string_view name) {
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    // Once a NaN or infinity passes, finite_ stays false for the rest of the answer. The number is
    // still written, and AppendBeamAnswer discards it later.
    void Number(double value) {
        finite_ = finite_ && std::isfinite(value);
        AppendNumber(out_, value);
    }
    // Leads with a comma, so it must follow a member already written: after "value":1, Field("x",
    // 2.5) gives "value":1,"x":2.5.
    void Field(std::string_view name, double value) {
        out_ += ',';
        Name(name);
        Number(value);
    }
    bool Finite() const { return finite_; }

private:
    std::string& out_;
    bool finite_ = true;
};

// Side::At, and any value outside the three named ones, both give "at".
std::string_view SideName(beam::Side side) {
    switch (side) {
        case beam::Side::Left:
            return "left";
        case beam::Side::Right:
            return "right";
        case beam::Side::At:
            break;
    }
    return "at";
}

// Produces, for example, {"value":-3.2,"x":1.5,"side":"left"}.
void AppendExtreme(AnswerText& text, const Extreme& extreme) {
    text.Raw("{\"value\":");
    text.Number(extreme.value);
    text.Field("x", extreme.x);
    text.Raw(",\"side\":\"");
    text.Raw(SideName(extreme.side));
    text.Raw("\"}");
}

void AppendPair(AnswerText& text, std::string_view name, const ExtremePair& pair) {
    text.Name(name);
    text.Raw("{\"max\":");
    AppendExtreme(text, pair.max);
    text.Raw(",\"min\":");
    AppendExtreme(text, pair.min);
    text.Raw("}");
}

void AppendExtremes(AnswerText& text, const Extremes& extremes) {
    text.Raw("{");
    AppendPair(text, "deflection", extremes.w);
    text.Raw(",");
    AppendPair(text, "slope", extremes.theta);
    text.Raw(",");
    AppendPair(text, "moment", extremes.M);
    text.Raw(",");
    AppendPair(text, "shear", extremes.V);
    if (extremes.hasStress) {
        text.Raw(",");
        AppendPair(text, "stress", extremes.stress);
    }
    text.Raw("}");
}

// Whether the section modulus changes at x, where one segment ends and the next begins: the
// stress then jumps although the moment does not.
bool SectionModulusChangesAt(const beam::Model& model, double x) {
    // Positions are compared exactly, and the first segment ending at x decides. With segments to
    // 2 (Zx 1e-4) and to 5 (Zx 2e-4), x = 2 gives true and x = 2.0000001 gives false.
    for (std::size_t s = 0; s + 1 < model.segments.size(); ++s) {
        if (model.segments[s].to == x) {
            return model.segments[s].Zx != model.segments[s + 1].Zx;
        }
    }
    return false;
}

// Whether the slope may jump at x: only a hinge lets the beam kink.
bool SlopeJumpsAt(const beam::Model& model, const beam::PointValues& at) {
    // Equal slopes return at once. Unequal slopes away from any hinge are not reported as a jump.
    if (at.left.theta == at.right.theta) {
        return false;
    }
    for (const beam::Hinge& hinge : model.hinges) {
        if (hinge.x == at.x) {
            return true;
        }
    }
    return false;
}

void AppendValuesAt(AnswerText& text, const beam::Model& model, const beam::PointValues& at) {
    text.Raw("{\"x\":");
    text.Number(at.x);
    text.Field("deflection", at.right.w);
    text.Field("slope", at.right.theta);
    text.Field("moment", at.right.M);
    text.Field("shear", at.right.V);
    if (at.hasStress) {
        text.Field("stress", at.stressRight);
    }
    // Stress jumps with the moment or with a change of Zx. A shear jump alone leaves it
    // unreported.
    const bool stressJumps =
        at.hasStress && (at.momentJumps || SectionModulusChangesAt(model, at.x));
    const bool slopeJumps = SlopeJumpsAt(model, at);
    if (slopeJumps || at.momentJumps || at.shearJumps || stressJumps) {
        text.Raw(",\"left\":{");
        // Keeps the left object's members comma-separated: only the first written member gets no
        // leading comma.
        bool first = true;
        const auto leftField = [&](std::string_view name, double value) {
            text.Raw(first ? "" : ",");
            first = false;
            text.Name(name);
            text.Number(value);
        };
        if (slopeJumps) {
            leftField("slope", at.left.theta);
        }
        if (at.momentJumps) {
            leftField("moment", at.left.M);
        }
        if (at.shearJumps) {
            leftField("shear", at.left.V);
        }
        if (stressJumps) {
            leftField("stress", at.stressLeft);
        }
        text.Raw("}");
    }
    text.Raw("}");
}

bool EverySegmentHasZx(const beam::Model& model) {
    for (const beam::Segment& segment : model.segments) {
        // Negated so that a NaN Zx also counts as missing. A model with no segments passes.
        if (!(segment.Zx > 0.0)) {
            return false;
        }
    }
    return true;
}

void AppendLines(AnswerText& text, const beam::Model& model, const beam::Solution& solution) {
    const BeamLines lines = LinesOf(model, solution);
    // Each line is written as ,"name":[...] through AnswerText, so a non-finite value in the lines
    // also turns the answer into a refusal.
    const auto line = [&](std::string_view name, const std::vector<double>& values) {
        text.Raw(",");
        text.Name(name);
        text.Raw("[");
        for (std::size_t i = 0; i < values.size(); ++i) {
            text.Raw(i == 0 ? "" : ",");
            text.Number(values[i]);
        }
        text.Raw("]");
    };
    line("x", lines.x);
    line("deflection", lines.deflection);
    line("slope", lines.slope);
    line("moment", lines.moment);
    line("shear", lines.shear);
    if (lines.hasStress) {
        line("stress", lines.stress);
    }
}

void AppendRefusal(std::string& out, std::string_view message, std::string_view reason) {
    // Writes straight to out, bypassing AnswerText. The message and reason are escaped by
    // AppendString.
    out += "{\"ok\":false,\"message\":";
    AppendString(out, message);
    out += ",\"reason\":";
    AppendString(out, reason);
    out += '}';
}

}  // namespace

// The breakpoints and an even grid; a position where moment, shear or stress jumps comes twice,
// its left values first, so a plot draws the jump upright.
BeamLines LinesOf(const beam::Model& model, const beam::Solution& solution, int gridPoints) {
    BeamLines lines;
    lines.hasStress = EverySegmentHasZx(model);
    // Stress is pushed only when hasStress, so it stays empty otherwise while the other five
    // vectors keep equal length.
    const auto add = [&](double at, const beam::Values& values, double stressValue) {
        lines.x.push_back(at);
        lines.deflection.push_back(values.w);
        lines.slope.push_back(values.theta);
        lines.moment.push_back(values.M);
        lines.shear.push_back(values.V);
        if (lines.hasStress) {
            lines.stress.push_back(stressValue);
        }
    };
    for (const double position : beam::PlotPositions(solution, gridPoints)) {
        const beam::PointValues at = beam::ValuesAt(solution, position);
        const bool stressJumps = lines.hasStress && SectionModulusChangesAt(model, position);
        // At a jump the left values come first at the same position. For example, a point load at
        // x = 3 gives two x entries of 3, with the shear before and after the load.
        if (at.momentJumps || at.shearJumps || stressJumps || SlopeJumpsAt(model, at)) {
            add(position, at.left, at.stressLeft);
        }
        add(position, at.right, at.stressRight);
    }
    return lines;
}

void AppendBeamAnswer(const BeamCaseInput& input, bool lines, std::string& out) {
    AppendBeamAnswer(input, beam::Solve(input.model), lines, out);
}

void AppendBeamAnswer(const BeamCaseInput& input, const beam::Solution& solution, bool lines,
                      std::string& out) {
    const beam::Model& model = input.model;
    // A refused solution writes only the refusal; no AnswerText is made.
    if (!solution.ok) {
        AppendRefusal(out, beam::RefusalMessage(solution.refusal),
                      beam::RefusalName(solution.refusal.reason));
        return;
    }
    // start marks where this answer begins. A later refusal therefore replaces only this answer
    // and keeps whatever the caller already had in out, such as a batch's leading comma.
    const std::size_t start = out.size();
    AnswerText text(out);
    text.Raw("{\"ok\":true,\"reactions\":[");
    for (std::size_t r = 0; r < solution.reactions.size(); ++r) {
        const beam::Reaction& reaction = solution.reactions[r];
        text.Raw(r == 0 ? "{\"x\":" : ",{\"x\":");
        text.Number(reaction.x);
        text.Field("force", reaction.force);
        text.Field("moment", reaction.moment);
        text.Raw("}");
    }
    text.Raw("],\"extremes\":");
    AppendExtremes(text, solution.extremes);
    text.Raw(",\"spans\":[");
    for (std::size_t s = 0; s < solution.spans.size(); ++s) {
        const beam::Span& span = solution.spans[s];
        text.Raw(s == 0 ? "{\"from\":" : ",{\"from\":");
        text.Number(span.from);
        text.Field("to", span.to);
        text.Raw(",\"extremes\":");
        AppendExtremes(text, span.extremes);
        text.Raw("}");
    }
    text.Raw("],\"freeEnds\":[");
    for (std::size_t e = 0; e < solution.freeEnds.size(); ++e) {
        const beam::FreeEnd& end = solution.freeEnds[e];
        text.Raw(e == 0 ? "{\"x\":" : ",{\"x\":");
        text.Number(end.x);
        text.Field("deflection", end.deflection);
        text.Field("slope", end.slope);
        text.Raw("}");
    }
    text.Raw("],\"residual\":{\"force\":");
    text.Number(solution.residual.force);
    text.Field("moment", solution.residual.moment);
    text.Raw("},\"at\":[");
    // Each requested position is evaluated afresh with ValuesAt, in input order.
    for (std::size_t p = 0; p < input.positions.size(); ++p) {
        text.Raw(p == 0 ? "" : ",");
        AppendValuesAt(text, model, beam::ValuesAt(solution, input.positions[p]));
    }
    text.Raw("]");
    if (lines) {
        AppendLines(text, model, solution);
    }
    // Load combinations after every field of the characteristic answer, which they leave as it is.
    const bool combined = AppendCombinationAnswer(input, lines, out);
    text.Raw("}");
    // A non-finite number, or a false result from the combinations, discards the whole ok answer,
    // even though its closing brace was already written.
    if (!text.Finite() || !combined) {
        out.resize(start);
        AppendRefusal(out,
                      "The results of this beam pass the range of a double: give the loads and "
                      "stiffnesses in less extreme values.",
                      "results-not-finite");
    }
}

}  // namespace karvela::cli
