/*
 * Tests the settings text. BuildSettingsText writes a window's inputs as 38 Key=value lines joined
 * by CR LF in a fixed order, with '.' as decimal separator. ReadSettingsText reads such text back
 * into SettingsToApply, using a SettingsContext for the decimal separator, the system locale and
 * the lengths of the profile and material lists. Missing lines take defaults, each line has its
 * own rule for odd values, and a value that is no whole number stops the reading with one
 * ErrorRecord. StoredCase turns the result back into a BeamCase, and SwitchOffSaving rewrites only
 * the Save line.
 */
#include "persistence/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/error_report.h"

namespace karvela {
namespace {

// Keeps every reported record so a test can check that reading reported nothing, or exactly one
// record.
class Records : public ErrorReporter {
public:
    void Report(const ErrorRecord& record) override { records.push_back(record); }
    std::vector<ErrorRecord> records;
};

// Splits only at CR LF, so a lone CR or LF stays inside a line. n separators give n + 1 pieces: an
// empty text gives one empty line, and a trailing CR LF gives a final empty one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find("\r\n", at)) != std::string::npos;) {
        lines.push_back(text.substr(at, found - at));
        at = found + 2;
    }
    lines.push_back(text.substr(at));
    return lines;
}

std::string Join(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count && k < lines.size(); ++k) {
        text += (k > 0 ? "\r\n" : "") + lines[k];
    }
    return text;
}

// A window as a user in a decimal-comma locale leaves it.
WindowSettings CommaWindow() {
    WindowSettings window;
    BeamCase& input = window.beamCase;
    input.support = Support::SimpleSimple;
    input.section.mode = CrossSectionChoice::StandardProfile;
    // Shape 5 is written as UserCrossSection=4 and read back as shape 4, one lower.
    input.section.shape = 5;
    // The decimal commas here must come out as points in the written lines, for example 20,5 as
    // DimUD1=20.5.
    input.section.dims = {"20,5", "5", "40", "30"};
    input.section.ixFixed = "0,15";
    input.section.eFixed = "100";
    input.section.family = 2;
    input.section.size = 7;
    input.length = "200,5";
    input.position = "10";
    const std::array<std::int16_t, 3> codes = {905, 0, 901};
    const std::array<std::array<std::string, 4>, 3> boxes = {
        {{"20", "25", "8,25", "20"}, {"1", "2", "3", "4"}, {"5", "6", "7,5", "8"}}};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        input.loads[slot].code = codes[slot];
        input.loads[slot].boxes = boxes[slot];
    }
    input.material.youngsModulus = "70,3";
    input.material.maxStress = "193";
    input.material.entry = 3;
    input.system = units::UnitSystem::SI;
    input.force = units::ForceUnit::Large;
    input.language = 1;
    window.windowLeft = 1200;
    window.windowTop = -300;
    // Width and height decide whether the window still touches the screen, as the off-screen test
    // below relies on.
    window.windowWidth = 9000;
    window.windowHeight = 7000;
    return window;
}

// The comma separator is used for reading numbers back. The list lengths 11 and 13 bound the
// standard profile and material indexes checked below.
SettingsContext CommaContext() {
    SettingsContext context;
    context.decimalSeparator = ',';
    context.systemLocale = "en_GB.UTF-8";
    context.standardProfileCount = 11;
    context.materialCount = 13;
    return context;
}

