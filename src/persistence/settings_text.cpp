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

constexpr std::string_view kLineBreak = "\r\n";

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
static_assert(std::ranges::none_of(kKeys, [](std::string_view key) { return key.empty(); }));

// Line indexes the reader treats specially.
constexpr int kLineDimUD = 3;
constexpr int kLineLoadCase = 13;
constexpr int kLineLoadFields = 16;

// Defaults of the numeric fields, in the file's units (mm, cm4, N, GPa).
constexpr std::array<double, 4> kDefaultDimUD = {20.0, 5.0, 40.0, 30.0};
constexpr std::array<std::array<double, 4>, 3> kDefaultLoadFields = {{
    {20.0, 25.0, 8.0, 20.0},
    {20.0, 25.0, 80.0, 20.0},
    {20.0, 25.0, 80.0, 20.0},
}};
constexpr int kDefaultLoadCase1 = 701;

// Window edges a window can never lie beyond when it is wholly off the screen.
constexpr int kOffScreenEdge = 100;

// Run-time error numbers of a value that is not a whole number, as the error log shows them.
constexpr int kErrorTypeMismatch = 13;
constexpr const char* kErrorTypeMismatchText = "Type mismatch";

char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view part, std::size_t from = 0) {
    if (part.size() > text.size()) {
        return std::string_view::npos;
    }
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
    while (text.ends_with(kLineBreak)) {
        text.resize(text.size() - kLineBreak.size());
    }
}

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
    std::optional<int> value;
    int errorNumber = 0;
    const char* description = "";
};

WholeNumber ToWholeNumber(std::string_view text, int lowest, int highest) {
    const std::optional<double> number = ReadStoredNumber(text);
    if (!number) {
        return {std::nullopt, kErrorTypeMismatch, kErrorTypeMismatchText};
    }
    // nearbyint rounds in the current mode, which nothing in the program changes from nearest
    // with ties to even.
    const double rounded = std::nearbyint(*number);
    if (rounded < lowest || rounded > highest) {
        return {std::nullopt, kErrorOverflow, kErrorOverflowText};
    }
    return {static_cast<int>(rounded)};
}

// Whole numbers that end up in list positions and load-case codes are 16-bit.
constexpr int kShortLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kShortHighest = std::numeric_limits<std::int16_t>::max();
constexpr int kIntLowest = std::numeric_limits<int>::min();
constexpr int kIntHighest = std::numeric_limits<int>::max();

// A list position the list has; nothing otherwise.
std::optional<int> ListEntry(int position, int count) {
    if (position >= 0 && position < count) {
        return position;
    }
    return std::nullopt;
}

class SettingsReader {
public:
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

    bool Missing(int line) const { return static_cast<std::size_t>(line) >= lines_.size(); }

    // The line's value; nothing when the line is missing or GetSettingValue rejects it.
    std::optional<std::string> Value(int line) const {
        std::string value;
        if (Missing(line) || !GetSettingValue(kKeys[line], lines_[line], value)) {
            return std::nullopt;
        }
        return value;
    }

    // A numeric field's text in the user's number format: the leading number of the value, or
    // the default when the line is unusable or its number does not fit in a double.
    std::string FieldText(int line, double fallback) const {
        double number = fallback;
        if (const auto value = Value(line)) {
            number = ReadLeadingNumber(*value).value_or(fallback);
        }
        return FormatGeneral(number, context_.decimalSeparator);
    }

private:
    const SettingsContext& context_;
    std::vector<std::string> lines_;
};

}  // namespace

std::string_view SettingsKey(int line) {
    if (line < 0 || line >= kSettingsLineCount) {
        return {};
    }
    return kKeys[line];
}

