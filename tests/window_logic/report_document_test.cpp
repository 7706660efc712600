/*
 * Tests BuildReportDocument, which turns a ReportSource into a titled ReportDocument of sections
 * with rows, pictures and notes. The source holds the window's shown texts, the unit choices, the
 * section properties, a diagrams model and a design check. The helpers compute a real beam with
 * DoCalculations and BuildDiagramsModel, wrap it in a source, and look sections up by translated
 * heading and rows by label. The tests cover units, languages, decimal separators, jumps, checks,
 * missing results, the title block, the footer texts and the plain-text form.
 */
#include "window_logic/report_document.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/beam_fixture.h"
#include "i18n/scan_messages.h"
#include "i18n/string_table.h"

namespace karvela {
namespace {

using testing::MakeBeam;

// A simple beam of 4 m with 10 kN at midspan, as the window would show it in SI with kN.
ReportSnapshot ShownSnapshot(int languageOffset) {
    // The texts here are as the window's boxes and labels hold them, leading spaces included.
    ReportSnapshot s;
    s.languageOffset = languageOffset;
    s.supportType = "SimpleSimple";
    s.crossSectionMode = ReportCrossSectionMode::StandardProfile;
    s.profileFamily = "IPE";
    s.profileSize = "IPE 160";
    // Spaces around the Ix text are kept so that the report's trimming is exercised; the unit "cm"
    // appears as cm⁴ in the report.
    s.profileIx = " 869.3 ";
    s.inertiaUnit = "cm";
    s.beamLength = {"4000", "mm"};
    s.materialListIndex = 2;
    s.materialName = "S235";
    s.youngsModulus = {"210", "GPa"};
    s.maximumStress = {"235", "MPa"};
    // Load row: code 901, the shown flag, then the a1, a2, F1 and F2 boxes as text and unit pairs;
    // blank boxes stay blank.
    s.loads[0] = {901, true, {"2000", "mm"}, {"", "mm"}, {"10", "kN"}, {"", ""}};
    s.deflectionMax = {" 7.30", "mm"};
    s.deflectionMaxAt = {" 2000", "mm"};
    s.slopeMax = {" 5.48E-3", "rad"};
    s.slopeMaxAt = {" 0", "mm"};
    s.stressMax = {" 92.00", "MPa"};
    s.stressMaxAt = {" 2000", "mm"};
    s.deflectionAtY = {" 7.30", "mm"};
    s.slopeAtY = {" 0", "rad"};
    s.stressAtY = {" 92.00", "MPa"};
    return s;
}

// One computed beam: its state, the scan results and the diagrams built from them.
struct Calculated {
    BeamState state;
    ScanResults results;
    DiagramsModel model;
};

Calculated Calculate(const BeamState& state) {
    // The state is copied in first, so the results and the model come from the copy that stays
    // with them.
    Calculated c{state, {}, {}};
    const ScanOutcome outcome = DoCalculations(c.state, c.results);
    // A failed scan does not stop the test; it prints the scan's reason in English.
    EXPECT_TRUE(outcome.ok) << ScanMessage(outcome.failure, kLanguageOffsetEnglish);
    c.model = BuildDiagramsModel(c.state, c.results);
    return c;
}

// IPE 160 in S235: E 210 GPa, Ix 869.3 cm4, Zx 108.7 cm3.
Calculated MidspanForce() {
    return Calculate(MakeBeam(Support::SimpleSimple, 4.0, 2.0, {{901, 2.0, 0.0, 10000.0}}, 210e9,
                              869.3e-8, 108.7e-6));
}

// The source keeps a pointer to c.model, so the Calculated must outlive every document built from
// it.
ReportSource SourceFor(const Calculated& c, int languageOffset) {
    ReportSource source;
    source.shown = ShownSnapshot(languageOffset);
    source.positionText = "2000";
    source.force = units::ForceUnit::Large;
    // Ix and Zx are in metre units: 869.3e-8 m⁴ is the 869.3 cm⁴ of the snapshot.
    source.Ix = 869.3e-8;
    source.Zx = 108.7e-6;
    source.massPerMetre = 15.8;
    source.profileDimensions = {"82 mm", "160 mm", "5 mm", ""};
    source.resultsShown = true;
    source.diagrams = &c.model;
    DesignLimits limits;
    limits.sigmaAllow = 235e6;
    // Only the allowed stress is set; the other limits keep DesignLimits' defaults.
    source.check = CheckDesign(c.state.SupportType, 4.0, c.results, limits);
    return source;
}

// Matches the heading text in the given language and returns the first such section, or nullptr.
const ReportSection* Find(const ReportDocument& document, int headingId, int languageOffset) {
    const std::string_view heading = LoadString(headingId, languageOffset);
    for (const ReportSection& section : document.sections) {
        if (section.heading == heading) {
            return &section;
        }
    }
    return nullptr;
}

// The value cell of the first row labelled `label`, or "(missing)".
std::string ValueOf(const ReportSection& section, std::string_view label) {
    for (const auto& row : section.rows) {
        // Rows with fewer than two cells are skipped, and the first matching label wins.
        if (row.size() > 1 && row[0] == label) {
            return row[1];
        }
    }
    return "(missing)";
}

TEST(ReportDocument, HoldsInputsSectionAndResultsAsTheWindowShowsThem) {
    const Calculated c = MidspanForce();
    const ReportDocument document = BuildReportDocument(SourceFor(c, kLanguageOffsetEnglish));

    // An English source with results gives eight sections: inputs, cross section, material and
    // results first, and diagrams last.
    ASSERT_EQ(document.sections.size(), 8u);
    EXPECT_EQ(document.title, "Beam calculation");
    const ReportSection& inputs = document.sections[0];
    EXPECT_EQ(inputs.picture, ReportPicture::SupportAndLoads);
    EXPECT_EQ(ValueOf(inputs, "Support:"), "Simple");
    // A value and its unit are joined with one space.
    EXPECT_EQ(ValueOf(inputs, "Span L:"), "4000 mm");
    EXPECT_EQ(ValueOf(inputs, "Position Y:"), "2000 mm");
    EXPECT_EQ(ValueOf(inputs, "Load 1:"), "Point force.");
    EXPECT_EQ(ValueOf(inputs, "F:"), "10 kN");
    EXPECT_EQ(ValueOf(inputs, "a1:"), "2000 mm");

    const ReportSection& section = document.sections[1];
    EXPECT_EQ(section.picture, ReportPicture::CrossSection);
    EXPECT_EQ(ValueOf(section, "Beam cross section:"), "IPE 160");
    EXPECT_EQ(ValueOf(section, "B:"), "82 mm");
    EXPECT_EQ(ValueOf(section, "b:"), "5 mm");
    EXPECT_EQ(ValueOf(section, "h:"), "(missing)");  // the table has none
    // The Ix text loses its spaces and its unit gets the superscript.
    EXPECT_EQ(ValueOf(section, "Ix:"), "869.3 cm⁴");
    EXPECT_EQ(ValueOf(section, "Zx:"), "108.7 cm³");
    // A mass of 15.8 is printed with two decimals.
    EXPECT_EQ(ValueOf(section, "Mass per metre:"), "15.80 kg/m");

    const ReportSection& material = document.sections[2];
    EXPECT_EQ(ValueOf(material, "Material:"), "S235");
    EXPECT_EQ(ValueOf(material, "Young's modulus:"), "210 GPa");
    EXPECT_EQ(ValueOf(material, "Maximum stress:"), "235 MPa");

    // The labels' texts, trimmed as the clipboard trims them.
    const ReportSection& results = document.sections[3];
    EXPECT_EQ(ValueOf(results, "Maximum deflection:"), "7.30 mm");
    EXPECT_EQ(ValueOf(results, "Maximum stress:"), "92.00 MPa");
    EXPECT_EQ(ValueOf(results, "Stress at Y:"), "92.00 MPa");
    EXPECT_EQ(document.sections[7].picture, ReportPicture::Diagrams);
}

// Handbook: a central force P on a simple span L gives reactions P/2 and a largest moment PL/4
// under the force; the shear jumps there, from P/2 just left to -P/2 just right.
TEST(ReportDocument, ReactionsAndExtremesInTheChosenUnits) {
    const Calculated c = MidspanForce();
    const ReportDocument document = BuildReportDocument(SourceFor(c, kLanguageOffsetEnglish));
    const ReportSection* reactions = Find(document, kStringReportReactions, 0);
    ASSERT_NE(reactions, nullptr);
    // P is 10 kN and L is 4000 mm, so each reaction is 5 kN and M = 10 × 4000 / 4 = 10000 kN.mm,
    // printed as 1.00E+4 at 2000 mm.
    EXPECT_EQ(ValueOf(*reactions, "Force at x = 0:"), "5.00 kN");
    EXPECT_EQ(ValueOf(*reactions, "Force at x = L:"), "5.00 kN");

    const ReportSection* extremes = Find(document, kStringReportExtremes, 0);
    ASSERT_NE(extremes, nullptr);
    // Five columns: the label, the largest value and its position, and the smallest value and its
    // position.
    ASSERT_EQ(extremes->columns.size(), 5u);
    ASSERT_EQ(extremes->rows.size(), 4u);
    // Row 2 is the bending moment and row 3 the shear.
    const auto& moment = extremes->rows[2];
    EXPECT_EQ(moment[0], "Bending moment M");
    EXPECT_EQ(moment[1], "1.00E+4 kN.mm");
    EXPECT_EQ(moment[2], "2000 mm");
    const auto& shear = extremes->rows[3];
    EXPECT_EQ(shear[1], "5.00 kN");
    EXPECT_EQ(shear[3], "-5.00 kN");
}

// A couple makes the moment jump: the extreme on the far side of the jump is a limit that no
// position takes, and the report says on which side of the couple it lies.
TEST(ReportDocument, AnExtremeAtAJumpNamesItsSide) {
    // Couple 904 at 1.0 m makes the moment jump there.
    const Calculated c = Calculate(MakeBeam(Support::SimpleSimple, 4.0, 1.0,
                                            {{904, 1.0, 0.0, 2000.0}}, 210e9, 869.3e-8, 108.7e-6));
    const ReportDocument document = BuildReportDocument(SourceFor(c, kLanguageOffsetEnglish));
    const ReportSection* extremes = Find(document, kStringReportExtremes, 0);
    ASSERT_NE(extremes, nullptr);
    const auto& moment = extremes->rows[2];
    // Exactly one of the two moment positions must name its side.
    const int marked = (moment[2].find("just left") != std::string::npos ? 1 : 0) +
                       (moment[4].find("just left") != std::string::npos ? 1 : 0);
    EXPECT_EQ(marked, 1) << moment[2] << " / " << moment[4];
    // Deflection never jumps: its positions carry no side.
    EXPECT_EQ(extremes->rows[0][2].find('('), std::string::npos);
}

// The reactions and extremes follow the unit system and force unit of the window, as the
// diagrams window shows them: 5 kN is 1124 Lbf, 2 m is 78.74 in.
TEST(ReportDocument, ReactionsAndPositionsFollowTheUnits) {
    const Calculated c = MidspanForce();
    struct Case {
        units::UnitSystem system;
        units::ForceUnit force;
        const char* reaction;
        const char* momentUnit;
        const char* smallestShearAt;
    };
    // Force converts at 4.448 N per Lbf and length at 25.4 mm per in. Small force units print
    // whole numbers, large ones two decimals.
    const Case cases[] = {
        {units::UnitSystem::SI, units::ForceUnit::Small, "5000 N", "N.mm", "2000 mm (just right)"},
        {units::UnitSystem::SI, units::ForceUnit::Large, "5.00 kN", "kN.mm",
         "2000 mm (just right)"},
        {units::UnitSystem::Imperial, units::ForceUnit::Small, "1124 Lbf", "Lbf.in",
         "78.74 in (just right)"},
        {units::UnitSystem::Imperial, units::ForceUnit::Large, "1.12 kLbf", "kLbf.in",
         "78.74 in (just right)"},
    };
    for (const Case& row : cases) {
        ReportSource source = SourceFor(c, 0);
        source.system = row.system;
        source.force = row.force;
        const ReportDocument document = BuildReportDocument(source);
        const ReportSection* reactions = Find(document, kStringReportReactions, 0);
        ASSERT_NE(reactions, nullptr);
        EXPECT_EQ(ValueOf(*reactions, "Force at x = L:"), row.reaction) << row.reaction;
        const ReportSection* extremes = Find(document, kStringReportExtremes, 0);
        ASSERT_NE(extremes, nullptr);
        const std::string& moment = extremes->rows[2][1];
        // The moment unit is the force unit and the length unit joined by a dot.
        EXPECT_TRUE(moment.ends_with(std::string(" ") + row.momentUnit)) << moment;
        EXPECT_EQ(extremes->rows[3][4],
                  row.smallestShearAt);  // the smallest V: just right of the force
    }
}

struct ReactionRowsCase {
    Support support;
    std::int16_t load;
    std::vector<std::string> labels;
};

// Reaction rows per support: two for SimpleSimple and CantFree, three for CantSimple and four for
// CantCant, in the order given.
TEST(ReportDocument, ListsTheReactionsEachSupportTypeHas) {
    const ReactionRowsCase cases[] = {
        {Support::SimpleSimple, 901, {"Force at x = 0:", "Force at x = L:"}},
        {Support::CantFree, 702, {"Force at x = 0:", "Clamping moment at x = 0:"}},
        {Support::CantSimple,
         801,
         {"Force at x = 0:", "Clamping moment at x = 0:", "Force at x = L:"}},
        {Support::CantCant,
         601,
         {"Force at x = 0:", "Clamping moment at x = 0:", "Force at x = L:",
          "Clamping moment at x = L:"}},
    };
    for (const ReactionRowsCase& row : cases) {
        const Calculated c = Calculate(MakeBeam(
            row.support, 4.0, 1.0, {{row.load, 1.5, 0.0, 1000.0}}, 210e9, 869.3e-8, 108.7e-6));
        ReportSource source = SourceFor(c, 0);
        // The snapshot was built for SimpleSimple, so its support name is set to match the
        // computed support.
        source.shown.supportType = std::string(SupportTypeName(row.support));
        const ReportDocument document = BuildReportDocument(source);
        const ReportSection* reactions = Find(document, kStringReportReactions, 0);
        ASSERT_NE(reactions, nullptr);
        std::vector<std::string> labels;
        for (const auto& cells : reactions->rows) {
            labels.push_back(cells[0]);
        }
        EXPECT_EQ(labels, row.labels) << SupportTypeName(row.support);
    }
}

TEST(ReportDocument, ChecksGiveTheCheckAreaTextsAndAVerdict) {
    const Calculated c = MidspanForce();
    struct Case {
        double sigmaAllow;  // Pa
        double n;
        const char* stress;
        const char* verdict;
    };
    // PL/4 over Zx is 92.0 MPa; PL^3/(48 EI) is 7.30 mm, L/547 of the 4000 mm span.
    const Case cases[] = {
        {235e6, 300.0, "40 % OK", "Verdict: the beam passes every check."},
        {90e6, 300.0, "103 % not OK", "Verdict: the beam does not pass."},
        {235e6, 600.0, "40 % OK", "Verdict: the beam does not pass."},
        {0.0, 300.0, "not checked", "Verdict: the beam passes every check."},
    };
    for (const Case& row : cases) {
        ReportSource source = SourceFor(c, 0);
        DesignLimits limits;
        limits.sigmaAllow = row.sigmaAllow;
        limits.deflectionLimit = row.n;
        source.check = CheckDesign(Support::SimpleSimple, 4.0, c.results, limits);
        // The check and the source each get the limit, so the verdict and the L/n row agree.
        source.deflectionLimit = row.n;
        const ReportDocument document = BuildReportDocument(source);
        const ReportSection* checks = Find(document, kStringReportChecks, 0);
        ASSERT_NE(checks, nullptr);
        EXPECT_EQ(ValueOf(*checks, "Stress:"), row.stress) << row.sigmaAllow;
        EXPECT_EQ(ValueOf(*checks, "Deflection limit:"), "L/" + std::to_string(int(row.n)));
        EXPECT_EQ(checks->note, row.verdict) << row.sigmaAllow << " " << row.n;
    }
}

TEST(ReportDocument, WithoutResultsSaysWhyInsteadOfNumbers) {
    const Calculated c = MidspanForce();
    for (const int language : {kLanguageOffsetEnglish, kLanguageOffsetDutch}) {
        ReportSource source = SourceFor(c, language);
        source.resultsShown = false;
        source.noResultsText = "Position Y is outside the beam";
        const ReportDocument document = BuildReportDocument(source);
        // Without results the document has four sections, the last being the results heading with
        // only a note.
        ASSERT_EQ(document.sections.size(), 4u);
        const ReportSection& last = document.sections.back();
        EXPECT_EQ(last.heading, LoadString(kStringReportResults, language));
        EXPECT_TRUE(last.rows.empty());
        // The reason text passes through untranslated after the language's prefix.
        EXPECT_EQ(last.note, language == 0 ? "No results: Position Y is outside the beam"
                                           : "Geen resultaat: Position Y is outside the beam");
        EXPECT_EQ(Find(document, kStringReportReactions, language), nullptr);
        EXPECT_EQ(Find(document, kStringReportChecks, language), nullptr);
    }
}

TEST(ReportDocument, TitleBlockHoldsOnlyTheFilledFields) {
    const Calculated c = MidspanForce();
    struct Case {
        ReportTitleBlock title;
        int language;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // Only filled fields appear, in project, part, engineer, date order, labelled in the report's
    // language; an empty block gives no rows.
    const Case cases[] = {
        {{}, 0, {}},
        {{"Barn", "", "", ""}, 0, {{"Project:", "Barn"}}},
        {{"Barn", "Ridge beam", "A. Smit", "2026-12-13"},
         0,
         {{"Project:", "Barn"},
          {"Part:", "Ridge beam"},
          {"Engineer:", "A. Smit"},
          {"Date:", "2026-12-13"}}},
        {{"", "Ligger", "", "13-12-2026"},
         kLanguageOffsetDutch,
         {{"Onderdeel:", "Ligger"}, {"Datum:", "13-12-2026"}}},
    };
    for (const Case& row : cases) {
        ReportSource source = SourceFor(c, row.language);
        source.title = row.title;
        EXPECT_EQ(BuildReportDocument(source).titleBlock, row.expected) << row.title.project;
    }
}

TEST(ReportDocument, DutchUsesItsWordsAndTheCommaOfTheWindow) {
    const Calculated c = MidspanForce();
    ReportSource source = SourceFor(c, kLanguageOffsetDutch);
    source.decimalSeparator = ',';
    // Texts from the window pass through as they stand, while computed values use the separator
    // set here.
    source.shown.beamLength = {"4000,5", "mm"};
    const ReportDocument document = BuildReportDocument(source);
    EXPECT_EQ(document.title, "Balkberekening");
    EXPECT_EQ(ValueOf(document.sections[0], "Overspanning L:"), "4000,5 mm");
    EXPECT_EQ(ValueOf(document.sections[0], "Belasting 1:"), "Lokale kracht.");
    const ReportSection* reactions = Find(document, kStringReportReactions, kLanguageOffsetDutch);
    ASSERT_NE(reactions, nullptr);
    EXPECT_EQ(ValueOf(*reactions, "Kracht bij x = 0:"), "5,00 kN");
    EXPECT_EQ(ValueOf(document.sections[1], "Massa per meter:"), "15,80 kg/m");
}

TEST(ReportDocument, FooterNamesTheVersionAndThePage) {
    // The program text is the name followed by the build's version macro.
    EXPECT_EQ(ReportProgramText(), "Karvela " KARVELA_VERSION);
    EXPECT_EQ(ReportPageText(2, 3, kLanguageOffsetEnglish), "Page 2 of 3");
    EXPECT_EQ(ReportPageText(1, 1, kLanguageOffsetDutch), "Pagina 1 van 1");
}

TEST(ReportDocument, PlainTextHoldsEveryCellInReadingOrder) {
    const Calculated c = MidspanForce();
    ReportSource source = SourceFor(c, 0);
    source.title.project = "Barn";
    const std::string text = ReportDocumentText(BuildReportDocument(source));
    // Title, title block, rows as label, tab, value, then notes and headings, each ending in a
    // newline.
    const std::string_view ordered[] = {"Beam calculation\n",
                                        "Project:\tBarn\n",
                                        "Span L:\t4000 mm\n",
                                        "Ix:\t869.3 cm⁴\n",
                                        "Maximum deflection:\t7.30 mm\n",
                                        "Force at x = 0:\t5.00 kN\n",
                                        "Verdict: the beam passes every check.\n",
                                        "Diagrams\n"};
    std::size_t from = 0;
    // Each part is searched for after the end of the last one, so the order is checked as well as
    // the presence.
    for (const std::string_view part : ordered) {
        const std::size_t at = text.find(part, from);
        ASSERT_NE(at, std::string::npos) << part << "\nin\n" << text;
        from = at + part.size();
    }
}

}  // namespace
}  // namespace karvela