TEST(SettingsText, WritesTheLinesInTheirFixedOrderWithPoints) {
    const std::vector<std::string> lines = Lines(BuildSettingsText(CommaWindow()));
    // Width and height are not among the lines; WindowLeft and WindowTop are written last.
    ASSERT_EQ(lines.size(), 38u);
    const std::vector<std::string> expected = {"Support=1",
                                               "Profile=SP",
                                               "UserCrossSection=4",
                                               "DimUD1=20.5",
                                               "DimUD2=5",
                                               "DimUD3=40",
                                               "DimUD4=30",
                                               "Iy=0.15",
                                               "e=100",
                                               "Standard profile=2",
                                               "Profile property=7",
                                               "Length=200.5",
                                               "X=10",
                                               "LoadCase1=905",
                                               "LoadCase2=0",
                                               "LoadCase3=901",
                                               "A11=20",
                                               "A21=25",
                                               "F11=8.25",
                                               "F21=20",
                                               "A12=1",
                                               "A22=2",
                                               "F12=3",
                                               "F22=4",
                                               "A13=5",
                                               "A23=6",
                                               "F13=7.5",
                                               "F23=8",
                                               "Young's modulus=70.3",
                                               "Stress=193",
                                               "Material=3",
                                               "SI=True",
                                               "Newton=False",
                                               "Distance=mm",
                                               "Language=1",
                                               "Save=1",
                                               "WindowLeft=1200",
                                               "WindowTop=-300"};
    EXPECT_EQ(lines, expected);
}

TEST(SettingsText, WriteThenReadInADecimalCommaLocaleGivesTheFieldsBack) {
    const WindowSettings window = CommaWindow();
    Records records;
    // Reading in the same comma locale gives the texts back with commas, for example Length=200.5
    // as 200,5.
    const SettingsToApply read =
        ReadSettingsText(BuildSettingsText(window), CommaContext(), &records);

    EXPECT_TRUE(records.records.empty());
    // appliedLines reaches kSettingsLineCount only when no line stopped the reading.
    EXPECT_EQ(read.appliedLines, kSettingsLineCount);
    EXPECT_EQ(read.support, Support::SimpleSimple);
    EXPECT_EQ(read.profile, CrossSectionChoice::StandardProfile);
    EXPECT_EQ(read.shapeAction, ShapeAction::Select);
    EXPECT_EQ(read.shape, 4);
    EXPECT_EQ(read.dimUD, window.beamCase.section.dims);
    EXPECT_EQ(read.iyFixed, "0,15");
    EXPECT_EQ(read.length, "200,5");
    EXPECT_EQ(read.x, "10");
    EXPECT_EQ(read.standardProfile, 2);
    EXPECT_EQ(read.profileProperty, 7);
    EXPECT_EQ(read.loadCases[0].code, 905);
    EXPECT_EQ(read.loadCases[1].code, 0);
    EXPECT_EQ(read.loadCases[2].code, 901);
    for (int slot = 0; slot < 3; ++slot) {
        const auto& boxes = window.beamCase.loads[slot].boxes;
        // Load boxes are a1, a2, F1, F2 in that order, so boxes 0, 2 and 3 correspond to the a1,
        // F1 and F2 fields.
        EXPECT_EQ(read.loads[slot].a1, boxes[0]);
        EXPECT_EQ(read.loads[slot].F1, boxes[2]);
        EXPECT_EQ(read.loads[slot].F2, boxes[3]);
    }
    EXPECT_EQ(read.youngsModulus, "70,3");
    EXPECT_EQ(read.maxStress, "193");
    EXPECT_EQ(read.material, 3);
    EXPECT_TRUE(read.si);
    EXPECT_FALSE(read.newton);
    EXPECT_EQ(read.language, 1);
    EXPECT_TRUE(read.save);
    EXPECT_EQ(read.windowLeft, 1200);
    EXPECT_EQ(read.windowTop, -300);
    EXPECT_TRUE(read.setLoadCases);
}

TEST(SettingsText, AWindowWhollyOffTheScreenIsStoredAt100) {
    struct Row {
        int left, top;
        const char* leftLine;
        const char* topLine;
    };
    // With width 9000, a left of -9001 puts the right edge at -1, wholly off, so 100 is stored. A
    // left of -9000 ends at 0 and is kept. With height 7000, a top of -7001 ends at -1 and gives
    // 100, while a left of 20 is kept as it is.
    const Row rows[] = {
        {-9001, 50, "WindowLeft=100", "WindowTop=50"},
        {-9000, -7000, "WindowLeft=-9000", "WindowTop=-7000"},  // an edge still on the screen
        {20, -7001, "WindowLeft=20", "WindowTop=100"},
    };
    for (const Row& row : rows) {
        WindowSettings window = CommaWindow();
        window.windowLeft = row.left;
        window.windowTop = row.top;
        const std::vector<std::string> lines = Lines(BuildSettingsText(window));
        EXPECT_EQ(lines[36], row.leftLine);
        EXPECT_EQ(lines[37], row.topLine);
    }
}

