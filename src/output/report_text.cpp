/*
 * Builds the plain-text clipboard report from a ReportSnapshot of the window's texts.
 * BuildReportText writes fixed blocks in order, separated by dashes: support, cross-section,
 * material, loads, and then the results. Every fixed phrase is looked up through Text, which hands
 * the English id and the snapshot's language offset to LoadString. Value lines share the layout
 * label, tab, text, blank, unit, and every line ends in CR LF.
 */
#include "output/report_text.h"

#include <string_view>

#include "analysis/load_cases.h"
#include "i18n/string_table.h"

namespace karvela {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSeparator = "-----";
constexpr std::string_view kResultsSeparator = "= = = = = = = = = = = = = = = ";

std::string_view Text(const ReportSnapshot& snapshot, int englishId) {
    return LoadString(englishId, snapshot.languageOffset);
}

// Only spaces are removed, not tabs. Text made only of blanks becomes empty, and "  12.5 " becomes
// "12.5".
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void AddLine(std::string& out, std::string_view line) {
    out += line;
    out += kLineEnd;
}

// label TAB text blank unit
void AddValueLine(std::string& out, std::string_view label, std::string_view text,
                  std::string_view unit) {
    out += label;
    out += '\t';
    out += text;
    out += ' ';
    out += unit;
    out += kLineEnd;
}

// A load's values are named as the window's boxes name them ("q", "q1", "a1"), so one load has
// one name on the screen, on the clipboard and on paper.
constexpr std::string_view kA1 = "a1:";
constexpr std::string_view kA2 = "a2:";

// Turns a box name into its report label, so "q1" becomes "q1:".
std::string Caption(std::string_view boxCaption) {
    return std::string(boxCaption) + ":";
}

void AddResultLine(std::string& out, std::string_view label, const ReportValue& value) {
    AddValueLine(out, label, Trimmed(value.text), value.unit);
}

// Writes the label "Iy:" with the unit raised to the fourth power, for example "Iy:\t8356 cm^4".
void AddInertiaLine(std::string& out, std::string_view ix, std::string_view unit) {
    out += "Iy:\t";
    out += ix;
    out += ' ';
    out += unit;
    out += "^4";
    out += kLineEnd;
}

// An unrecognised support type leaves only the label and the line end, with no tab.
void AddSupportLine(std::string& out, const ReportSnapshot& snapshot) {
    out += Text(snapshot, kStringReportSupport);
    const std::string_view type = snapshot.supportType;
    int word = 0;
    if (type == "SimpleSimple") {
        word = kStringReportSimple;
    } else if (type == "CantFree") {
        word = kStringReportCantilever;
    } else if (type == "CantSimple") {
        word = kStringReportPropped;
    } else if (type == "CantCant") {
        word = kStringReportFixed;
    }
    if (word != 0) {
        out += '\t';
        out += Text(snapshot, word);
    }
    out += kLineEnd;
}

// In UserShape mode the name ends the line itself, because GetCrossSectionText appends CR LF. Only
// visible dimensions are listed, and their texts are not trimmed. The typed Ix of FixedValues mode
// is written untrimmed as well.
void AddCrossSectionLines(std::string& out, const ReportSnapshot& snapshot) {
    const std::string_view label = Text(snapshot, kStringReportCrossSection);
    switch (snapshot.crossSectionMode) {
        case ReportCrossSectionMode::StandardProfile:
            out += label;
            out += '\t';
            AddLine(out, GetProfileText(snapshot));
            AddInertiaLine(out, Trimmed(snapshot.profileIx), snapshot.inertiaUnit);
            break;
        case ReportCrossSectionMode::UserShape:
            out += label;
            out += '\t';
            out += GetCrossSectionText(snapshot);
            for (const ReportDimension& dimension : snapshot.dimensions) {
                if (dimension.visible) {
                    AddValueLine(out, dimension.caption + ":", dimension.value.text,
                                 dimension.value.unit);
                }
            }
            AddInertiaLine(out, Trimmed(snapshot.shapeIx), snapshot.inertiaUnit);
            break;
        case ReportCrossSectionMode::FixedValues:
            out += label;
            out += '\t';
            AddLine(out, Text(snapshot, kStringReportFixedMomentOfInertia));
            AddInertiaLine(out, snapshot.typedIx, snapshot.inertiaUnit);
            AddValueLine(out, "e:", snapshot.typedE.text, snapshot.typedE.unit);
            AddValueLine(out, std::string(Text(snapshot, kStringBeamLength)) + ":",
                         snapshot.beamLength.text, snapshot.beamLength.unit);
            break;
    }
}

// The second line of a load whose position box is hidden: TAB and the phrase.
void AddPhraseLine(std::string& out, const ReportSnapshot& snapshot, int phrase) {
    out += '\t';
    AddLine(out, Text(snapshot, phrase));
}

// An empty slot writes nothing. GetLoadText already ends its block in CR LF, so the extra line end
// leaves an empty line after each load.
void AddLoadSlot(std::string& out, const ReportSnapshot& snapshot, int slot) {
    const int code = snapshot.loads[slot - 1].code;
    if (code == 0) {
        return;
    }
    out += GetLoadText(snapshot, slot, code);
    out += kLineEnd;
}

}  // namespace

