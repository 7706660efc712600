/*
 * Checks the text form of a case. CaseFileText writes a BeamCase, and ReadCaseFile reads it back
 * against a CaseFileContext that holds the window's material entries and its decimal separator.
 * FullCase fills every box for a chosen mode, unit system, force unit and separator. Some tests
 * then edit the saved JSON with nlohmann::ordered_json, as a script would, before reading it. A
 * read is judged by whether it opened, by the whole input it gives back, by its notes on a missing
 * material or profile, and by its refusal kind and detail for bad text, including very deep
 * nesting and very large values.
 */
#include "casefile/case_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analysis/load_cases.h"
#include "case_json/window_fields.h"

namespace karvela {
namespace {

using json = nlohmann::ordered_json;

// Entry 1 is empty, and the tests treat it as the window's prompt: it means no material has been
// chosen. Entry 2 is the material FullCase picks.
CaseFileContext Context(char separator) {
    return {{"Aluminium 6061, AW", "", "Steel S235, 1.0037", "Wood C24, -"}, separator};
}

// Every input set, in the number format of `separator`; the support and loads differ per mode so
// each slot holds a load of its own kind.
BeamCase FullCase(CrossSectionChoice mode, units::UnitSystem system, units::ForceUnit force,
                  char separator) {
    // Every '.' becomes the separator, so with ',' the text "6000.3" is typed as "6000,3"; with
    // '.' the text is unchanged.
    const auto typed = [separator](std::string text) {
        for (char& c : text) {
            c = c == '.' ? separator : c;
        }
        return text;
    };
    BeamCase input;
    // FixedValues gets SimpleSimple and the other modes get CantSimple, so the two supports below
    // fill their slots with different load codes.
    input.support =
        mode == CrossSectionChoice::FixedValues ? Support::SimpleSimple : Support::CantSimple;
    input.length = typed("6000.3");
    input.position = typed("1234.5");
    // Entry 2 selects "Steel S235, 1.0037" from Context().
    input.material = {2, typed("70.3"), typed("193.25")};
    // Shape, dimensions, fixed values and profile positions are all filled whatever the mode, so
    // the round trip must also keep the boxes of the modes not in use.
    input.section = {
        mode, 4, {typed("80.5"), "60", "120", typed("100.25")}, typed("1234.5"), typed("45.7"), "",
        2,    6};
    if (input.support == Support::CantSimple) {
        input.loads[0] = {801, true, {typed("1500.5"), "0", typed("12.3"), "0"}};
        input.loads[1] = {807, false, {"2000", typed("1500.25"), typed("2.75"), "0"}};
        input.loads[2] = {808, true, {"100", "3000", typed("1.5"), typed("4.25")}};
    } else {
        input.loads[0] = {901, true, {typed("1500.5"), "0", typed("-12.3"), "0"}};
        // Slot 1 is left unused, with code 0 and empty boxes, to show that an empty slot also
        // survives saving.
        input.loads[1] = {0, false, {"", "", "", ""}};
        input.loads[2] = {
            UniformOverLengthCase(Support::SimpleSimple), true, {"0", "", typed("0.5"), ""}};
    }
    input.system = system;
    input.force = force;
    input.deflectionLimit = 250.0;
    // The tick is kept in every mode; only a profile size carries a weight.
    input.selfWeight = mode != CrossSectionChoice::FixedValues;
    return input;
}

// The loops cover 3 modes × 2 unit systems × 2 force units × 2 separators, 24 cases in all. Each
// must open with no notes and equal what was saved.
TEST(CaseFile, EveryInputComesBackAsItWasSaved) {
    for (const auto mode : {CrossSectionChoice::UserDefined, CrossSectionChoice::StandardProfile,
                            CrossSectionChoice::FixedValues}) {
        for (const auto system : {units::UnitSystem::SI, units::UnitSystem::Imperial}) {
            for (const auto force : {units::ForceUnit::Small, units::ForceUnit::Large}) {
                for (const char separator : {'.', ','}) {
                    const BeamCase saved = FullCase(mode, system, force, separator);
                    const std::string text = CaseFileText(saved, Context(separator));
                    // Reading uses the same context as writing, so nothing here needs converting
                    // between separators or missing entries.
                    const CaseFileRead read = ReadCaseFile(text, Context(separator));
                    ASSERT_TRUE(read.opened()) << read.detail << "\n" << text;
                    EXPECT_TRUE(read.notes.empty());
                    EXPECT_EQ(read.input, saved) << text;
                }
            }
        }
    }
}

TEST(CaseFile, TheFirstStartInputsComeBackTooThoughTheyCalculateNothing) {
    // No shape, no profile size, no material, no loads: the window's state before any choice.
    for (const auto mode : {CrossSectionChoice::UserDefined, CrossSectionChoice::StandardProfile,
                            CrossSectionChoice::FixedValues}) {
        BeamCase empty;
        empty.section.mode = mode;
        empty.material.entry = 1;  // the prompt of Context()
        const std::string text = CaseFileText(empty, Context('.'));
        const CaseFileRead read = ReadCaseFile(text, Context('.'));
        ASSERT_TRUE(read.opened()) << read.detail << "\n" << text;
        EXPECT_EQ(read.input, empty) << text;
    }
}

TEST(CaseFile, LanguageIsNoPartOfACase) {
    BeamCase saved = FullCase(CrossSectionChoice::UserDefined, units::UnitSystem::SI,
                              units::ForceUnit::Small, '.');
    saved.language = 1;
    const std::string text = CaseFileText(saved, Context('.'));
    // The key "language" is absent from the text, and the read input has language 0 although the
    // saved case had 1.
    EXPECT_EQ(text.find("language"), std::string::npos);
    EXPECT_EQ(ReadCaseFile(text, Context('.')).input.language, 0);
}

TEST(CaseFile, ACaseSavedWithOneDecimalSeparatorOpensInTheOther) {
    const BeamCase comma = FullCase(CrossSectionChoice::FixedValues, units::UnitSystem::SI,
                                    units::ForceUnit::Large, ',');
    // The case is written under ',' and read under '.'; the boxes come back typed with the reading
    // context's separator.
    const CaseFileRead read = ReadCaseFile(CaseFileText(comma, Context(',')), Context('.'));
    ASSERT_TRUE(read.opened()) << read.detail;
    EXPECT_EQ(read.input, FullCase(CrossSectionChoice::FixedValues, units::UnitSystem::SI,
                                   units::ForceUnit::Large, '.'));
}

// A script that edits a saved case changes the numbers karvela-calc reads; the window must show
// what karvela-calc calculates.
TEST(CaseFile, ANumberAScriptChangedWinsOverItsTypedText) {
    const BeamCase saved = FullCase(CrossSectionChoice::FixedValues, units::UnitSystem::SI,
                                    units::ForceUnit::Large, ',');
    json file = json::parse(CaseFileText(saved, Context(',')));
    file["L"] = 7.25;                     // m
    file["loads"][0]["F1"] = -15000.0;    // N, typed in kN
    file["section"]["Ix"] = 2.5e-5;       // m4, typed in cm4
    file["check"]["sigmaAllow"] = 235e6;  // Pa, typed in MPa
    const CaseFileRead read = ReadCaseFile(file.dump(), Context(','));
    ASSERT_TRUE(read.opened()) << read.detail;
    // The expected boxes are the script's SI numbers in the window's units: 7.25 m is "7250" mm,
    // -15000 N is "-15" kN, 2.5e-5 m4 is "2500" cm4 and 235e6 Pa is "235" MPa.
    BeamCase expected = saved;
    expected.length = "7250";
    expected.loads[0].boxes[2] = "-15";
    expected.section.ixFixed = "2500";
    expected.material.maxStress = "235";
    EXPECT_EQ(read.input, expected);
}

// Each row gives the section in one of the forms a script may use. Dims of 0.1 and 0.2 m become
// "100" and "200" mm. A profile name and size select a profile. Ix of 1.2345e-5 m4 becomes
// "1234.5" cm4. Top-level Ix and Zx give e = Ix / Zx = 1e-5 / 2e-4 = 0.05 m, shown as "50" mm.
TEST(CaseFile, AScriptsCaseOpensWithItsNumbersInTheWindowsUnits) {
    struct Row {
        json section;
        SectionInput expected;
    };
    // A family and size of -1 stand for no profile chosen, in every row that is not a profile.
    const Row rows[] = {
        {{{"section", {{"shape", 1}, {"dims", {0.1, 0.2}}}}},
         {CrossSectionChoice::UserDefined, 1, {"100", "200", "", ""}, "", "", "", -1, -1}},
        {{{"section", {{"profile", "HEA"}, {"size", "HE 200 A"}}}},
         {CrossSectionChoice::StandardProfile, 0, {}, "", "", "", 1, 10}},
        {{{"section", {{"Ix", 1.2345e-5}, {"e", 0.0457}}}},
         {CrossSectionChoice::FixedValues, 0, {}, "1234.5", "45.7", "", -1, -1}},
        {{{"Ix", 1e-5}, {"Zx", 2e-4}},
         {CrossSectionChoice::FixedValues, 0, {}, "1000", "50", "", -1, -1}},
    };
    for (const Row& row : rows) {
        // The object carries only what a script must give; E of 2.1e11 Pa is expected back as
        // "210".
        json object = {{"support", "CantFree"}, {"E", 2.1e11}};
        // update() merges the row's keys at the top level, which is either a "section" object or
        // bare Ix and Zx.
        object.update(row.section);
        object["L"] = 2.5;
        object["loads"] = {{{"case", 701}, {"a1", 1.5}, {"F1", 1000}}};
        const CaseFileRead read = ReadCaseFile(object.dump(), Context('.'));
        ASSERT_TRUE(read.opened()) << read.detail << " " << object.dump();
        SectionInput expected = row.expected;
        // The family and size are copied from the read itself, so for a profile the check is only
        // that the size was found (it is not negative).
        if (expected.mode == CrossSectionChoice::StandardProfile) {
            // The positions of the family and size the tables give.
            expected.family = read.input.section.family;
            expected.size = read.input.section.size;
            EXPECT_GE(expected.size, 0);
        }
        EXPECT_EQ(read.input.section, expected) << object.dump();
        EXPECT_EQ(read.input.length, "2500");
        EXPECT_EQ(read.input.position, "");  // 0, as an empty box reads
        EXPECT_EQ(read.input.material.youngsModulus, "210");
        EXPECT_EQ(read.input.material.entry, 1);  // the prompt
        const LoadSlotInput first{701, true, {"1500", "", "1000", ""}};
        EXPECT_EQ(read.input.loads[0], first);
        EXPECT_EQ(read.input.loads[1].code, 0);
    }
}

// The saved material name is not in Context(), and the saved profile is expected to be missing as
// well. The read still opens, with one note for each in the order shown. The material falls back
// to the prompt with its saved values typed in. The section becomes FixedValues from the saved
// profileIx and profileZx: 4.57e-5 m4 is "4570" cm4, and e = 4.57e-5 / 4.58e-4 = 0.0997816… m,
// which starts "99.78165" in mm.
TEST(CaseFile, AMaterialOrProfileThisInstallationLacksOpensWithItsSavedValues) {
    const BeamCase saved = FullCase(CrossSectionChoice::StandardProfile, units::UnitSystem::SI,
                                    units::ForceUnit::Small, '.');
    json file = json::parse(CaseFileText(saved, Context('.')));
    file["window"]["material"]["name"] = "Titanium Grade 5, 3.7165";
    file["section"] = {{"profile", "W"}, {"size", "W 8x31"}};
    file["window"]["section"]["profile"] = "W";
    file["window"]["section"]["size"] = "W 8x31";
    file["window"]["section"]["profileIx"] = 4.57e-5;  // m4
    file["window"]["section"]["profileZx"] = 4.58e-4;  // m3
    const CaseFileRead read = ReadCaseFile(file.dump(), Context('.'));
    ASSERT_TRUE(read.opened()) << read.detail;
    const std::vector<CaseFileNote> notes = {
        {CaseFileNoteKind::MissingProfile, "W W 8x31"},
        {CaseFileNoteKind::MissingMaterial, "Titanium Grade 5, 3.7165"},
    };
    EXPECT_EQ(read.notes, notes);
    EXPECT_EQ(read.input.material.entry, 1);  // the prompt, with the saved values typed
    EXPECT_EQ(read.input.material.youngsModulus, saved.material.youngsModulus);
    EXPECT_EQ(read.input.material.maxStress, saved.material.maxStress);
    EXPECT_EQ(read.input.section.mode, CrossSectionChoice::FixedValues);
    EXPECT_EQ(read.input.section.ixFixed, "4570");                  // cm4
    EXPECT_EQ(read.input.section.eFixed.substr(0, 8), "99.78165");  // Ix / Zx in mm
}

// Each row is a text with the refusal it must get and part of the detail it must show. An empty
// detail always matches, so those rows check only the refusal.
TEST(CaseFile, EveryKindOfBadFileIsRefusedWithItsReason) {
    const std::string good =
        CaseFileText(FullCase(CrossSectionChoice::UserDefined, units::UnitSystem::SI,
                              units::ForceUnit::Small, '.'),
                     Context('.'));
    // Each edited row is the valid file from FullCase with one change made through the parsed
    // JSON, so that change is the only cause of the refusal.
    const auto edited = [&good](const auto& change) {
        json file = json::parse(good);
        change(file);
        return file.dump();
    };
    struct Row {
        std::string name;
        std::string text;
        CaseFileRefusal refusal;
        std::string detail;  // a part of it
    };
    // Half of a valid file is expected as Truncated and plain words as NotJson, so JSON that stops
    // early is told apart from text that was never JSON. Format 0 or format as text is expected as
    // BadField, not Newer.
    const Row rows[] = {
        {"empty", "", CaseFileRefusal::Empty, ""},
        {"blanks", " \r\n\t", CaseFileRefusal::Empty, ""},
        {"text", "Beam 6 m, HEA 200", CaseFileRefusal::NotJson, ""},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), CaseFileRefusal::NotJson, ""},
        {"cut short", good.substr(0, good.size() / 2), CaseFileRefusal::Truncated, ""},
        {"cut after one brace", "{", CaseFileRefusal::Truncated, ""},
        {"an array", "[1, 2, 3]", CaseFileRefusal::NotACase, ""},
        {"a number", "42", CaseFileRefusal::NotACase, ""},
        {"foreign object", R"({"name": "karvela", "version": "1.0.0"})", CaseFileRefusal::NotACase,
         ""},
        {"newer", edited([](json& f) { f["format"] = 2; }), CaseFileRefusal::Newer, "2"},
        {"newer with new fields", edited([](json& f) {
             f["format"] = 3;
             f["window"]["grid"] = true;
         }),
         CaseFileRefusal::Newer, "3"},
        {"format zero", edited([](json& f) { f["format"] = 0; }), CaseFileRefusal::BadField,
         "format"},
        {"format text", edited([](json& f) { f["format"] = "1"; }), CaseFileRefusal::BadField,
         "format"},
        {"unknown load code", edited([](json& f) { f["loads"][1]["case"] = 612; }),
         CaseFileRefusal::BadField, "loads[1].case: unknown load code 612"},
        {"field of neither", edited([](json& f) { f["colour"] = "red"; }),
         CaseFileRefusal::BadField, "colour: unknown field"},
        {"window field of neither", edited([](json& f) { f["window"]["zoom"] = 2; }),
         CaseFileRefusal::BadField, "window.zoom: unknown field"},
        {"shape out of range", edited([](json& f) { f["window"]["section"]["shape"] = 23; }),
         CaseFileRefusal::BadField, "window.section.shape"},
        {"text longer than a box",
         edited([](json& f) { f["window"]["length"] = "12345678901234567"; }),
         CaseFileRefusal::BadField, "window.length"},
        {"force unit of the other system", edited([](json& f) { f["window"]["force"] = "lbf"; }),
         CaseFileRefusal::BadField, "window.force"},
        {"length out of the window's range", edited([](json& f) { f["L"] = 1e308; }),
         CaseFileRefusal::BadField, "L: "},
        {"number beyond a double", R"({"format": 1, "support": "CantFree", "L": 8.36e4444})",
         CaseFileRefusal::BadField, "8.36e4444"},
        {"missing loads", edited([](json& f) { f.erase("loads"); }), CaseFileRefusal::BadField,
         "loads: missing"},
    };
    for (const Row& row : rows) {
        const CaseFileRead read = ReadCaseFile(row.text, Context('.'));
        EXPECT_EQ(read.refusal, row.refusal) << row.name << ": " << read.detail;
        // find() with an empty row.detail returns 0, which is never npos.
        EXPECT_NE(read.detail.find(row.detail), std::string::npos)
            << row.name << ": " << read.detail;
    }
}

