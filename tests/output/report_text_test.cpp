#include "output/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/string_table.h"

namespace karvela {
namespace {

// A simply supported beam with a mid-span point force, a rectangle and S235 in SI units: the
// screen as a user would see it after one run.
ReportSnapshot SimpleBeamSnapshot() {
    ReportSnapshot s;
    s.supportType = "SimpleSimple";
    s.crossSectionMode = ReportCrossSectionMode::UserShape;
    s.crossSectionName = "Rectangle - solid";
    s.dimensions[0] = {true, "H", {"100", "mm"}};
    s.dimensions[1] = {true, "b", {"50", "mm"}};
    s.shapeIx = "  416.7 ";
    s.inertiaUnit = "cm";
    s.materialListIndex = 3;
    s.materialName = "S235";
    s.youngsModulus = {"210", "GPa"};
    s.maximumStress = {"235", "MPa"};
    s.loads[0] = {901, true, {"1250", "mm"}, {"", "mm"}, {"10", "kN"}, {"", ""}};
    s.deflectionMax = {" 3.906", "mm"};
    s.deflectionMaxAt = {"1250 ", "mm"};
    s.slopeMax = {"0.00469", "rad"};
    s.slopeMaxAt = {"0", "mm"};
    s.stressMax = {"75", "MPa"};
    s.stressMaxAt = {"1250", "mm"};
    s.deflectionAtY = {"3.906", "mm"};
    s.slopeAtY = {"0", "rad"};
    s.stressAtY = {"75", "MPa"};
    return s;
}

const char* const kResultLinesEnglish =
    "= = = = = = = = = = = = = = = \r\n"
    "\r\n"
    "Maximum deflection:\t3.906 mm\r\n"
    "At position:\t1250 mm\r\n"
    "Maximum rotation:\t0.00469 rad\r\n"
    "At position:\t0 mm\r\n"
    "Maximum stress:\t75 MPa\r\n"
    "At position:\t1250 mm\r\n"
    "\r\n"
    "Deflection at Y:\t3.906 mm\r\n"
    "Rotation at Y:\t0 rad\r\n"
    "Stress at Y:\t75 MPa\r\n";

TEST(ReportText, WholeEnglishReportForAUserShape) {
    const std::string expected = std::string(
                                     "Support:\tSimple\r\n"
                                     "-----\r\n"
                                     "Beam cross section:\tRectangle - solid\r\n"
                                     "H:\t100 mm\r\n"
                                     "b:\t50 mm\r\n"
                                     "Iy:\t416.7 cm^4\r\n"
                                     "-----\r\n"
                                     "Material:\tS235\r\n"
                                     "Young's modulus:\t210 GPa\r\n"
                                     "Maximum stress:\t235 MPa\r\n"
                                     "-----\r\n"
                                     "Load 1:\tPoint force.\r\n"
                                     "F:\t10 kN\r\n"
                                     "a1:\t1250 mm\r\n"
                                     "\r\n") +
                                 kResultLinesEnglish;
    EXPECT_EQ(BuildReportText(SimpleBeamSnapshot()), expected);
}

TEST(ReportText, WholeDutchReportKeepsSymbolsAndSeparators) {
    ReportSnapshot s = SimpleBeamSnapshot();
    s.languageOffset = kLanguageOffsetDutch;
    s.crossSectionName = "Rechthoek - massief";
    s.materialListIndex = 0;
    const std::string expected =
        "Support:\tOpgelegd.\r\n"
        "-----\r\n"
        "Balk doorsnede:\tRechthoek - massief\r\n"
        "H:\t100 mm\r\n"
        "b:\t50 mm\r\n"
        "Iy:\t416.7 cm^4\r\n"
        "-----\r\n"
        "Materiaal:\tNiet uit de lijst.\r\n"
        "Elasticiteitsmodulus:\t210 GPa\r\n"
        "Maximum spanning:\t235 MPa\r\n"
        "-----\r\n"
        "Belasting 1:\tLokale kracht.\r\n"
        "F:\t10 kN\r\n"
        "a1:\t1250 mm\r\n"
        "\r\n"
        "= = = = = = = = = = = = = = = \r\n"
        "\r\n"
        "Maximum doorbuiging:\t3.906 mm\r\n"
        "Op positie:\t1250 mm\r\n"
        "Maximum rotatie:\t0.00469 rad\r\n"
        "Op positie:\t0 mm\r\n"
        "Maximum spanning:\t75 MPa\r\n"
        "Op positie:\t1250 mm\r\n"
        "\r\n"
        "Doorbuiging bij Y:\t3.906 mm\r\n"
        "Rotatie bij Y:\t0 rad\r\n"
        "Spanning bij Y:\t75 MPa\r\n";
    EXPECT_EQ(BuildReportText(s), expected);
}

TEST(ReportText, SupportWordByTypeAndLanguage) {
    struct Row {
        const char* type;
        int offset;
        const char* line;
    };
    const std::vector<Row> rows = {
        {"SimpleSimple", 0, "Support:\tSimple\r\n"},
        {"CantFree", 0, "Support:\tCantilever\r\n"},
        {"CantSimple", 0, "Support:\tPropped\r\n"},
        {"CantCant", 0, "Support:\tFixed\r\n"},
        {"SimpleSimple", 500, "Support:\tOpgelegd.\r\n"},
        {"CantFree", 500, "Support:\tAan 1 zijde ingeklemd.\r\n"},
        {"CantSimple", 500, "Support:\tPropped.\r\n"},
        {"CantCant", 500, "Support:\tBeide zijden ingeklemd.\r\n"},
        {"", 0, "Support:\r\n"},
        {"Hinged", 500, "Support:\r\n"},
    };
    for (const Row& row : rows) {
        ReportSnapshot s = SimpleBeamSnapshot();
        s.supportType = row.type;
        s.languageOffset = row.offset;
        const std::string report = BuildReportText(s);
        EXPECT_EQ(report.substr(0, report.find('\n') + 1), row.line) << row.type << row.offset;
    }
}

// The lines between the first and second "-----".
std::string CrossSectionBlock(const ReportSnapshot& s) {
    const std::string report = BuildReportText(s);
    const auto first = report.find("-----\r\n") + 7;
    return report.substr(first, report.find("-----\r\n", first) - first);
}

TEST(ReportText, StandardProfileNamesTheFamilyOnlyOutsideTheEuropeanIAndHSeries) {
    struct Row {
        const char* family;
        const char* size;
        const char* block;
    };
    const std::vector<Row> rows = {
        {"IPE", "IPE 200", "Beam cross section:\tIPE 200\r\nIy:\t1943 cm^4\r\n"},
        {"HEA", "HE 200 A", "Beam cross section:\tHE 200 A\r\nIy:\t1943 cm^4\r\n"},
        {"HEB", "HE 200 B", "Beam cross section:\tHE 200 B\r\nIy:\t1943 cm^4\r\n"},
        {"HEM", "HE 200 M", "Beam cross section:\tHE 200 M\r\nIy:\t1943 cm^4\r\n"},
        {"UB", "203x133x25", "Beam cross section:\tUB 203x133x25\r\nIy:\t1943 cm^4\r\n"},
    };
    for (const Row& row : rows) {
        ReportSnapshot s = SimpleBeamSnapshot();
        s.crossSectionMode = ReportCrossSectionMode::StandardProfile;
        s.profileFamily = row.family;
        s.profileSize = row.size;
        s.profileIx = " 1943 ";
        EXPECT_EQ(CrossSectionBlock(s), row.block) << row.family;
    }
}

TEST(ReportText, UserShapeListsOnlyVisibleDimensionsInOrder) {
    ReportSnapshot s = SimpleBeamSnapshot();
    s.crossSectionName = "Tube";
    s.dimensions[0] = {true, "D", {"60,3", "mm"}};
    s.dimensions[1] = {false, "b", {"50", "mm"}};
    s.dimensions[2] = {true, "t", {"4", "mm"}};
    s.dimensions[3] = {false, "", {"", ""}};
    s.shapeIx = "27.5";
    EXPECT_EQ(CrossSectionBlock(s),
              "Beam cross section:\tTube\r\nD:\t60,3 mm\r\nt:\t4 mm\r\n"
              "Iy:\t27.5 cm^4\r\n");
}

TEST(ReportText, FixedValuesListIxFibreDistanceAndBeamLength) {
    struct Row {
        int offset;
        const char* block;
    };
    const std::vector<Row> rows = {
        {0,
         "Beam cross section:\tFixed moment of inertia.\r\nIy:\t120 in^4\r\ne:\t3,5 in\r\n"
         "Beam length:\t100 in\r\n"},
        {500,
         "Balk doorsnede:\tVast traagheidsmoment.\r\nIy:\t120 in^4\r\ne:\t3,5 in\r\n"
         "Balklengte:\t100 in\r\n"},
    };
    for (const Row& row : rows) {
        ReportSnapshot s = SimpleBeamSnapshot();
        s.languageOffset = row.offset;
        s.crossSectionMode = ReportCrossSectionMode::FixedValues;
        s.inertiaUnit = "in";
        s.typedIx = "120";
        s.typedE = {"3,5", "in"};
        s.beamLength = {"100", "in"};
        EXPECT_EQ(CrossSectionBlock(s), row.block) << row.offset;
    }
}

TEST(ReportText, MaterialNameOnlyWhenChosenFromTheList) {
    struct Row {
        int index;
        const char* firstLine;
    };
    const std::vector<Row> rows = {
        {-1, "Material:\tNot from list.\r\n"},
        {0, "Material:\tNot from list.\r\n"},
        {1, "Material:\tS235\r\n"},
    };
    for (const Row& row : rows) {
        ReportSnapshot s = SimpleBeamSnapshot();
        s.materialListIndex = row.index;
        EXPECT_EQ(GetMaterialText(s),
                  std::string(row.firstLine) +
                      "Young's modulus:\t210 GPa\r\nMaximum stress:\t235 MPa\r\n");
    }
}

TEST(ReportText, LoadBlockByKindAndVisibleBoxes) {
    struct Row {
        int code;
        bool a1Visible;
        int offset;
        const char* block;
    };
    const std::vector<Row> rows = {
        {901, true, 0, "Load 2:\tPoint force.\r\nF:\t7 kN\r\na1:\t1 m\r\n"},
        {701, false, 0, "Load 2:\tPoint force.\r\nF:\t7 kN\r\n\tForce at end of beam.\r\n"},
        {802, true, 0, "Load 2:\tPoint force.\r\nF:\t7 kN\r\na1:\t1 m\r\n"},
        {902, true, 0, "Load 2:\tPoint force.\r\nF:\t7 kN\r\na1:\t1 m\r\n"},
        {904, true, 0, "Load 2:\tLocal moment.\r\nM:\t7 kN\r\na1:\t1 m\r\n"},
        {906, false, 0, "Load 2:\tLocal moment.\r\nM:\t7 kN\r\n\tMoment at end of beam.\r\n"},
        {603, false, 0,
         "Load 2:\tDistributed load.\r\nq:\t7 kN\r\n\tLoad over length of beam.\r\n"},
        {706, false, 0,
         "Load 2:\tDistributed load.\r\nq:\t7 kN\r\n\tLoad over length of beam.\r\n"},
        {909, true, 0, "Load 2:\tDistributed load.\r\nq:\t7 kN\r\na1:\t1 m\r\na2:\t2 m\r\n"},
        {606, true, 0,
         "Load 2:\tDistributed load.\r\nq1:\t7 kN\r\na1:\t1 m\r\nq2:\t5 kN/m\r\na2:\t2 m\r\n"},
        {701, false, 500,
         "Belasting 2:\tLokale kracht.\r\nF:\t7 kN\r\n\tKracht op het einde van de balk.\r\n"},
        {703, false, 500,
         "Belasting 2:\tLokaal moment.\r\nM:\t7 kN\r\n\tMoment op het einde van de balk.\r\n"},
        {807, false, 500,
         "Belasting 2:\tVerdeelde belasting.\r\nq:\t7 kN\r\n"
         "\tBelasting over de lengte van de balk.\r\n"},
        {808, true, 500,
         "Belasting 2:\tVerdeelde belasting.\r\nq1:\t7 kN\r\na1:\t1 m\r\nq2:\t5 kN/m\r\n"
         "a2:\t2 m\r\n"},
        {999, true, 0, "Load 2:\t\r\n"},
    };
    for (const Row& row : rows) {
        ReportSnapshot s = SimpleBeamSnapshot();
        s.languageOffset = row.offset;
        s.loads[1] = {row.code, row.a1Visible, {"1", "m"}, {"2", "m"}, {"7", "kN"}, {"5", "kN/m"}};
        EXPECT_EQ(GetLoadText(s, 2, row.code), row.block) << row.code;
    }
}

TEST(ReportText, EmptyFirstSlotIsADashAndLaterSlotsFollow) {
    ReportSnapshot s = SimpleBeamSnapshot();
    s.loads[0].code = 0;
    s.loads[2] = {701, false, {"", "mm"}, {"", "mm"}, {"3", "kN"}, {"", ""}};
    const std::string report = BuildReportText(s);
    const std::string expected =
        "Maximum stress:\t235 MPa\r\n"
        "-----\r\n"
        "-\r\n"
        "Load 3:\tPoint force.\r\n"
        "F:\t3 kN\r\n"
        "\tForce at end of beam.\r\n"
        "\r\n"
        "= = = ";
    EXPECT_NE(report.find(expected), std::string::npos) << report;
}

TEST(ReportText, EmptyResultLabelsStillGiveTabBlankAndUnit) {
    ReportSnapshot s = SimpleBeamSnapshot();
    s.deflectionMax = {"   ", "mm"};
    s.stressAtY = {"", "MPa"};
    const std::string report = BuildReportText(s);
    EXPECT_NE(report.find("Maximum deflection:\t mm\r\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("Stress at Y:\t MPa\r\n"));
}

}  // namespace
}  // namespace karvela
