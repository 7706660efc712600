/*
 * Keeps a beam case as the user typed it, together with a state derived from it, and keeps the two
 * in step as boxes and choices change. Most setters store the new text or choice and then call
 * derive, which rebuilds state_ from StateOf and adds the self-weight load. setMaxStress,
 * setDeflectionLimit and setLanguage change only the case. overflowStep and unusableInput read the
 * typed texts back in base units to find numbers that the calculation cannot use. The free
 * functions decide which load cases a support offers, the design limits of a case and its
 * self-weight load.
 */
#include "window_logic/case_editor.h"

#include <cmath>
#include <limits>
#include <utility>

#include "analysis/case_state.h"
#include "analysis/load_cases.h"
#include "analysis/stiffness_inputs.h"
#include "design/self_weight.h"
#include "sections/profile_tables.h"
#include "window_logic/material_texts.h"

namespace karvela {

// Derives once at construction so that state_ matches the default case before any setter runs.
CaseEditor::CaseEditor(char decimalSeparator) : decimalSeparator_(decimalSeparator) {
    derive();
}

void CaseEditor::derive() {
    // The self weight is set after StateOf, so it replaces any value StateOf left in that field.
    state_ = StateOf(case_, decimalSeparator_);
    state_.selfWeight = SelfWeightLoadOf(case_);
}

void CaseEditor::setCase(const BeamCase& input) {
    case_ = input;
    derive();
}

void CaseEditor::setLength(std::string text) {
    case_.length = std::move(text);
    derive();
}

void CaseEditor::setPosition(std::string text) {
    case_.position = std::move(text);
    derive();
}

void CaseEditor::setLoadText(int slot, LoadRow row, std::string text) {
    // An out-of-range slot is ignored: the case stays unchanged and nothing is derived.
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    case_.loads[static_cast<std::size_t>(slot)].boxes[static_cast<std::size_t>(row)] =
        std::move(text);
    derive();
}

void CaseEditor::setDim(int k, std::string text) {
    // k is checked against the number of dimension boxes; other indices change nothing.
    if (k < 0 || k >= static_cast<int>(case_.section.dims.size())) {
        return;
    }
    case_.section.dims[static_cast<std::size_t>(k)] = std::move(text);
    derive();
}

void CaseEditor::setIxFixed(std::string text) {
    case_.section.ixFixed = std::move(text);
    derive();
}

void CaseEditor::setEFixed(std::string text) {
    case_.section.eFixed = std::move(text);
    derive();
}

void CaseEditor::setModulus(std::string text) {
    case_.material.youngsModulus = std::move(text);
    derive();
}

// No derive here: state_ keeps what it held, and the allowed stress is read from the case by
// DesignLimitsOf.
void CaseEditor::setMaxStress(std::string text) {
    case_.material.maxStress = std::move(text);
}

void CaseEditor::chooseSupport(Support support) {
    case_.support = support;
    // Load-case codes belong to a support, so a new support clears every slot's code; ticks and
    // box texts stay.
    for (LoadSlotInput& load : case_.loads) {
        load.code = 0;
    }
    derive();
}

void CaseEditor::pickLoadCase(int slot, int code) {
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    // A code that the current support does not offer, including 0 or a negative one, is stored as
    // 0.
    case_.loads[static_cast<std::size_t>(slot)].code =
        LoadCaseOffered(case_.support, code) ? static_cast<std::int16_t>(code) : std::int16_t{0};
    derive();
}

void CaseEditor::tickLoad(int slot, bool ticked) {
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    LoadSlotInput& load = case_.loads[static_cast<std::size_t>(slot)];
    load.ticked = ticked;
    // Unticking clears the code, and ticking again does not restore it.
    if (!ticked) {
        load.code = 0;
    }
    derive();
}

void CaseEditor::chooseSectionMode(CrossSectionChoice mode) {
    case_.section.mode = mode;
    derive();
}

void CaseEditor::pickShape(int shape) {
    case_.section.shape = shape;
    derive();
}

void CaseEditor::pickFamily(int family) {
    case_.section.family = family;
    // The previous family's size index is dropped: -1 is stored until pickSize.
    case_.section.size = -1;
    derive();
}

void CaseEditor::pickSize(int size) {
    case_.section.size = size;
    derive();
}

void CaseEditor::pickMaterial(int entry, const std::optional<MaterialRecord>& listed) {
    case_.material.entry = entry;
    // Only a listed material rewrites both boxes, in the current system; otherwise only the entry
    // changes and the typed texts stay.
    if (listed) {
        MaterialBoxTexts texts = MaterialValueTexts(*listed, case_.system, decimalSeparator_);
        case_.material.youngsModulus = std::move(texts.youngsModulus);
        case_.material.maxStress = std::move(texts.maxStress);
    }
    derive();
}

void CaseEditor::switchSystem(units::UnitSystem system, bool convertTyped,
                              const std::optional<MaterialRecord>& listed) {
    // Compared before the assignment, so it is true only for a real change of system.
    const bool switched = system != case_.system;
    case_.system = system;
    if (listed) {
        // pickMaterial rewrites the boxes in the new system and derives itself, so convertTyped
        // has no effect here and the early return avoids a second derive.
        pickMaterial(case_.material.entry, listed);
        return;
    }
    if (convertTyped && switched) {
        const auto convert = [this, system](std::string& text, MaterialQuantity quantity) {
            if (auto converted =
                    ConvertTypedMaterialValue(text, quantity, system, decimalSeparator_)) {
                text = std::move(*converted);
            }
        };
        convert(case_.material.youngsModulus, MaterialQuantity::YoungsModulus);
        convert(case_.material.maxStress, MaterialQuantity::MaxStress);
    }
    derive();
}

void CaseEditor::switchForce(units::ForceUnit force) {
    case_.force = force;
    derive();
}

void CaseEditor::setDeflectionLimit(double n) {
    // The deflection limit and the language do not feed state_, so neither setter derives.
    case_.deflectionLimit = n;
}

void CaseEditor::setSelfWeight(bool ticked) {
    case_.selfWeight = ticked;
    derive();
}

void CaseEditor::setLanguage(int language) {
    case_.language = language;
}

// Returns 1 when the box's own number leaves the double range in base units, 2 when Ix and a
// positive e are both in range but SectionModulus gives no value, and 0 otherwise; for a box other
// than the modulus, an out-of-range Ix yields 1 only for the Ix box.
int CaseEditor::overflowStep(TypedBox box) const {
    const CaseUnits units = UnitsOf(case_);
    const auto inBase = [this](const std::string& text, double factor) {
        // An empty or unreadable text counts as 0, so it never reports an overflow.
        return units::ReadLocaleNumber(text, decimalSeparator_).value_or(0.0) * factor;
    };
    if (box == TypedBox::Modulus) {
        return std::isfinite(inBase(case_.material.youngsModulus, units.modulus)) ? 0 : 1;
    }
    const double ix = inBase(case_.section.ixFixed, units.secondMoment);
    if (!std::isfinite(ix)) {
        // An e typed beside an Ix out of range adds nothing new to the log.
        return box == TypedBox::IxFixed ? 1 : 0;
    }
    const double e = inBase(case_.section.eFixed, units.entry.length);
    // With e equal to 0 or negative no modulus is taken, so the result is 0.
    return e > 0.0 && !SectionModulus(ix, e) ? 2 : 0;
}

// The checks run in a fixed order and the first text found is kept: modulus, length, position, the
// rows of each active load, user-defined dimensions, then the fixed Ix and e values.
std::optional<UnusableInput> CaseEditor::unusableInput() const {
    const CaseUnits units = UnitsOf(case_);
    const auto typed = [this](const std::string& text) {
        return units::ReadLocaleNumber(text, decimalSeparator_);
    };
    // In base units: the typed number times its unit, or through the load's own conversion.
    const auto overflows = [&typed](const std::string& text, const auto& toBase) {
        // An unreadable text is not an overflow; only a readable number whose base value is not
        // finite is.
        const TypedNumber number = typed(text);
        return number && !std::isfinite(toBase(*number));
    };
    const auto times = [](double factor) {
        return [factor](double number) { return number * factor; };
    };
    std::optional<UnusableInput> found;
    const auto check = [&](const std::string& text, const auto& toBase) {
        if (!found && overflows(text, toBase)) {
            found = UnusableInput{UnusableKind::NumberTooLarge, text};
        }
    };
    check(case_.material.youngsModulus, times(units.modulus));
    check(case_.length, times(units.entry.length));
    check(case_.position, times(units.entry.length));
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlotInput& load = case_.loads[static_cast<std::size_t>(s)];
        // A slot without a load case is skipped, so texts left in unused slots never block the
        // calculation.
        if (state_.loadCase(s) == 0) {
            continue;
        }
        const LoadType kind = state_.slot[s].LoadKind;
        check(load.boxes[static_cast<std::size_t>(LoadRow::A1)], times(units.entry.length));
        check(load.boxes[static_cast<std::size_t>(LoadRow::A2)], times(units.entry.length));
        for (const LoadRow row : {LoadRow::F1, LoadRow::F2}) {
            // Forces reach base units through LoadValueInBase with the slot's load kind rather
            // than through a single factor.
            check(load.boxes[static_cast<std::size_t>(row)], [kind, &units](double number) {
                return LoadValueInBase(kind, number, units.entry.load);
            });
        }
    }
    const SectionInput& section = case_.section;
    if (section.mode == CrossSectionChoice::UserDefined) {
        for (const std::string& dim : section.dims) {
            check(dim, times(units.entry.length));
        }
    }
    // Ix and e are checked only in fixed-values mode with an empty Zx box; a typed Zx ends the
    // checks here.
    if (section.mode != CrossSectionChoice::FixedValues || !section.zxFixed.empty()) {
        return found;
    }
    check(section.ixFixed, times(units.secondMoment));
    const TypedNumber e = typed(section.eFixed);
    // Zx = Ix / e can leave the range when both are in it.
    check(section.ixFixed, [&](double ix) {
        // A missing or non-positive e gives a finite 0 here; that case is reported as a distance
        // below.
        if (!e || !(*e * units.entry.length > 0.0)) {
            return 0.0;
        }
        return SectionModulus(ix * units.secondMoment, *e * units.entry.length)
            .value_or(std::numeric_limits<double>::infinity());
    });
    check(section.eFixed, times(units.entry.length));
    // Without a positive distance there is no Zx to take the stress from: karvela-calc refuses
    // such a section, and so does the window, whatever it showed before.
    if (!found && !(e.value_or(0.0) * units.entry.length > 0.0)) {
        found = UnusableInput{UnusableKind::DistanceNotPositive, section.eFixed};
    }
    return found;
}

