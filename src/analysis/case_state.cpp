#include "analysis/case_state.h"

#include "analysis/load_cases.h"

namespace karvela {
namespace {

constexpr double kCubicInch = units::kInch * units::kInch * units::kInch;

}  // namespace

CaseUnits UnitsOf(const BeamCase& input) {
    CaseUnits caseUnits;
    if (input.baseUnits) {
        caseUnits.entry = {1.0, {1.0, 1.0}};
        return caseUnits;
    }
    const bool si = input.system == units::UnitSystem::SI;
    caseUnits.entry = {
        units::InputLengthFactor(input.system),
        units::LoadUnitsFor(input.system, input.force, units::DistanceOption::First)};
    caseUnits.secondMoment = SecondMomentFactor(input.system);
    caseUnits.sectionModulus = si ? units::kCm3 : kCubicInch;
    caseUnits.modulus = ModulusFactor(input.system);
    caseUnits.stress = StressFactor(input.system);
    return caseUnits;
}

SectionFigures SectionOf(const BeamCase& input, char decimalSeparator) {
    const CaseUnits caseUnits = UnitsOf(input);
    const auto typed = [decimalSeparator](const std::string& text) {
        return units::ReadLocaleNumber(text, decimalSeparator);
    };
    const SectionInput& section = input.section;
    switch (section.mode) {
        case CrossSectionChoice::UserDefined: {
            std::array<double, 4> dims{};
            for (std::size_t k = 0; k < dims.size(); ++k) {
                EnterQuantity(dims[k], typed(section.dims[k]), caseUnits.entry.length);
            }
            return UserDefinedSection(section.shape, dims).value_or(SectionFigures{});
        }
        case CrossSectionChoice::StandardProfile: {
            const ProfileSize* size = ProfileSizeAt(section.family, section.size);
            return size != nullptr ? StandardProfileSection(*size) : SectionFigures{};
        }
        case CrossSectionChoice::FixedValues:
            break;
    }
    SectionFigures figures;
    EnterQuantity(figures.Ix, typed(section.ixFixed), caseUnits.secondMoment);
    if (!section.zxFixed.empty()) {
        EnterQuantity(figures.Zx, typed(section.zxFixed), caseUnits.sectionModulus);
        return figures;
    }
    double e = 0.0;
    EnterQuantity(e, typed(section.eFixed), caseUnits.entry.length);
    figures.Zx = SectionModulus(figures.Ix, e).value_or(0.0);
    return figures;
}

BeamState StateOf(const BeamCase& input, char decimalSeparator) {
    const CaseUnits caseUnits = UnitsOf(input);
    const auto typed = [decimalSeparator](const std::string& text) {
        return units::ReadLocaleNumber(text, decimalSeparator);
    };
    std::array<SlotEntries, kSlotCount> entries;
    for (std::size_t s = 0; s < entries.size(); ++s) {
        const auto& boxes = input.loads[s].boxes;
        entries[s] = {typed(boxes[0]), typed(boxes[1]), typed(boxes[2]), typed(boxes[3])};
    }
    BeamState state;
    ChangeSupportType(state, input.support, entries, caseUnits.entry);
    EnterQuantity(state.E, typed(input.material.youngsModulus), caseUnits.modulus);
    const SectionFigures section = SectionOf(input, decimalSeparator);
    state.Ix = section.Ix;
    state.Zx = section.Zx;
    EnterLength(state, typed(input.length), caseUnits.entry);
    EnterPositionY(state, typed(input.position), caseUnits.entry);
    for (int s = 0; s < kSlotCount; ++s) {
        const std::int16_t code = input.loads[static_cast<std::size_t>(s)].code;
        const LoadCaseInfo* info = code != 0 ? FindLoadCase(code) : nullptr;
        const bool offered = info != nullptr && info->support == input.support;
        PickLoadCase(state, s, offered ? code : std::int16_t{0},
                     entries[static_cast<std::size_t>(s)], caseUnits.entry);
    }
    return state;
}

}  // namespace karvela
