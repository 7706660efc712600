#pragma once

#include <array>
#include <string>

namespace karvela {

// The clipboard report is built from what the window shows, never from the beam state: box texts
// exactly as typed (the user's digits and decimal separator) and label captions as formatted. So
// the report always matches the screen, and nothing here converts or recalculates.

// A typed box or a result label with the caption of its unit label ("mm", "kN", "GPa"...).
struct ReportValue {
    std::string text;
    std::string unit;
};

enum class ReportCrossSectionMode { UserShape, StandardProfile, FixedValues };

// One dimension box of a user-defined shape: its label caption ("H", "b"...) and its text.
struct ReportDimension {
    bool visible = false;
    std::string caption;
    ReportValue value;
};

// One load slot: the case code (0 = no load) and its boxes. f1 holds F, M or q1; f2 holds q2.
struct ReportLoad {
    int code = 0;
    bool a1Visible = false;
    ReportValue a1;
    ReportValue a2;
    ReportValue f1;
    ReportValue f2;
};

struct ReportSnapshot {
    int languageOffset = 0;   // 0 English, 500 Dutch
    std::string supportType;  // "SimpleSimple", "CantFree", "CantSimple", "CantCant"

    ReportCrossSectionMode crossSectionMode = ReportCrossSectionMode::UserShape;
    std::string profileFamily;     // "IPE", "UB"...
    std::string profileSize;       // the chosen entry of the size list
    std::string profileIx;         // Ix label of the profile (may carry blanks)
    std::string crossSectionName;  // name of the user-defined shape
    std::array<ReportDimension, 4> dimensions;
    std::string shapeIx;      // computed Ix label of the shape (may carry blanks)
    std::string inertiaUnit;  // "cm" or "in": the report appends "^4"
    std::string typedIx;      // fixed-values mode
    ReportValue typedE;       // distance to the farthest fibre
    ReportValue beamLength;

    int materialListIndex = -1;  // 0 is the placeholder entry
    std::string materialName;
    ReportValue youngsModulus;
    ReportValue maximumStress;

    std::array<ReportLoad, 3> loads;

    // Result labels as shown; the report trims their blanks.
    ReportValue deflectionMax;
    ReportValue deflectionMaxAt;
    ReportValue slopeMax;
    ReportValue slopeMaxAt;
    ReportValue stressMax;
    ReportValue stressMaxAt;
    ReportValue deflectionAtY;
    ReportValue slopeAtY;
    ReportValue stressAtY;
};

// The whole report: label TAB value lines in the snapshot's language, every line ending in CR LF.
std::string BuildReportText(const ReportSnapshot& snapshot);

// The chosen profile size; families other than IPE, HEA, HEB and HEM put their name in front.
std::string GetProfileText(const ReportSnapshot& snapshot);
// The shape's name followed by a line break.
std::string GetCrossSectionText(const ReportSnapshot& snapshot);
// Material name (or "Not from list."), modulus and maximum stress: three lines.
std::string GetMaterialText(const ReportSnapshot& snapshot);
// The block of load slot `slot` (1-3) with load case `code`; each line ends in CR LF.
std::string GetLoadText(const ReportSnapshot& snapshot, int slot, int code);

}  // namespace karvela