TEST(SettingsText, LineBreaksInAFieldCannotShiftTheLines) {
    WindowSettings window = CommaWindow();
    // CR and LF inside a value are dropped when written, so "12\r\n3" becomes 123 and the text
    // still has 38 lines. Had they stayed, every later line would move to a different position.
    window.beamCase.length = "12\r\n3";
    const std::vector<std::string> lines = Lines(BuildSettingsText(window));
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[11], "Length=123");
}

TEST(SettingsText, AnEmptyTextGivesEveryDefault) {
    SettingsContext context = CommaContext();
    context.decimalSeparator = '.';
    // With no lines at all every field takes its default, yet appliedLines is still the full
    // count. The point separator gives Iy as 0.15, and the en_GB locale gives language 0.
    const SettingsToApply read = ReadSettingsText("", context, nullptr);

    EXPECT_EQ(read.appliedLines, kSettingsLineCount);
    EXPECT_EQ(read.support, Support::CantFree);
    EXPECT_EQ(read.profile, CrossSectionChoice::UserDefined);
    EXPECT_EQ(read.shapeAction, ShapeAction::ClickFirstVisible);
    EXPECT_EQ(read.dimUD, (std::array<std::string, 4>{"20", "5", "40", "30"}));
    EXPECT_EQ(read.iyFixed, "0.15");
    EXPECT_EQ(read.eFixed, "100");
    EXPECT_EQ(read.standardProfile, 0);
    EXPECT_EQ(read.profileProperty, std::nullopt);
    EXPECT_EQ(read.length, "200");
    EXPECT_EQ(read.x, "10");
    // Only load 1 has a default load case, 701, which is why setLoadCases ends true.
    EXPECT_EQ(read.loadCases[0].setupCode, 701);
    EXPECT_EQ(read.loadCases[0].code, 701);
    EXPECT_EQ(read.loadCases[0].checkBox, CheckBoxAction::Keep);
    for (int slot = 1; slot < 3; ++slot) {
        EXPECT_EQ(read.loadCases[slot].setupCode, std::nullopt);
        EXPECT_EQ(read.loadCases[slot].code, 0);
        EXPECT_EQ(read.loadCases[slot].checkBox, CheckBoxAction::Keep);
    }
    // Load 1 defaults to F1 = 8 and loads 2 and 3 to F1 = 80; a2 is 25 in each.
    const LoadFieldTexts first{"20", "25", "8", "20"};
    const LoadFieldTexts other{"20", "25", "80", "20"};
    EXPECT_EQ(read.loads[0].F1, first.F1);
    EXPECT_EQ(read.loads[1].F1, other.F1);
    EXPECT_EQ(read.loads[2].a2, other.a2);
    EXPECT_EQ(read.youngsModulus, "210");
    EXPECT_EQ(read.maxStress, std::nullopt);
    EXPECT_EQ(read.material, 0);
    EXPECT_TRUE(read.si);
    EXPECT_TRUE(read.newton);
    EXPECT_EQ(read.language, 0);  // an English locale
    EXPECT_TRUE(read.save);
    EXPECT_EQ(read.windowLeft, std::nullopt);
    EXPECT_EQ(read.windowTop, std::nullopt);
    EXPECT_TRUE(read.setLoadCases);  // load 1's default
}