// Example: family "UB" with size "203x133x25" gives "UB 203x133x25". The four listed families give
// the size alone.
std::string GetProfileText(const ReportSnapshot& snapshot) {
    const std::string_view family = snapshot.profileFamily;
    if (family == "IPE" || family == "HEA" || family == "HEB" || family == "HEM") {
        return snapshot.profileSize;
    }
    return snapshot.profileFamily + " " + snapshot.profileSize;
}

std::string GetCrossSectionText(const ReportSnapshot& snapshot) {
    return snapshot.crossSectionName + std::string(kLineEnd);
}

std::string GetMaterialText(const ReportSnapshot& snapshot) {
    std::string out;
    out += Text(snapshot, kStringReportMaterial);
    out += '\t';
    // Both -1 (nothing chosen) and 0 (the placeholder entry) give the not-from-list phrase instead
    // of a name.
    if (snapshot.materialListIndex <= 0) {
        out += Text(snapshot, kStringReportNotFromList);
    } else {
        out += snapshot.materialName;
    }
    out += kLineEnd;
    AddValueLine(out, Text(snapshot, kStringReportYoungsModulus), snapshot.youngsModulus.text,
                 snapshot.youngsModulus.unit);
    AddValueLine(out, Text(snapshot, kStringReportMaximumStress), snapshot.maximumStress.text,
                 snapshot.maximumStress.unit);
    return out;
}

std::string GetLoadText(const ReportSnapshot& snapshot, int slot, int code) {
    std::string out;
    out += Text(snapshot, kStringReportLoad);
    out += std::to_string(slot);
    out += ":\t";
    // An unknown code, or a slot outside 1 to 3, gives only the heading and a line end. The range
    // check comes before loads is indexed.
    const LoadCaseInfo* info = FindLoadCase(code);
    if (info == nullptr || slot < 1 || slot > 3) {
        out += kLineEnd;
        return out;
    }
    const ReportLoad& load = snapshot.loads[slot - 1];
    switch (info->kind) {
        case LoadType::P:
        case LoadType::M: {
            // A force and a moment differ only in their words: both sit at a1 or at the end.
            const bool force = info->kind == LoadType::P;
            AddLine(out, Text(snapshot, force ? kStringPointForce : kStringLocalMoment));
            AddValueLine(out, Caption(info->f1Caption), load.f1.text, load.f1.unit);
            if (load.a1Visible) {
                AddValueLine(out, kA1, load.a1.text, load.a1.unit);
            } else {
                AddPhraseLine(out, snapshot, force ? kStringForceAtEnd : kStringMomentAtEnd);
            }
            break;
        }
        case LoadType::q:
            AddLine(out, Text(snapshot, kStringDistributedLoad));
            AddValueLine(out, Caption(info->f1Caption), load.f1.text, load.f1.unit);
            // A linearly varying load always prints a1, even when its box is hidden, because both
            // distances frame q2.
            if (info->usesF2) {
                // Linearly varying: the second intensity sits between the two distances.
                AddValueLine(out, kA1, load.a1.text, load.a1.unit);
                AddValueLine(out, Caption(info->f2Caption), load.f2.text, load.f2.unit);
                AddValueLine(out, kA2, load.a2.text, load.a2.unit);
            } else if (load.a1Visible) {
                AddValueLine(out, kA1, load.a1.text, load.a1.unit);
                AddValueLine(out, kA2, load.a2.text, load.a2.unit);
            } else {
                AddPhraseLine(out, snapshot, kStringOverLength);
            }
            break;
        // Other load kinds keep only their heading line.
        default:
            out += kLineEnd;
            break;
    }
    return out;
}

std::string BuildReportText(const ReportSnapshot& snapshot) {
    std::string out;
    AddSupportLine(out, snapshot);
    AddLine(out, kSeparator);
    AddCrossSectionLines(out, snapshot);
    AddLine(out, kSeparator);
    out += GetMaterialText(snapshot);
    AddLine(out, kSeparator);
    // Only slot 1 marks its absence with "-". Empty slots 2 and 3 leave no trace.
    if (snapshot.loads[0].code == 0) {
        AddLine(out, "-");
    } else {
        AddLoadSlot(out, snapshot, 1);
    }
    AddLoadSlot(out, snapshot, 2);
    AddLoadSlot(out, snapshot, 3);
    AddLine(out, kResultsSeparator);
    AddLine(out, "");
    // The same at-position label follows each of the three maxima, each pair giving the value and
    // then where it occurs.
    const std::string_view atPosition = Text(snapshot, kStringReportAtPosition);
    AddResultLine(out, Text(snapshot, kStringReportMaximumDeflection), snapshot.deflectionMax);
    AddResultLine(out, atPosition, snapshot.deflectionMaxAt);
    AddResultLine(out, Text(snapshot, kStringReportMaximumRotation), snapshot.slopeMax);
    AddResultLine(out, atPosition, snapshot.slopeMaxAt);
    AddResultLine(out, Text(snapshot, kStringReportMaximumStress), snapshot.stressMax);
    AddResultLine(out, atPosition, snapshot.stressMaxAt);
    // An empty line separates the maxima from the values at position y.
    AddLine(out, "");
    AddResultLine(out, Text(snapshot, kStringReportDeflectionAtY), snapshot.deflectionAtY);
    AddResultLine(out, Text(snapshot, kStringReportRotationAtY), snapshot.slopeAtY);
    AddResultLine(out, Text(snapshot, kStringReportStressAtY), snapshot.stressAtY);
    return out;
}

}  // namespace karvela
