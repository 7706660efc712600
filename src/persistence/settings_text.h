#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/beam_case.h"
#include "analysis/beam_state.h"
#include "sections/cross_section_choice.h"
#include "units/units.h"

namespace karvela {

class ErrorReporter;

// The settings are 38 key=value lines joined by CR LF, read back by position: line k is expected
// to hold key k, and the key only confirms it. Numbers in the text always carry a decimal point;
// the texts of the window's fields are converted to and from the user's number format here.
inline constexpr int kSettingsLineCount = 38;

// The lines in their stored order; the order is the file format and must never change.
enum class SettingsLine {
    Support,
    Profile,
    UserCrossSection,
    DimUD1,
    DimUD2,
    DimUD3,
    DimUD4,
    IyFixed,
    EFixed,
    StandardProfile,
    ProfileProperty,
    Length,
    X,
    LoadCase1,
    LoadCase2,
    LoadCase3,
    A11,  // a1, a2, F1, F2 of slot 1, then of slots 2 and 3
    A21,
    F11,
    F21,
    A12,
    A22,
    F12,
    F22,
    A13,
    A23,
    F13,
    F23,
    YoungsModulus,
    Stress,
    Material,
    SI,
    Newton,
    Distance,
    Language,
    Save,
    WindowLeft,
    WindowTop,
};
static_assert(static_cast<int>(SettingsLine::WindowTop) + 1 == kSettingsLineCount);

// Line of dimension box k (0 to 3), of a slot's load-case code, and of a slot's box (a1, a2, F1,
// F2 as 0 to 3).
SettingsLine DimensionLine(int k);
SettingsLine LoadCaseLine(int slot);
SettingsLine LoadBoxLine(int slot, int box);

// The key each line is read with: mostly the written key without "=", but "Iy=" and "e=" keep
// it, since "e" alone would be found in almost any line. Empty for a position past the lines.
std::string_view SettingsKey(SettingsLine line);
std::string_view SettingsKey(int line);

// What the main window stores when it closes: its inputs, as the user typed them (in the user's
// number format), and the window's own state.
struct WindowSettings {
    BeamCase beamCase;  // a support type of None is stored as the start-up default
    units::DistanceOption distance = units::DistanceOption::First;
    bool save = true;
    // The main window's frame in twips (1/1440 inch).
    int windowLeft = 0;
    int windowTop = 0;
    int windowWidth = 0;
    int windowHeight = 0;
};

// The four input fields of one load, as typed.
struct LoadFieldTexts {
    std::string a1, a2, F1, F2;
};

// The 38 lines, joined by CR LF without one after the last, with every comma replaced by a point.
// Line breaks inside a field's text are dropped so that every value stays on its own line.
std::string BuildSettingsText(const WindowSettings& settings);

// True when `line` contains `key` (ASCII case ignored, anywhere in the line) and an "=", and the
// text between the first "=" and the next one (or the end) is not empty; that text is `value`.
// Otherwise `value` is empty.
bool GetSettingValue(std::string_view key, std::string_view line, std::string& value);

// The window's lists as they stand when the settings are applied, and the user's number format.
struct SettingsContext {
    char decimalSeparator = '.';
    // The user's locale as the platform names it ("nl_NL", "en_GB.UTF-8"); it picks the language
    // when the text has no language line.
    std::string systemLocale;
    int standardProfileCount = 0;  // entries of the profile-family list
    int materialCount = 0;         // entries of the material list, the prompt included
    std::vector<std::string> languageNames = {"English", "Nederlands"};
};

enum class ShapeAction {
    Keep,               // a stored -1: no shape was selected
    ClickFirstVisible,  // no usable line
    Select,             // scroll the strip to `shape` and select it
};

enum class CheckBoxAction { Keep, Tick, Clear };

// One load slot after its load-case line.
struct LoadCaseSetting {
    // The code the slot's parameters are set up with, before codes below 1 become 0. Read from a
    // file, it may name no load case at all: the window checks it before using it.
    std::optional<int> setupCode;
    int code = 0;                                    // the slot's code afterwards, 0 = no load
    CheckBoxAction checkBox = CheckBoxAction::Keep;  // Tick also runs the box's click handling
};

// What the window applies on start-up, line by line in table order, through its controls so that
// their own handling runs. Only lines [0, appliedLines) are applied: a whole number that cannot be
// converted ends the reading there, and the members of later lines mean nothing.
struct SettingsToApply {
    int appliedLines = 0;
    bool applied(SettingsLine line) const { return static_cast<int>(line) < appliedLines; }
    Support support = Support::CantFree;
    CrossSectionChoice profile = CrossSectionChoice::UserDefined;
    ShapeAction shapeAction = ShapeAction::ClickFirstVisible;
    int shape = 0;
    std::array<std::string, 4> dimUD;  // field texts in the user's number format
    std::string iyFixed;
    std::string eFixed;
    std::optional<int> standardProfile;  // entry to select; nothing: leave the list
    // Entry of the size list to select once the family is chosen, when that list has it.
    std::optional<int> profileProperty;
    std::string length;
    std::string x;
    std::array<LoadCaseSetting, 3> loadCases;
    std::array<LoadFieldTexts, 3> loads;
    std::string youngsModulus;
    std::optional<std::string> maxStress;  // nothing: the field keeps its content
    std::optional<int> material;           // entry to select; nothing: no change
    bool si = true;  // the window arms the unit-switch conversion right after applying this
    bool newton = true;
    std::optional<int> language;  // entry of the language box; nothing: no change
    bool save = true;
    std::optional<int> windowLeft;  // twips; nothing: centre the window on the work area
    std::optional<int> windowTop;   // twips; nothing: leave it
    bool setLoadCases = false;      // all lines applied and some slot has a load
};

// Reads a decoded settings text (trailing CR LFs allowed) line by line into what the window
// applies. Any text gives an answer: missing and unreadable lines take their defaults. A list
// position, load-case code or window edge that is not a whole number stops the reading with a
// record for `reporter` (none when null), whose "Position=" is the line index.
SettingsToApply ReadSettingsText(std::string_view text, const SettingsContext& context,
                                 ErrorReporter* reporter);

// The inputs the window holds once `settings` is applied over `current`: the applied lines
// replace what they hold, the others leave it. A strip with no usable line picks the first
// shape.
BeamCase StoredCase(const SettingsToApply& settings, BeamCase current);

// The language the user's locale asks for when the settings do not say: "Nederlands" for Dutch
// as spoken in the Netherlands and Belgium, "English" for every other locale.
std::string_view DefaultLanguageName(std::string_view systemLocale);

// Closing with saving switched off keeps the stored inputs but records that saving is off: every
// "Save=1" becomes "Save=0" (ASCII case ignored), doubled line breaks are closed up and trailing
// CR LFs removed. Nothing when the stored text has no "Save=1": the file is then left as it is.
std::optional<std::string> SwitchOffSaving(std::string_view storedText);

}  // namespace karvela