bool LoadCaseOffered(Support support, int code) {
    // A code of 0 or below is never looked up: it means no load case and is never offered.
    const LoadCaseInfo* info = code > 0 ? FindLoadCase(code) : nullptr;
    return info != nullptr && info->support == support;
}

DesignLimits DesignLimitsOf(const BeamCase& input, char decimalSeparator) {
    DesignLimits limits;
    limits.deflectionLimit = input.deflectionLimit;
    const std::optional<double> stress =
        units::ReadLocaleNumber(input.material.maxStress, decimalSeparator);
    const double sigma = stress.value_or(0.0) * UnitsOf(input).stress;
    // An empty, unreadable, negative or overflowing stress gives an allowed stress of 0; "-5"
    // gives 0.
    limits.sigmaAllow = sigma > 0.0 && std::isfinite(sigma) ? sigma : 0.0;
    return limits;
}

double SelfWeightLoadOf(const BeamCase& input) {
    // Only a ticked standard profile carries a self weight.
    if (!input.selfWeight || input.section.mode != CrossSectionChoice::StandardProfile) {
        return 0.0;
    }
    const ProfileSize* size = ProfileSizeAt(input.section.family, input.section.size);
    // A size that ProfileSizeAt does not find, or a profile without a weight, gives 0.
    return size != nullptr ? SelfWeightOf(*size).value_or(0.0) : 0.0;
}

}  // namespace karvela
