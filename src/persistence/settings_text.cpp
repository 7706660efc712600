/*
 * Turns the main window's settings into the CR LF separated key=value text of the settings file,
 * and back. BuildSettingsText writes every line in kKeys order, with a decimal point throughout.
 * ReadSettingsText splits the text with SettingsReader, converts each line in that same order and
 * stops at the first whole number that will not convert, recording how many lines count as
 * applied. StoredCase then copies into a BeamCase only the fields whose lines were applied.
 * SwitchOffSaving rewrites a stored text so that its Save flag reads 0.
 */
#include "persistence/settings_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "errors/error_report.h"
#include "persistence/leading_number.h"
#include "units/number_format.h"

namespace karvela {
namespace {

// The reader splits only on this CR LF pair, so a lone LF stays inside a line.
constexpr std::string_view kLineBreak = "\r\n";

// An entry's position here is its SettingsLine value and its line number in the file, so entries
// must not be reordered or removed. Keys that end in '=' carry it themselves, and
// BuildSettingsText adds no second one.
constexpr std::array<std::string_view, kSettingsLineCount> kKeys = {"Support",
                                                                    "Profile",
                                                                    "UserCrossSection",
                                                                    "DimUD1",
                                                                    "DimUD2",
                                                                    "DimUD3",
                                                                    "DimUD4",
                                                                    "Iy=",
                                                                    "e=",
                                                                    "Standard profile",
                                                                    "Profile property",
                                                                    "Length",
                                                                    "X",
                                                                    "LoadCase1",
                                                                    "LoadCase2",
                                                                    "LoadCase3",
                                                                    "A11",
                                                                    "A21",
                                                                    "F11",
                                                                    "F21",
                                                                    "A12",
                                                                    "A22",
                                                                    "F12",
                                                                    "F22",
                                                                    "A13",
                                                                    "A23",
                                                                    "F13",
                                                                    "F23",
                                                                    "Young's modulus",
                                                                    "Stress",
                                                                    "Material",
                                                                    "SI",
                                                                    "Newton",
                                                                    "Distance",
                                                                    "Language",
                                                                    "Save",
                                                                    "WindowLeft",
                                                                    "WindowTop"};
// GetSettingValue searches each line for its key, and an empty key would match every line at
// position 0.
static_assert(std::ranges::none_of(kKeys, [](std::string_view key) { return key.empty(); }));

constexpr int Index(SettingsLine line) {
    return static_cast<int>(line);
}

// Defaults of the numeric fields, in the file's units (mm, cm4, N, GPa).
constexpr std::array<double, 4> kDefaultDimUD = {20.0, 5.0, 40.0, 30.0};
// One row of a1, a2, F1, F2 defaults per load slot; slots 2 and 3 differ from slot 1 only in F1
// (80 against 8).
constexpr std::array<std::array<double, 4>, 3> kDefaultLoadFields = {{
    {20.0, 25.0, 8.0, 20.0},
    {20.0, 25.0, 80.0, 20.0},
    {20.0, 25.0, 80.0, 20.0},
}};
// The code slot 1 gets when its line is missing or rejected; the other slots get no code from such
// a line.
constexpr int kDefaultLoadCase1 = 701;

// Window edges a window can never lie beyond when it is wholly off the screen.
constexpr int kOffScreenEdge = 100;

// Run-time error numbers of a value that is not a whole number, as the error log shows them.
constexpr int kErrorTypeMismatch = 13;
constexpr const char* kErrorTypeMismatchText = "Type mismatch";

char ToLowerAscii(char c) {
    // Only ASCII letters are folded; every other byte compares as it is.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Returns the position of the first case-blind match at or after from, or npos. An empty part
// matches at from when from lies within the text.
std::size_t FindIgnoringCase(std::string_view text, std::string_view part, std::size_t from = 0) {
    if (part.size() > text.size()) {
        return std::string_view::npos;
    }
    // The loop bound keeps every compared byte inside the text. Scanning runs left to right, so
    // "Save=1" in "xsave=1" is found at 1.
    for (std::size_t at = from; at + part.size() <= text.size(); ++at) {
        std::size_t k = 0;
        while (k < part.size() && ToLowerAscii(text[at + k]) == ToLowerAscii(part[k])) {
            ++k;
        }
        if (k == part.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Replaces non-overlapping matches left to right without rescanning the inserted text, so three CR
// LF pairs replaced as doubles become two. from must not be empty: find would match at the same
// spot forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(from, at);
        if (found == std::string_view::npos) {
            break;
        }
        result.append(text.substr(at, found - at));
        result.append(to);
        at = found + from.size();
    }
    result.append(text.substr(at));
    return result;
}

void RemoveTrailingLineBreaks(std::string& text) {
    // Removes every trailing CR LF pair, not just one; a lone trailing CR or LF stays.
    while (text.ends_with(kLineBreak)) {
        text.resize(text.size() - kLineBreak.size());
    }
}

// Drops CR and LF from a value so that it cannot split into extra lines and shift every later
// setting to the wrong position.
std::string WithoutLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != '\r' && c != '\n') {
            result += c;
        }
    }
    return result;
}

// CantFree and None both store 3, which the reader turns into CantFree, so None does not survive a
// round trip.
char SupportDigit(Support support) {
    switch (support) {
        case Support::SimpleSimple:
            return '1';
        case Support::CantSimple:
            return '2';
        case Support::CantCant:
            return '4';
        case Support::CantFree:
        case Support::None:
            break;
    }
    return '3';
}

// The reader maps any text other than SP and UD to FixedValues, so "Fix" reads back as
// FixedValues.
std::string_view ProfileText(CrossSectionChoice choice) {
    switch (choice) {
        case CrossSectionChoice::StandardProfile:
            return "SP";
        case CrossSectionChoice::FixedValues:
            return "Fix";
        case CrossSectionChoice::UserDefined:
            break;
    }
    return "UD";
}

// Third, and any value past the named ones, stores "y".
std::string_view DistanceText(units::DistanceOption distance) {
    switch (distance) {
        case units::DistanceOption::First:
            return "mm";
        case units::DistanceOption::Second:
            return "m";
        case units::DistanceOption::Third:
            break;
    }
    return "y";
}

// A whole number as the reader converts it: a number with a decimal point and nothing else,
// rounded half to even, within the range of the value it ends up in.
struct WholeNumber {
    // Empty when the text is not a number or falls outside the range; errorNumber and description
    // then say which.
    std::optional<int> value;
    int errorNumber = 0;
    const char* description = "";
};

// "2.5" gives 2 and "3.5" gives 4 (ties to even); "40000" against the 16-bit range gives the
// overflow error; "12abc" gives the type mismatch, because the whole text must be a number.
WholeNumber ToWholeNumber(std::string_view text, int lowest, int highest) {
    const std::optional<double> number = ReadStoredNumber(text);
    if (!number) {
        return {std::nullopt, kErrorTypeMismatch, kErrorTypeMismatchText};
    }
    // nearbyint rounds in the current mode, which nothing in the program changes from nearest
    // with ties to even.
    const double rounded = std::nearbyint(*number);
    // The range check runs on the rounded value: " 32767.4" passes, while "32767.5" rounds to
    // 32768 and overflows.
    if (rounded < lowest || rounded > highest) {
        return {std::nullopt, kErrorOverflow, kErrorOverflowText};
    }
    // The cast is exact, since rounded is whole and lies within [lowest, highest] by now.
    return {static_cast<int>(rounded)};
}

// Whole numbers that end up in list positions and load-case codes are 16-bit.
constexpr int kShortLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kShortHighest = std::numeric_limits<std::int16_t>::max();
constexpr int kIntLowest = std::numeric_limits<int>::min();
constexpr int kIntHighest = std::numeric_limits<int>::max();

// A list position the list has; nothing otherwise.
std::optional<int> ListEntry(int position, int count) {
    // Negative positions and positions at or past count give nothing; with a count of 0, every
    // position gives nothing.
    if (position >= 0 && position < count) {
        return position;
    }
    return std::nullopt;
}

class SettingsReader {
public:
    // Trailing breaks are dropped first, so a text ending in CR LF adds no empty last line. The
    // empty text still gives one empty line. context_ is kept by reference, so the caller's
    // context must outlive the reader.
    SettingsReader(std::string_view text, const SettingsContext& context) : context_(context) {
        std::string trimmed(text);
        RemoveTrailingLineBreaks(trimmed);
        std::size_t at = 0;
        while (true) {
            const std::size_t found = trimmed.find(kLineBreak, at);
            if (found == std::string::npos) {
                lines_.push_back(trimmed.substr(at));
                break;
            }
            lines_.push_back(trimmed.substr(at, found - at));
            at = found + kLineBreak.size();
        }
    }