TEST(SettingsText, TheFirstTwelveLinesAloneGiveDefaultsForTheRest) {
    const std::string text = Join(Lines(BuildSettingsText(CommaWindow())), 12) + "\r\n\r\n";
    const SettingsToApply read = ReadSettingsText(text, CommaContext(), nullptr);
    EXPECT_EQ(read.appliedLines, kSettingsLineCount);
    EXPECT_EQ(read.length, "200,5");  // line 11 still there
    EXPECT_EQ(read.x, "10");
    EXPECT_EQ(read.loadCases[0].code, 701);
    EXPECT_EQ(read.loadCases[2].code, 0);
    EXPECT_EQ(read.youngsModulus, "210");
    EXPECT_EQ(read.material, 0);
    EXPECT_TRUE(read.si);
    EXPECT_TRUE(read.newton);
    EXPECT_TRUE(read.save);
    EXPECT_EQ(read.windowLeft, std::nullopt);
}

// One line of an otherwise complete text replaced, and what that line then gives.
struct LineCase {
    // Zero-based index of the line replaced in the otherwise complete text.
    int line;
    const char* text;
    const char* expect;  // the outcome, as the check below prints it
};

// Renders the field that a line sets as text: enums as their numbers, empty optionals as none. An
// index with no case gives ?, so a row for it fails visibly.
std::string Outcome(int line, const SettingsToApply& read) {
    auto show = [](const std::optional<int>& value) {
        return value ? std::to_string(*value) : std::string("none");
    };
    switch (line) {
        case 0:
            return std::to_string(static_cast<int>(read.support));
        case 1:
            return std::to_string(static_cast<int>(read.profile));
        case 2:
            // Action and shape are joined as action:shape, for example 2:3.
            return std::to_string(static_cast<int>(read.shapeAction)) + ":" +
                   std::to_string(read.shape);
        case 9:
            return show(read.standardProfile);
        case 10:
            return show(read.profileProperty);
        case 11:
            return read.length;
        case 29:
            return read.maxStress.value_or("none");
        case 30:
            return show(read.material);
        case 31:
            return read.si ? "SI" : "Imperial";
        case 34:
            return show(read.language);
        case 35:
            return read.save ? "ticked" : "cleared";
        case 36:
            return show(read.windowLeft);
        default:
            return "?";
    }
}

TEST(SettingsText, EachLineFollowsItsOwnRule) {
    // Length=12.5 mm reads the leading number 12.5 and gives it back with the context's comma as
    // 12,5. Length=7=8 stops at the second = and gives 7, and Length=1e999 is too large and keeps
    // the default 200. Material=99 is beyond 13 entries and falls to 0. None of these rows stops
    // the reading or reports anything.
    const LineCase cases[] = {
        {0, "Support=2", "3"},  // cantilever-simple
        {0, "Support=3", "2"},  // cantilever-free
        {0, "Support=7", "4"},  // any other value: cantilever-cantilever
        {0, "Support=", "2"},   // rejected: the default, cantilever-free
        {1, "Profile=UD", "2"},
        {1, "Profile=sp", "1"},  // case matters: fixed values
        {1, "nonsense", "2"},
        {2, "UserCrossSection=-1", "0:0"},
        {2, "UserCrossSection=3", "2:3"},
        {2, "UserCrossSection", "1:0"},
        {9, "Standard profile=10", "10"},
        {9, "Standard profile=11", "none"},  // the list has 11 entries
        {9, "Standard profile=-1", "none"},
        {9, "junk", "0"},
        {10, "Profile property=-1", "none"},
        {10, "Profile property=30", "30"},  // the size list decides later
        {11, "Length=abc", "0"},            // no leading number reads as 0
        {11, "Length=12.5 mm", "12,5"},
        {11, "Length=1e999", "200"},  // too large for a number: the default
        {11, "Length=7=8", "7"},      // the value ends at the next "="
        {29, "Stress=", "none"},
        {29, "Stress=235", "235"},
        {30, "Material=99", "0"},  // not in a list of 13: the prompt entry
        {30, "Material=12", "12"},
        {30, "Material", "none"},     // rejected: no change
        {31, "SI=true", "Imperial"},  // only "True" selects SI
        {31, "SI=", "SI"},
        {34, "Language=5", "none"},
        {34, "Language=0", "0"},
        {34, "Language=", "none"},
        {35, "Save=0", "cleared"},
        {35, "Save=0.4", "cleared"},
        {35, "Save=1", "ticked"},
        {35, "Save=2", "ticked"},
        {35, "Save=x", "cleared"},  // no number reads as 0
        {36, "WindowLeft=-2500", "-2500"},
        {36, "WindowLeft=", "none"},
    };
    const std::vector<std::string> lines = Lines(BuildSettingsText(CommaWindow()));
    for (const LineCase& row : cases) {
        // A fresh copy per row, so each case changes exactly one line.
        std::vector<std::string> changed = lines;
        changed[row.line] = row.text;
        Records records;
        // All 38 lines are joined, so the other 37 still hold CommaWindow's values.
        const SettingsToApply read = ReadSettingsText(Join(changed, 38), CommaContext(), &records);
        EXPECT_EQ(Outcome(row.line, read), row.expect) << row.text;
        EXPECT_EQ(read.appliedLines, kSettingsLineCount) << row.text;
        EXPECT_TRUE(records.records.empty()) << row.text;
    }
}