std::string BuildSettingsText(const WindowSettings& settings) {
    std::array<std::string, kSettingsLineCount> values;
    values[0] = std::string(1, SupportDigit(settings.support));
    values[1] = ProfileText(settings.profile);
    values[2] = std::to_string(settings.userShape);
    for (int k = 0; k < 4; ++k) {
        values[kLineDimUD + k] = settings.dimUD[k];
    }
    values[7] = settings.iyFixed;
    values[8] = settings.eFixed;
    values[9] = std::to_string(settings.standardProfile);
    values[10] = std::to_string(settings.profileProperty);
    values[11] = settings.length;
    values[12] = settings.x;
    for (int slot = 0; slot < 3; ++slot) {
        values[kLineLoadCase + slot] = std::to_string(settings.loadCase[slot]);
        const LoadFieldTexts& fields = settings.loads[slot];
        const int first = kLineLoadFields + 4 * slot;
        values[first] = fields.a1;
        values[first + 1] = fields.a2;
        values[first + 2] = fields.F1;
        values[first + 3] = fields.F2;
    }
    values[28] = settings.youngsModulus;
    values[29] = settings.maxStress;
    values[30] = std::to_string(settings.material);
    values[31] = settings.si ? "True" : "False";
    values[32] = settings.newton ? "True" : "False";
    values[33] = DistanceText(settings.distance);
    values[34] = std::to_string(settings.language);
    values[35] = settings.save ? "1" : "0";
    // A window dragged wholly off the screen's left or top would come back invisible.
    const bool offLeft = settings.windowLeft < -static_cast<long long>(settings.windowWidth);
    const bool offTop = settings.windowTop < -static_cast<long long>(settings.windowHeight);
    values[36] = std::to_string(offLeft ? kOffScreenEdge : settings.windowLeft);
    values[37] = std::to_string(offTop ? kOffScreenEdge : settings.windowTop);

    std::string text;
    for (int line = 0; line < kSettingsLineCount; ++line) {
        if (line > 0) {
            text += kLineBreak;
        }
        text += kKeys[line];
        if (!kKeys[line].ends_with('=')) {
            text += '=';
        }
        text += WithoutLineBreaks(values[line]);
    }
    // Decimal commas of the user's locale are stored as points, so the file reads the same in
    // every locale.
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    return text;
}

bool GetSettingValue(std::string_view key, std::string_view line, std::string& value) {
    value.clear();
    if (FindIgnoringCase(line, key) == std::string_view::npos) {
        return false;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::size_t next = line.find('=', equals + 1);
    const std::string_view between =
        line.substr(equals + 1, next == std::string_view::npos ? line.npos : next - equals - 1);
    if (between.empty()) {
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
    const auto stop = [&](int line, const WholeNumber& failed) {
        result.appliedLines = line;
        result.setLoadCases = false;
        if (reporter != nullptr) {
            ErrorRecord record;
            record.procedure = "frmKarvela.ReadSettings";
            record.number = failed.errorNumber;
            record.description = failed.description;
            record.position = std::to_string(line);
            reporter->Report(record);
        }
        return result;
    };

    if (const auto value = reader.Value(0)) {
        result.support = *value == "1"   ? Support::SimpleSimple
                         : *value == "2" ? Support::CantSimple
                         : *value == "3" ? Support::CantFree
                                         : Support::CantCant;
    }
    if (const auto value = reader.Value(1)) {
        result.profile = *value == "SP"   ? CrossSectionChoice::StandardProfile
                         : *value == "UD" ? CrossSectionChoice::UserDefined
                                          : CrossSectionChoice::FixedValues;
    }
    if (const auto value = reader.Value(2)) {
        const WholeNumber shape = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!shape.value) {
            return stop(2, shape);
        }
        result.shapeAction = *shape.value >= 0 ? ShapeAction::Select : ShapeAction::Keep;
        result.shape = std::max(*shape.value, 0);
    }
    for (int k = 0; k < 4; ++k) {
        result.dimUD[k] = reader.FieldText(kLineDimUD + k, kDefaultDimUD[k]);
    }
    result.iyFixed = reader.FieldText(7, 0.15);
    result.eFixed = reader.FieldText(8, 100.0);
    if (const auto value = reader.Value(9)) {
        const WholeNumber family = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!family.value) {
            return stop(9, family);
        }
        result.standardProfile = ListEntry(*family.value, context.standardProfileCount);
    } else {
        result.standardProfile = ListEntry(0, context.standardProfileCount);
    }
    if (const auto value = reader.Value(10)) {
        const WholeNumber size = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!size.value) {
            return stop(10, size);
        }
        if (*size.value >= 0) {
            result.profileProperty = *size.value;
        }
    }
    result.length = reader.FieldText(11, 200.0);
    result.x = reader.FieldText(12, 10.0);

    for (int slot = 0; slot < 3; ++slot) {
        const int line = kLineLoadCase + slot;
        LoadCaseSetting& setting = result.loadCases[slot];
        if (const auto value = reader.Value(line)) {
            const WholeNumber code = ToWholeNumber(*value, kShortLowest, kShortHighest);
            if (!code.value) {
                return stop(line, code);
            }
            setting.setupCode = *code.value;
            if (*code.value < 1) {
                setting.code = 0;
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
        const int first = kLineLoadFields + 4 * slot;
        const std::array<double, 4>& defaults = kDefaultLoadFields[slot];
        LoadFieldTexts& fields = result.loads[slot];
        fields.a1 = reader.FieldText(first, defaults[0]);
        fields.a2 = reader.FieldText(first + 1, defaults[1]);
        fields.F1 = reader.FieldText(first + 2, defaults[2]);
        fields.F2 = reader.FieldText(first + 3, defaults[3]);
    }
    result.youngsModulus = reader.FieldText(28, 210.0);
    if (const auto value = reader.Value(29)) {
        if (const auto number = ReadLeadingNumber(*value)) {
            result.maxStress = FormatGeneral(*number, context.decimalSeparator);
        }
    }

    // The material line: a rejected line changes nothing, but a missing one or a position the
    // list does not have falls back to the prompt entry.
    if (const auto value = reader.Value(30)) {
        const WholeNumber material = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!material.value) {
            return stop(30, material);
        }
        result.material = ListEntry(*material.value, context.materialCount);
        if (!result.material) {
            result.material = ListEntry(0, context.materialCount);
        }
    } else if (reader.Missing(30)) {
        result.material = ListEntry(0, context.materialCount);
    }

    if (const auto value = reader.Value(31)) {
        result.si = *value == "True";
    }
    if (const auto value = reader.Value(32)) {
        result.newton = *value == "True";
    }
    // Line 33, the distance unit, is stored but not applied: only its first option is offered.

    const int languageCount = static_cast<int>(context.languageNames.size());
    if (const auto value = reader.Value(34)) {
        const WholeNumber language = ToWholeNumber(*value, kShortLowest, kShortHighest);
        if (!language.value) {
            return stop(34, language);
        }
        result.language = ListEntry(*language.value, languageCount);
    } else if (reader.Missing(34)) {
        const std::string_view wanted = DefaultLanguageName(context.systemLocale);
        for (int k = 0; k < languageCount; ++k) {
            if (context.languageNames[k] == wanted) {
                result.language = k;
                break;
            }
        }
    }

    // The Save box is ticked or cleared: a stored 0 clears it, any other number keeps it ticked.
    if (const auto value = reader.Value(35)) {
        const std::optional<double> number = ReadLeadingNumber(*value);
        result.save = !(number && std::nearbyint(*number) == 0.0);
    }

    if (const auto value = reader.Value(36)) {
        const WholeNumber left = ToWholeNumber(*value, kIntLowest, kIntHighest);
        if (!left.value) {
            return stop(36, left);
        }
        result.windowLeft = left.value;
    }
    if (const auto value = reader.Value(37)) {
        const WholeNumber top = ToWholeNumber(*value, kIntLowest, kIntHighest);
        if (!top.value) {
            return stop(37, top);
        }
        result.windowTop = top.value;
    }

    result.appliedLines = kSettingsLineCount;
    for (const LoadCaseSetting& setting : result.loadCases) {
        result.setLoadCases = result.setLoadCases || setting.code > 0;
    }
    return result;
}