    bool Missing(SettingsLine line) const {
        // The setting at position k of kKeys is looked for on line k of the file only; a text with
        // fewer lines leaves every later setting missing.
        return static_cast<std::size_t>(Index(line)) >= lines_.size();
    }

    // The line's value; nothing when the line is missing or GetSettingValue rejects it.
    std::optional<std::string> Value(SettingsLine line) const {
        std::string value;
        // The key only has to appear somewhere in the line at its position; it is not looked for
        // on any other line.
        if (Missing(line) ||
            !GetSettingValue(kKeys[Index(line)], lines_[static_cast<std::size_t>(Index(line))],
                             value)) {
            return std::nullopt;
        }
        return value;
    }

    // A numeric field's text in the user's number format: the leading number of the value, or
    // the default when the line is unusable or its number does not fit in a double.
    std::string FieldText(SettingsLine line, double fallback) const {
        double number = fallback;
        if (const auto value = Value(line)) {
            // ReadLeadingNumber gives 0 for a value that does not begin with a number, so "abc"
            // becomes 0, not the default. Only an overflowing number such as "1e999" falls back.
            number = ReadLeadingNumber(*value).value_or(fallback);
        }
        // The number is formatted again with the context's decimal separator, so the field shows
        // the user's separator and not the stored point.
        return FormatGeneral(number, context_.decimalSeparator);
    }

private:
    const SettingsContext& context_;
    std::vector<std::string> lines_;
};

}  // namespace