// The checks show that the key may stand anywhere before the first = and that its case is ignored.
// The value runs from that = to the next = or to the end. A missing = or an empty value returns
// false and leaves value empty.
TEST(SettingsText, KeysAreFoundByPositionAndConfirmedIgnoringCase) {
    std::string value;
    EXPECT_TRUE(GetSettingValue("Length", "length=200", value));
    EXPECT_EQ(value, "200");
    EXPECT_TRUE(GetSettingValue("SI", "xx si yy=True", value));
    EXPECT_EQ(value, "True");
    EXPECT_FALSE(GetSettingValue("Length", "X=10", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(GetSettingValue("Length", "Length 200", value));
    EXPECT_FALSE(GetSettingValue("Length", "Length=", value));
    EXPECT_FALSE(GetSettingValue("Length", "Length==5", value));
    EXPECT_TRUE(GetSettingValue("e=", "e=100=3", value));
    EXPECT_EQ(value, "100");
    // A language line can never be mistaken for a window edge: line 34 holds it.
    EXPECT_EQ(SettingsKey(34), "Language");
    // A key may carry its own =, as Iy= does, and an index past the last line gives an empty key.
    EXPECT_EQ(SettingsKey(7), "Iy=");
    EXPECT_EQ(SettingsKey(38), "");
}

// Code -3 sets up -3, reads as code 0 and clears the check box. 0 sets up 0 and keeps the box. 902
// is kept and ticks the box.
TEST(SettingsText, LoadCaseLinesSetUpTheSlotsAndTheirBoxes) {
    std::vector<std::string> lines = Lines(BuildSettingsText(CommaWindow()));
    lines[13] = "LoadCase1=-3";
    lines[14] = "LoadCase2=0";
    lines[15] = "LoadCase3=902";
    const SettingsToApply read = ReadSettingsText(Join(lines, 38), CommaContext(), nullptr);
    EXPECT_EQ(read.loadCases[0].setupCode, -3);
    EXPECT_EQ(read.loadCases[0].code, 0);
    EXPECT_EQ(read.loadCases[0].checkBox, CheckBoxAction::Clear);
    EXPECT_EQ(read.loadCases[1].setupCode, 0);
    EXPECT_EQ(read.loadCases[1].checkBox, CheckBoxAction::Keep);
    EXPECT_EQ(read.loadCases[2].code, 902);
    EXPECT_EQ(read.loadCases[2].checkBox, CheckBoxAction::Tick);
    EXPECT_TRUE(read.setLoadCases);

    // With codes -3, 0 and 0, setLoadCases becomes false.
    lines[15] = "LoadCase3=0";
    EXPECT_FALSE(ReadSettingsText(Join(lines, 38), CommaContext(), nullptr).setLoadCases);
}

// Reading stops at the bad line. appliedLines equals that zero-based index and the load cases are
// not set. One record names the procedure and gives the line index as position. Its number is 13
// for texts that are no number ('abc', '1,5') and 6 for numbers too large ('40000', '9e99').
TEST(SettingsText, AValueThatIsNoWholeNumberStopsTheReadingWithARecord) {
    struct Row {
        int line;
        const char* text;
        int number;
    };
    const Row rows[] = {
        {14, "LoadCase2=abc", 13},
        {30, "Material=40000", 6},
        {2, "UserCrossSection=1,5", 13},
        {37, "WindowTop=9e99", 6},
    };
    for (const Row& row : rows) {
        std::vector<std::string> lines = Lines(BuildSettingsText(CommaWindow()));
        lines[row.line] = row.text;
        Records records;
        const SettingsToApply read = ReadSettingsText(Join(lines, 38), CommaContext(), &records);
        EXPECT_EQ(read.appliedLines, row.line) << row.text;
        EXPECT_FALSE(read.setLoadCases) << row.text;
        ASSERT_EQ(records.records.size(), 1u) << row.text;
        const ErrorRecord& record = records.records[0];
        EXPECT_EQ(record.procedure, "frmKarvela.ReadSettings");
        EXPECT_EQ(record.number, row.number);
        EXPECT_EQ(record.form, ErrorLineForm::Standard);
        EXPECT_EQ(record.position, std::to_string(row.line));
        EXPECT_TRUE(record.finalEmptyLine);
    }
}

TEST(SettingsText, AMissingLanguageLineFollowsTheSystemLocale) {
    struct Row {
        const char* locale;
        std::optional<int> language;
    };
    const Row rows[] = {
        {"nl_NL", 1}, {"nl_BE.UTF-8", 1}, {"nl-NL", 1}, {"nl_SR", 0},
        {"en_US", 0}, {"de_DE", 0},       {"", 0},
    };
    const std::string text = Join(Lines(BuildSettingsText(CommaWindow())), 34);
    for (const Row& row : rows) {
        SettingsContext context = CommaContext();
        context.systemLocale = row.locale;
        EXPECT_EQ(ReadSettingsText(text, context, nullptr).language, row.language) << row.locale;
    }
}

TEST(SettingsText, SwitchingSavingOffKeepsTheStoredValues) {
    // The stored text ends with CR LF but the expected result does not: trailing empty lines are
    // not kept.
    const std::string stored = BuildSettingsText(CommaWindow()) + "\r\n";
    const std::optional<std::string> switched = SwitchOffSaving(stored);
    ASSERT_TRUE(switched);
    std::string expected = BuildSettingsText(CommaWindow());
    expected.replace(expected.find("Save=1"), 6, "Save=0");
    EXPECT_EQ(*switched, expected);

    const SettingsToApply read = ReadSettingsText(*switched, CommaContext(), nullptr);
    EXPECT_FALSE(read.save);
    EXPECT_EQ(read.length, "200,5");

    // With no Save=1 line to change, or with empty text, no text is returned, so there is nothing
    // to write back.
    EXPECT_FALSE(SwitchOffSaving(*switched)) << "already off: the file stays as it is";
    EXPECT_FALSE(SwitchOffSaving(""));
    // The empty lines are dropped, and the key is matched ignoring case, then written as Save=0.
    EXPECT_EQ(SwitchOffSaving("a\r\n\r\n\r\n\r\nSAVE=1\r\n"), "a\r\nSave=0");
}

}  // namespace
}  // namespace karvela