// A hostile file may nest a field a hundred thousand deep (200 KB, well under the size limit) or
// give a name of half a megabyte. Either is refused, as karvela-calc refuses it, with a message
// that names the field and quotes at most a short excerpt of the value.
TEST(CaseFile, ADeepOrHugeValueIsRefusedWithAShortMessage) {
    // 100000 brackets on each side make 200 KB of nesting. The object form nests 50000 levels of
    // {"a": with one number at the bottom.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string deepObject;
    for (int level = 0; level < 50000; ++level) {
        deepObject += R"({"a": )";
    }
    deepObject += "1" + std::string(50000, '}');
    const std::string huge(500000, 'x');
    // Builds an otherwise complete case, so the bad value sits at a known path, either inside
    // "window" or as an extra top-level key.
    const auto file = [](const std::string& window, const std::string& top) {
        return R"({"format": 1, "support": "CantFree", "L": 6000, "E": 2.1e11, "Ix": 1e-5,)"
               R"( "Zx": 1e-4, "loads": [], "window": {)" +
               window + "}" + top + "}";
    };
    struct Row {
        std::string name;
        std::string text;
        std::string field;  // the start of the detail
    };
    // The field column is the expected start of the detail: the path to the bad value, with a few
    // [0] or .a steps for nesting, followed by the reason.
    const Row rows[] = {
        {"deep format", R"({"format": )" + deep + "}", "format[0][0][0][0][0][0]: nested deeper"},
        {"deep units", file(R"("units": )" + deep, ""), "window.units[0][0][0][0][0]: nested"},
        {"deep force", file(R"("force": )" + deep, ""), "window.force[0]"},
        {"deep separator", file(R"("decimalSeparator": )" + deep, ""),
         "window.decimalSeparator[0]"},
        {"deep unknown field", file("", R"(, "extra": )" + deep), "extra[0]"},
        {"deep inside an object", file("", R"(, "extra": )" + deepObject),
         "extra.a.a.a.a.a.a: nested"},
        {"huge format", R"({"format": ")" + huge + R"("})", "format: must be a whole number"},
        {"huge units", file(R"("units": ")" + huge + "\"", ""), "window.units: must be"},
        {"huge force", file(R"("force": ")" + huge + "\"", ""), "window.force: must be"},
        {"huge separator", file(R"("decimalSeparator": ")" + huge + "\"", ""),
         "window.decimalSeparator: must be"},
        {"huge mode", file(R"("section": {"mode": ")" + huge + R"("})", ""),
         "window.section.mode: unknown mode"},
        {"huge unknown key", file("", R"(, ")" + huge + R"(": 1)"), "xxxxxxxx"},
        {"huge unknown window key", file("\"" + huge + R"(": 1)", ""), "window.xxxxxxxx"},
        {"huge number",
         R"({"format": 1, "support": "CantFree", "L": 1)" + std::string(400000, '0') + "}",
         "number overflow parsing '1000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CaseFileRead read = ReadCaseFile(row.text, Context('.'));
        EXPECT_EQ(read.refusal, CaseFileRefusal::BadField);
        EXPECT_EQ(read.detail.substr(0, row.field.size()), row.field) << read.detail;
        EXPECT_LE(read.detail.size(), 200u) << read.detail.substr(0, 300);
    }
}

}  // namespace
}  // namespace karvela