SettingsLine DimensionLine(int k) {
    // k from 0 to 3 gives DimUD1 to DimUD4, which follow one another in kKeys.
    return static_cast<SettingsLine>(Index(SettingsLine::DimUD1) + k);
}

SettingsLine LoadCaseLine(int slot) {
    return static_cast<SettingsLine>(Index(SettingsLine::LoadCase1) + slot);
}

SettingsLine LoadBoxLine(int slot, int box) {
    // Each slot holds four lines in a row (A1, A2, F1, F2). Slot 1, box 2 is A11 + 4 + 2, position
    // 22, the line "F12".
    return static_cast<SettingsLine>(Index(SettingsLine::A11) + 4 * slot + box);
}

std::string_view SettingsKey(SettingsLine line) {
    return SettingsKey(Index(line));
}

std::string_view SettingsKey(int line) {
    // A position outside the keys gives the empty key, which no entry of kKeys equals.
    if (line < 0 || line >= kSettingsLineCount) {
        return {};
    }
    return kKeys[static_cast<std::size_t>(line)];
}

std::string BuildSettingsText(const WindowSettings& settings) {
    const BeamCase& input = settings.beamCase;
    std::array<std::string, kSettingsLineCount> values;
    // Every line is filled below; a line left unset would be written as its key with an empty
    // value, which the reader rejects.
    const auto set = [&values](SettingsLine line, std::string value) {
        values[static_cast<std::size_t>(Index(line))] = std::move(value);
    };
    set(SettingsLine::Support, std::string(1, SupportDigit(input.support)));
    set(SettingsLine::Profile, std::string(ProfileText(input.section.mode)));
    set(SettingsLine::UserCrossSection, std::to_string(input.section.shape - 1));
    for (int k = 0; k < 4; ++k) {
        set(DimensionLine(k), input.section.dims[static_cast<std::size_t>(k)]);
    }
    set(SettingsLine::IyFixed, input.section.ixFixed);
    set(SettingsLine::EFixed, input.section.eFixed);
    set(SettingsLine::StandardProfile, std::to_string(input.section.family));
    set(SettingsLine::ProfileProperty, std::to_string(input.section.size));
    set(SettingsLine::Length, input.length);
    set(SettingsLine::X, input.position);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const LoadSlotInput& load = input.loads[static_cast<std::size_t>(slot)];
        set(LoadCaseLine(slot), std::to_string(load.code));
        for (int box = 0; box < 4; ++box) {
            set(LoadBoxLine(slot, box), load.boxes[static_cast<std::size_t>(box)]);
        }
    }
    set(SettingsLine::YoungsModulus, input.material.youngsModulus);
    set(SettingsLine::Stress, input.material.maxStress);
    set(SettingsLine::Material, std::to_string(input.material.entry));
    set(SettingsLine::SI, input.system == units::UnitSystem::SI ? "True" : "False");
    set(SettingsLine::Newton, input.force == units::ForceUnit::Small ? "True" : "False");
    set(SettingsLine::Distance, std::string(DistanceText(settings.distance)));
    set(SettingsLine::Language, std::to_string(input.language));
    set(SettingsLine::Save, settings.save ? "1" : "0");
    // A window dragged wholly off the screen's left or top would come back invisible.
    const bool offLeft = settings.windowLeft < -static_cast<long long>(settings.windowWidth);
    // A window counts as off the left only when its left edge lies beyond minus its width: left
    // -800 with width 640 counts, -600 does not. Such an edge is stored as kOffScreenEdge, 100.
    const bool offTop = settings.windowTop < -static_cast<long long>(settings.windowHeight);
    set(SettingsLine::WindowLeft, std::to_string(offLeft ? kOffScreenEdge : settings.windowLeft));
    set(SettingsLine::WindowTop, std::to_string(offTop ? kOffScreenEdge : settings.windowTop));

    std::string text;
    for (int line = 0; line < kSettingsLineCount; ++line) {
        if (line > 0) {
            text += kLineBreak;
        }
        // Keys are written in kKeys order, which the reader relies on, since it finds each setting
        // by its line position.
        text += kKeys[line];
        // Iy= and e= already end in '=', so they are written as "Iy=0.15", not "Iy==0.15".
        if (!kKeys[line].ends_with('=')) {
            text += '=';
        }
        text += WithoutLineBreaks(values[line]);
    }
    // Decimal commas of the user's locale are stored as points, so the file reads the same in
    // every locale.
    for (char& c : text) {
        // Every comma in the whole text is turned into a point, including any inside a text value:
        // "1,5" is stored as "1.5".
        if (c == ',') {
            c = '.';
        }
    }
    return text;
}

