// A settings file is applied on start-up through the same rules as typing: whatever it holds, the
// values it leaves in the beam must calculate without a crash and show only finite numbers. The
// input is read as a plain settings text (the scrambling is fuzzed on its own).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/load_cases.h"
#include "analysis/load_inputs.h"
#include "calculation_check.h"
#include "persistence/settings_text.h"
#include "units/units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace karvela;
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] % 2 == 0 ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    SettingsContext context;
    context.decimalSeparator = separator;
    context.standardProfileCount = 11;
    context.materialCount = 13;
    const SettingsToApply read = ReadSettingsText(text, context, nullptr);

    const auto number = [separator](std::string_view typed) {
        return units::ReadLocaleNumber(typed, separator);
    };
    BeamState state;
    state.SupportType = read.support;
    EntryUnits units;
    units.length = read.si ? units::kMillimetre : units::kInch;
    units.load = {read.si ? 1.0 : units::kPoundForce, units.length};
    EnterLength(state, number(read.length), units);
    EnterPositionY(state, number(read.x), units);
    for (int s = 0; s < kSlotCount; ++s) {
        // The window takes a stored code only when it is a case of the stored support.
        const LoadCaseInfo* info = FindLoadCase(read.loadCases[s].code);
        const std::int16_t code =
            info != nullptr && info->support == read.support ? info->code : std::int16_t{0};
        const LoadFieldTexts& boxes = read.loads[s];
        PickLoadCase(state, s, code,
                     {number(boxes.a1), number(boxes.a2), number(boxes.F1), number(boxes.F2)},
                     units);
    }
    const double modulusUnit = read.si ? units::kGigaPascal : units::kKsi;
    state.E = number(read.youngsModulus).value_or(0.0) * modulusUnit;
    const double ix = number(read.iyFixed).value_or(0.0) * (read.si ? units::kCm4 : units::kIn4);
    const double e = number(read.eFixed).value_or(0.0) * units.length;
    state.Ix = ix;
    state.Zx = e > 0.0 ? ix / e : 0.0;
    fuzzing::CheckCalculation(state);
    return 0;
}