std::string_view DefaultLanguageName(std::string_view systemLocale) {
    // "nl_NL.UTF-8", "nl_BE@euro": only language and territory decide.
    const std::string_view name = systemLocale.substr(0, systemLocale.find_first_of(".@"));
    for (const std::string_view dutch : {"nl_NL", "nl-NL", "nl_BE", "nl-BE"}) {
        if (name.size() == dutch.size() && FindIgnoringCase(name, dutch) == 0) {
            return "Nederlands";
        }
    }
    return "English";
}

std::optional<std::string> SwitchOffSaving(std::string_view storedText) {
    constexpr std::string_view kSaveOn = "Save=1";
    if (FindIgnoringCase(storedText, kSaveOn) == std::string_view::npos) {
        return std::nullopt;
    }
    std::string text;
    text.reserve(storedText.size());
    std::size_t at = 0;
    for (std::size_t found = FindIgnoringCase(storedText, kSaveOn); found != std::string::npos;
         found = FindIgnoringCase(storedText, kSaveOn, at)) {
        text.append(storedText.substr(at, found - at));
        text.append("Save=0");
        at = found + kSaveOn.size();
    }
    text.append(storedText.substr(at));

    const std::string doubleBreak = std::string(kLineBreak) + std::string(kLineBreak);
    text = ReplaceAll(text, doubleBreak, kLineBreak);
    text = ReplaceAll(text, doubleBreak, kLineBreak);
    // The previous write put a CR LF after the scrambled text; the next write adds it again.
    RemoveTrailingLineBreaks(text);
    return text;
}

}  // namespace karvela