bool GetSettingValue(std::string_view key, std::string_view line, std::string& value) {
    // value is cleared first, so it is left empty whenever the result is false.
    value.clear();
    // The key may appear anywhere in the line and in any letter case; it only gates the line, and
    // the value is taken after the line's first '='.
    if (FindIgnoringCase(line, key) == std::string_view::npos) {
        return false;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::size_t next = line.find('=', equals + 1);
    // The value runs from the first '=' up to a second one, if there is one: "Iy=0.15" gives
    // "0.15", and "a=b=c" gives "b".
    const std::string_view between =
        line.substr(equals + 1, next == std::string_view::npos ? line.npos : next - equals - 1);
    if (between.empty()) {
        // An empty value ("Length=") is rejected, the same as a line without its key.
        return false;
    }
    value = between;
    return true;
}

SettingsToApply ReadSettingsText(std::string_view text, const SettingsContext& context,
                                 ErrorReporter* reporter) {
    const SettingsReader reader(text, context);
    SettingsToApply result;

    // A whole number that cannot be converted ends the reading at its line.
    const auto stop = [&](SettingsLine line, const WholeNumber& failed) {
        // Lines before this one count as applied; this line and every line after it do not, and
        // load cases are not set. Fields filled before the failure stay in the result.
        result.appliedLines = Index(line);
        result.setLoadCases = false;
        if (reporter != nullptr) {
            ErrorRecord record;
            record.procedure = "frmKarvela.ReadSettings";
            record.number = failed.errorNumber;
            record.description = failed.description;
            // The position is the zero-based line number, as kKeys counts it.
            record.position = std::to_string(Index(line));
            reporter->Report(record);
        }
        return result;
    };

    if (const auto value = reader.Value(SettingsLine::Support)) {
        // Any value other than 1, 2 and 3 reads as CantCant, not just 4.
        result.support = *value == "1"   ? Support::SimpleSimple
                         : *value == "2" ? Support::CantSimple
                         : *value == "3" ? Support::CantFree
                                         : Support::CantCant;
    }
    if (const auto value = reader.Value(SettingsLine::Profile)) {
        result.profile = *value == "SP"   ? CrossSectionChoice::StandardProfile
                         : *value == "UD" ? CrossSectionChoice::UserDefined
                                          : CrossSectionChoice::FixedValues;
    }
    if (const auto value = reader.Value(SettingsLine::UserCrossSection)) {
        const WholeNumber shape = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!shape.value) {
            return stop(SettingsLine::UserCrossSection, shape);
        }
        // A negative stored shape keeps the current shape. shape is clamped to 0 in that case, and
        // only Select uses it.
        result.shapeAction = *shape.value >= 0 ? ShapeAction::Select : ShapeAction::Keep;
        result.shape = std::max(*shape.value, 0);
    }
    for (int k = 0; k < 4; ++k) {
        result.dimUD[k] = reader.FieldText(DimensionLine(k), kDefaultDimUD[k]);
    }
    result.iyFixed = reader.FieldText(SettingsLine::IyFixed, 0.15);
    result.eFixed = reader.FieldText(SettingsLine::EFixed, 100.0);
    if (const auto value = reader.Value(SettingsLine::StandardProfile)) {
        const WholeNumber family = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!family.value) {
            return stop(SettingsLine::StandardProfile, family);
        }
        // A stored family the list does not have leaves standardProfile empty, and StoredCase then
        // keeps the current family.
        result.standardProfile = ListEntry(*family.value, context.standardProfileCount);
    } else {
        // A missing or rejected line selects the first family, as long as the list has any.
        result.standardProfile = ListEntry(0, context.standardProfileCount);
    }
    if (const auto value = reader.Value(SettingsLine::ProfileProperty)) {
        const WholeNumber size = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!size.value) {
            return stop(SettingsLine::ProfileProperty, size);
        }
        // A negative size is ignored. No upper bound is checked here against any list.
        if (*size.value >= 0) {
            result.profileProperty = *size.value;
        }
    }
    result.length = reader.FieldText(SettingsLine::Length, 200.0);
    result.x = reader.FieldText(SettingsLine::X, 10.0);

    for (int slot = 0; slot < 3; ++slot) {
        const SettingsLine line = LoadCaseLine(slot);
        LoadCaseSetting& setting = result.loadCases[slot];
        if (const auto value = reader.Value(line)) {
            const WholeNumber code = ToWholeNumber(*value, kShortLowest, kShortHighest);
            if (!code.value) {
                return stop(line, code);
            }
            // setupCode keeps the stored number even when it is 0 or negative, while code is
            // clamped to 0.
            setting.setupCode = *code.value;
            if (*code.value < 1) {
                setting.code = 0;
                // A code below 1 clears the box only in slot 1; the other slots keep their box as
                // it is.
                setting.checkBox = slot == 0 ? CheckBoxAction::Clear : CheckBoxAction::Keep;
            } else {
                setting.code = *code.value;
                setting.checkBox = CheckBoxAction::Tick;
            }
        } else if (slot == 0) {
            setting.setupCode = kDefaultLoadCase1;
            setting.code = kDefaultLoadCase1;
        }
    }
    for (int slot = 0; slot < 3; ++slot) {
        const std::array<double, 4>& defaults = kDefaultLoadFields[slot];
        LoadFieldTexts& fields = result.loads[slot];
        fields.a1 = reader.FieldText(LoadBoxLine(slot, 0), defaults[0]);
        fields.a2 = reader.FieldText(LoadBoxLine(slot, 1), defaults[1]);
        fields.F1 = reader.FieldText(LoadBoxLine(slot, 2), defaults[2]);
        fields.F2 = reader.FieldText(LoadBoxLine(slot, 3), defaults[3]);
    }
    result.youngsModulus = reader.FieldText(SettingsLine::YoungsModulus, 210.0);
    if (const auto value = reader.Value(SettingsLine::Stress)) {
        // Unlike the other numeric fields, Stress has no default. An unusable line or an
        // overflowing number leaves maxStress empty, and the current value stays.
        if (const auto number = ReadLeadingNumber(*value)) {
            result.maxStress = FormatGeneral(*number, context.decimalSeparator);
        }
    }

    // The material line: a rejected line changes nothing, but a missing one or a position the
    // list does not have falls back to the prompt entry.
    if (const auto value = reader.Value(SettingsLine::Material)) {
        const WholeNumber material = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!material.value) {
            return stop(SettingsLine::Material, material);
        }
        // A stored position outside the list falls back to entry 0, and stays empty only when the
        // list is empty.
        result.material = ListEntry(*material.value, context.materialCount);
        if (!result.material) {
            result.material = ListEntry(0, context.materialCount);
        }
    } else if (reader.Missing(SettingsLine::Material)) {
        result.material = ListEntry(0, context.materialCount);
    }

    if (const auto value = reader.Value(SettingsLine::SI)) {
        // Only the exact text "True" counts; "true" or "1" reads as false.
        result.si = *value == "True";
    }
    if (const auto value = reader.Value(SettingsLine::Newton)) {
        result.newton = *value == "True";
    }
    // The distance unit's line is stored but not applied: only its first option is offered.

    const int languageCount = static_cast<int>(context.languageNames.size());
    if (const auto value = reader.Value(SettingsLine::Language)) {
        const WholeNumber language = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!language.value) {
            return stop(SettingsLine::Language, language);
        }
        // A position outside the languages leaves language empty, and the current language stays.
        result.language = ListEntry(*language.value, languageCount);
    } else if (reader.Missing(SettingsLine::Language)) {
        // Only a missing line picks the language from the system locale; a rejected one leaves
        // language empty.
        const std::string_view wanted = DefaultLanguageName(context.systemLocale);
        for (int k = 0; k < languageCount; ++k) {
            // If no language bears the wanted name, language stays empty.
            if (context.languageNames[k] == wanted) {
                result.language = k;
                break;
            }
        }
    }

    // The Save box is ticked or cleared: a stored 0 clears it, any other number keeps it ticked.
    if (const auto value = reader.Value(SettingsLine::Save)) {
        const std::optional<double> number = ReadLeadingNumber(*value);
        // "0.4" rounds to 0 and clears the box, and "abc" reads as 0 and clears it too. An
        // overflowing number such as "1e999" keeps it ticked.
        result.save = !(number && std::nearbyint(*number) == 0.0);
    }

    if (const auto value = reader.Value(SettingsLine::WindowLeft)) {
        // Window edges take the full int range, not the 16-bit one.
        const WholeNumber left = ToWholeNumber(*value, kIntLowest, kIntHighest);
        if (!left.value) {
            return stop(SettingsLine::WindowLeft, left);
        }
        result.windowLeft = left.value;
    }
    if (const auto value = reader.Value(SettingsLine::WindowTop)) {
        const WholeNumber top = ToWholeNumber(*value, kIntLowest, kIntHighest);
        if (!top.value) {
            return stop(SettingsLine::WindowTop, top);
        }
        result.windowTop = top.value;
    }

    // Reached only when no whole number failed, so every line counts as applied, including missing
    // ones. Their fields hold the defaults set above or stay empty, and StoredCase checks the
    // empty ones itself.
    result.appliedLines = kSettingsLineCount;
    for (const LoadCaseSetting& setting : result.loadCases) {
        // Load cases are set when at least one slot ended with a code above 0; with all three at
        // 0, nothing is set.
        result.setLoadCases = result.setLoadCases || setting.code > 0;
    }
    return result;
}