namespace karvela {
namespace {

// Every input of the window, none at its default, so a field the lines lose comes back different.
BeamCase EveryFieldSet(CrossSectionChoice mode, units::UnitSystem system, char separator) {
    // Puts the context's decimal separator in place of each point, so the texts look as a user in
    // that locale would type them.
    const auto number = [separator](std::string text) {
        for (char& c : text) {
            c = c == '.' ? separator : c;
        }
        return text;
    };
    BeamCase input;
    input.support = Support::CantSimple;
    input.length = number("6000.5");
    input.position = number("1234.25");
    const std::array<std::int16_t, 3> codes = {801, 805, 808};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        input.loads[slot].code = codes[slot];
        // Every slot is ticked and has its own code, so no slot is left at a default.
        input.loads[slot].ticked = true;
        for (std::size_t box = 0; box < 4; ++box) {
            // Box texts run from 1.1 to 3.4, each one distinct, so a swapped box or slot would
            // show.
            input.loads[slot].boxes[box] =
                number(std::to_string(slot + 1) + "." + std::to_string(box + 1));
        }
    }
    input.section.mode = mode;
    input.section.shape = 7;
    input.section.dims = {number("80.5"), "6", "120", "100"};
    input.section.ixFixed = number("0.75");
    input.section.eFixed = number("45.5");
    input.section.family = 4;
    input.section.size = 9;
    input.material = {5, number("70.3"), "193"};
    input.system = system;
    input.force = units::ForceUnit::Large;
    input.language = 1;
    return input;
}

// Twelve combinations: two separators, three cross-section modes and two unit systems. Reading
// uses the same separator the numbers were typed with. StoredCase fills an empty BeamCase from the
// read result, so equality with the original shows no input was lost or altered on the way.
TEST(SettingsText, EveryInputOfTheWindowRoundTripsThroughTheLines) {
    for (const char separator : {'.', ','}) {
        for (const auto mode : {CrossSectionChoice::StandardProfile,
                                CrossSectionChoice::UserDefined, CrossSectionChoice::FixedValues}) {
            for (const auto system : {units::UnitSystem::SI, units::UnitSystem::Imperial}) {
                WindowSettings window;
                window.beamCase = EveryFieldSet(mode, system, separator);
                SettingsContext context = CommaContext();
                context.decimalSeparator = separator;
                Records records;
                const SettingsToApply read =
                    ReadSettingsText(BuildSettingsText(window), context, &records);
                EXPECT_TRUE(records.records.empty());
                EXPECT_EQ(StoredCase(read, BeamCase{}), window.beamCase)
                    << separator << static_cast<int>(mode) << static_cast<int>(system);
            }
        }
    }
}

TEST(SettingsText, NamedLinesKeepTheirStoredPositions) {
    // The positions are the file format: files written by every earlier version read by them.
    EXPECT_EQ(SettingsKey(SettingsLine::Support), "Support");
    // The line helpers take zero-based indexes. DimensionLine(3) is the fourth dimension.
    // LoadBoxLine(1, 2) is the third box (F1) of the second load, and LoadBoxLine(2, 3) the fourth
    // box (F2) of the third.
    EXPECT_EQ(SettingsKey(DimensionLine(3)), "DimUD4");
    EXPECT_EQ(SettingsKey(SettingsLine::IyFixed), "Iy=");
    EXPECT_EQ(SettingsKey(LoadCaseLine(2)), "LoadCase3");
    EXPECT_EQ(SettingsKey(LoadBoxLine(1, 2)), "F12");
    EXPECT_EQ(SettingsKey(LoadBoxLine(2, 3)), "F23");
    EXPECT_EQ(SettingsKey(SettingsLine::YoungsModulus), "Young's modulus");
    EXPECT_EQ(static_cast<int>(SettingsLine::Language), 34);
    EXPECT_EQ(SettingsKey(SettingsLine::WindowTop), "WindowTop");
}

// From empty text, StoredCase gives the inputs of a first start, for example a user-defined
// section with shape 1 and load code 701.
TEST(SettingsText, AnEmptyTextGivesTheFirstStartInputs) {
    SettingsContext context = CommaContext();
    context.decimalSeparator = '.';
    const BeamCase first = StoredCase(ReadSettingsText("", context, nullptr), BeamCase{});
    EXPECT_EQ(first.support, Support::CantFree);
    EXPECT_EQ(first.section.mode, CrossSectionChoice::UserDefined);
    EXPECT_EQ(first.section.shape, 1);
    EXPECT_EQ(first.length, "200");
    EXPECT_EQ(first.loads[0].code, 701);
    EXPECT_EQ(first.material.youngsModulus, "210");
    EXPECT_EQ(first.system, units::UnitSystem::SI);
}

}  // namespace
}  // namespace karvela
