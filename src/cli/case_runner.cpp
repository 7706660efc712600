/*
 * Turns one checked case into its JSON answer text. RunCase hands a general beam to
 * AppendBeamAnswer and refuses a case whose section was marked invalid. Otherwise it builds the
 * BeamState through CaseState and runs DoCalculations into the caller's workspace. It then appends
 * the maxima with their indices, the values at Y, any overhang tips, the design check, the diagram
 * fields and, on request, the full lines. The field helpers each write a leading comma, so they
 * can only follow the opening "{\"ok\":true" or another field.
 */
#include "cli/case_runner.h"

#include <string_view>
#include <vector>

#include "analysis/case_state.h"
#include "case_json/json_text.h"
#include "cli/beam_answer.h"
#include "cli/diagram_answer.h"
#include "cli/stderr_reporter.h"
#include "i18n/scan_messages.h"
#include "i18n/string_table.h"

namespace karvela::cli {

using case_json::AppendCheckAnswer;
using case_json::AppendInteger;
using case_json::AppendNumber;
using case_json::AppendNumbers;
using case_json::AppendString;
using case_json::CheckedCase;
namespace {

void AppendField(std::string& out, std::string_view name, double value) {
    out += ",\"";
    out += name;
    out += "\":";
    AppendNumber(out, value);
}

void AppendIndexField(std::string& out, std::string_view name, int value) {
    out += ",\"";
    out += name;
    out += "\":";
    AppendInteger(out, value);
}

void AppendLine(std::string& out, std::string_view name, const std::vector<double>& line) {
    out += ",\"";
    out += name;
    out += "\":";
    AppendNumbers(out, line);
}

// A refusal is a whole object with no leading comma, and each caller returns right after it.
void AppendRefusal(std::string& out, std::string_view message) {
    out += "{\"ok\":false,\"message\":";
    AppendString(out, message);
    out += '}';
}

}  // namespace

// The check's self-weight replaces what StateOf set only when a check is present and asks for
// self-weight. Otherwise the state stays as StateOf built it.
BeamState CaseState(const CheckedCase& input) {
    // The window's rules on the case's base units: a typed metre is a metre, a newton a newton.
    BeamState state = StateOf(input.input, '.');
    if (input.check && input.check->selfWeight) {
        state.selfWeight = input.check->selfWeightLoad;
    }
    return state;
}

void RunCase(const CheckedCase& input, const RunOptions& options, ScanResults& workspace,
             std::string& out) {
    // A general beam case has its own answer and never reaches the scan below.
    if (input.beam) {
        AppendBeamAnswer(*input.beam, options.lines, out);
        return;
    }
    // This test comes before the scan, so an unusable section never reaches DoCalculations.
    if (!input.invalidSection.empty()) {
        AppendRefusal(out, input.invalidSection);
        return;
    }
    const BeamState state = CaseState(input);

    // Every case starts as a first run: a case whose lines are all zero finds no maximum and would
    // otherwise report the indices of the case before it.
    workspace.iAtMaxDeflection = 0;
    workspace.iAtMaxSlope = 0;
    workspace.iAtMaxStress = 0;
    // Scan diagnostics go to standard error through this reporter, which lives only for this call.
    // The answer text carries only the failure's English message.
    StderrReporter reporter;
    ScanOptions scanOptions;
    scanOptions.reporter = &reporter;
    const ScanOutcome outcome = DoCalculations(state, workspace, scanOptions);
    if (!outcome.ok) {
        AppendRefusal(out, ScanMessage(outcome.failure, kLanguageOffsetEnglish));
        return;
    }
    out += "{\"ok\":true";
    AppendField(out, "deflectionMax", workspace.dblDeflectionMax);
    AppendIndexField(out, "deflectionMaxIndex", workspace.iAtMaxDeflection);
    AppendField(out, "slopeMax", workspace.dblSlopeMax);
    AppendIndexField(out, "slopeMaxIndex", workspace.iAtMaxSlope);
    AppendField(out, "stressMax", workspace.dblStressMax);
    AppendIndexField(out, "stressMaxIndex", workspace.iAtMaxStress);
    AppendField(out, "deflectionY", workspace.dblDeflectionY);
    AppendField(out, "slopeY", workspace.dblSlopeY);
    AppendField(out, "stressY", workspace.dblStressY);
    // The free ends of overhangs (802, 902), beyond x = 0 ("left") and x = L ("right").
    if (workspace.leftTip.length > 0.0 || workspace.rightTip.length > 0.0) {
        // The object is written only when at least one tip has a length, and each side appears
        // only if its own tip does. `first` places the commas, so with only a right tip the text
        // is {"right":{...}}.
        out += ",\"overhangTips\":{";
        bool first = true;
        for (const auto& [name, tip] :
             {std::pair{"left", &workspace.leftTip}, std::pair{"right", &workspace.rightTip}}) {
            if (tip->length > 0.0) {
                out += first ? "\"" : ",\"";
                out += name;
                out += "\":{\"length\":";
                first = false;
                AppendNumber(out, tip->length);
                AppendField(out, "deflection", tip->deflection);
                out += '}';
            }
        }
        out += '}';
    }
    if (input.check) {
        // The check uses the span length of slot 0 and the maxima the scan left in the workspace.
        const DesignCheck result =
            CheckDesign(state.SupportType, state.slot[0].L, workspace, input.check->limits);
        AppendCheckAnswer(out, *input.check, result);
        // deflectionGovernedBy appears only when the check found an overhang tip, and then says
        // whether the tip or the span governs.
        if (result.tipLength > 0.0) {
            out += result.tipGoverns ? ",\"deflectionGovernedBy\":\"overhangTip\""
                                     : ",\"deflectionGovernedBy\":\"span\"";
        }
    }
    // One per calculating thread, beside its scan workspace: its lines keep their size.
    thread_local BeamDiagrams diagrams;
    // Diagram fields and force lines are written only when CalcDiagrams reports completion. The
    // deflection, slope and stress lines do not depend on it.
    const bool complete = CalcDiagrams(state, workspace, diagrams);
    if (complete) {
        AppendDiagramFields(out, diagrams);
    }
    if (options.lines) {
        AppendLine(out, "deflection", workspace.dblDeflectionLine);
        AppendLine(out, "slope", workspace.dblSlopeLine);
        AppendLine(out, "stress", workspace.dblStressLine);
        if (complete) {
            AppendForceLines(out, diagrams);
        }
    }
    // Closes the object opened by "{\"ok\":true", after every optional field.
    out += '}';
}

}  // namespace karvela::cli