BeamCase StoredCase(const SettingsToApply& settings, BeamCase current) {
    BeamCase& input = current;
    // Each field is taken from settings only when applied reports its line. Optional results are
    // also taken only when they hold a value, so the current value stays otherwise.
    if (settings.applied(SettingsLine::Support)) {
        input.support = settings.support;
    }
    if (settings.applied(SettingsLine::Profile)) {
        input.section.mode = settings.profile;
    }
    if (settings.applied(SettingsLine::UserCrossSection)) {
        if (settings.shapeAction == ShapeAction::Select) {
            input.section.shape = settings.shape + 1;
        } else if (settings.shapeAction == ShapeAction::ClickFirstVisible) {
            input.section.shape = 1;
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (settings.applied(DimensionLine(k))) {
            input.section.dims[static_cast<std::size_t>(k)] =
                settings.dimUD[static_cast<std::size_t>(k)];
        }
    }
    if (settings.applied(SettingsLine::IyFixed)) {
        input.section.ixFixed = settings.iyFixed;
    }
    if (settings.applied(SettingsLine::EFixed)) {
        input.section.eFixed = settings.eFixed;
    }
    if (settings.applied(SettingsLine::StandardProfile) && settings.standardProfile) {
        input.section.family = *settings.standardProfile;
    }
    if (settings.applied(SettingsLine::ProfileProperty) && settings.profileProperty) {
        input.section.size = *settings.profileProperty;
    }
    if (settings.applied(SettingsLine::Length)) {
        input.length = settings.length;
    }
    if (settings.applied(SettingsLine::X)) {
        input.position = settings.x;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        LoadSlotInput& load = input.loads[static_cast<std::size_t>(slot)];
        const LoadCaseSetting& setting = settings.loadCases[static_cast<std::size_t>(slot)];
        if (settings.applied(LoadCaseLine(slot))) {
            // Codes were checked against the 16-bit range when read, and the default 701 fits too,
            // so the narrowing keeps the value.
            load.code = static_cast<std::int16_t>(setting.code);
            // Keep leaves the tick as it is; Tick sets it and Clear removes it.
            if (setting.checkBox != CheckBoxAction::Keep) {
                load.ticked = setting.checkBox == CheckBoxAction::Tick;
            }
        }
        // The four boxes are taken line by line, whether or not the slot's code line was applied.
        const LoadFieldTexts& texts = settings.loads[static_cast<std::size_t>(slot)];
        const std::array<const std::string*, 4> boxes = {&texts.a1, &texts.a2, &texts.F1,
                                                         &texts.F2};
        for (int box = 0; box < 4; ++box) {
            if (settings.applied(LoadBoxLine(slot, box))) {
                load.boxes[static_cast<std::size_t>(box)] = *boxes[static_cast<std::size_t>(box)];
            }
        }
    }
    if (settings.applied(SettingsLine::YoungsModulus)) {
        input.material.youngsModulus = settings.youngsModulus;
    }
    if (settings.applied(SettingsLine::Stress) && settings.maxStress) {
        input.material.maxStress = *settings.maxStress;
    }
    if (settings.applied(SettingsLine::Material) && settings.material) {
        input.material.entry = *settings.material;
    }
    if (settings.applied(SettingsLine::SI)) {
        // A stored False selects Imperial, and so does any value other than "True".
        input.system = settings.si ? units::UnitSystem::SI : units::UnitSystem::Imperial;
    }
    if (settings.applied(SettingsLine::Newton)) {
        input.force = settings.newton ? units::ForceUnit::Small : units::ForceUnit::Large;
    }
    if (settings.applied(SettingsLine::Language) && settings.language) {
        input.language = *settings.language;
    }
    return current;
}

std::string_view DefaultLanguageName(std::string_view systemLocale) {
    // "nl_NL.UTF-8", "nl_BE@euro": only language and territory decide.
    const std::string_view name = systemLocale.substr(0, systemLocale.find_first_of(".@"));
    for (const std::string_view dutch : {"nl_NL", "nl-NL", "nl_BE", "nl-BE"}) {
        // Equal length plus a match at 0 makes this a case-blind equality: "NL_nl" matches,
        // "nl_NLx" does not.
        if (name.size() == dutch.size() && FindIgnoringCase(name, dutch) == 0) {
            return "Nederlands";
        }
    }
    return "English";
}

std::optional<std::string> SwitchOffSaving(std::string_view storedText) {
    constexpr std::string_view kSaveOn = "Save=1";
    // A text without "Save=1", in any letter case, gives nothing, so StoreSettings writes nothing
    // for a stored "Save=0", an empty text or a missing file.
    if (FindIgnoringCase(storedText, kSaveOn) == std::string_view::npos) {
        return std::nullopt;
    }
    std::string text;
    text.reserve(storedText.size());
    std::size_t at = 0;
    for (std::size_t found = FindIgnoringCase(storedText, kSaveOn); found != std::string::npos;
         found = FindIgnoringCase(storedText, kSaveOn, at)) {
        // Every case-blind occurrence is replaced, wherever it stands, and each is written as
        // "Save=0" regardless of its original case: "save=1" becomes "Save=0".
        text.append(storedText.substr(at, found - at));
        text.append("Save=0");
        at = found + kSaveOn.size();
    }
    text.append(storedText.substr(at));

    const std::string doubleBreak = std::string(kLineBreak) + std::string(kLineBreak);
    // Runs twice so that a run of up to four breaks shrinks to one: three CR LF pairs become two
    // after the first pass and one after the second.
    text = ReplaceAll(text, doubleBreak, kLineBreak);
    text = ReplaceAll(text, doubleBreak, kLineBreak);
    // The previous write put a CR LF after the scrambled text; the next write adds it again.
    RemoveTrailingLineBreaks(text);
    return text;
}

}  // namespace karvela
