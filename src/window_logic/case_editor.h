#pragma once

#include <optional>
#include <string>

#include "analysis/beam_case.h"
#include "analysis/beam_state.h"
#include "analysis/load_inputs.h"
#include "design/design_check.h"
#include "materials/material_list.h"
#include "units/units.h"
#include "window_logic/load_selection.h"

namespace karvela {

// Why the inputs cannot be calculated with, though every box reads.
enum class UnusableKind {
    // A number that reads but leaves a double's range in base units (1e308 GPa); `text` is it.
    NumberTooLarge,
    // Typed values with a distance to the farthest fibre that is not positive: there is no Zx.
    DistanceNotPositive,
};

struct UnusableInput {
    UnusableKind kind = UnusableKind::NumberTooLarge;
    std::string text;  // the box's text

    bool operator==(const UnusableInput&) const = default;
};

// The inputs of the main window and every rule that turns them into the beam the calculation
// reads. It holds one case, and derives the beam state from it through StateOf only, so the
// window, the stored settings, a case file, undo and karvela-calc read the same beam from the
// same case: nothing the window did before (an older section modulus, a size since unchosen)
// lingers in the state.
class CaseEditor {
public:
    explicit CaseEditor(char decimalSeparator);

    const BeamCase& beamCase() const { return case_; }
    // StateOf the case, with the profile's own weight while it is ticked.
    const BeamState& state() const { return state_; }
    char decimalSeparator() const { return decimalSeparator_; }

    // The whole case at once (start-up, a case file, an undo step).
    void setCase(const BeamCase& input);

    // A box's text as typed, in the case's units and the user's number format.
    void setLength(std::string text);
    void setPosition(std::string text);
    void setLoadText(int slot, LoadRow row, std::string text);
    void setDim(int k, std::string text);
    void setIxFixed(std::string text);
    void setEFixed(std::string text);
    void setModulus(std::string text);
    void setMaxStress(std::string text);

    // A new support type offers other load cases: every slot waits for a new choice.
    void chooseSupport(Support support);
    // A load case the support type does not offer leaves the slot empty.
    void pickLoadCase(int slot, int code);
    // Unticking a slot takes its load case away.
    void tickLoad(int slot, bool ticked);

    void chooseSectionMode(CrossSectionChoice mode);
    void pickShape(int shape);
    // Another family has no size chosen until one is clicked.
    void pickFamily(int family);
    void pickSize(int size);

    // A list entry; its values, when it has a material (not the prompt), fill both boxes in the
    // case's units.
    void pickMaterial(int entry, const std::optional<MaterialRecord>& listed);
    // The unit system. A listed material is shown again in the new units; typed values are
    // converted as whole numbers when `convertTyped` (they belonged to the old units).
    void switchSystem(units::UnitSystem system, bool convertTyped,
                      const std::optional<MaterialRecord>& listed);
    // The force unit: the typed loads are read again in it.
    void switchForce(units::ForceUnit force);

    void setDeflectionLimit(double n);
    void setSelfWeight(bool ticked);
    void setLanguage(int language);

    // Where a typed modulus, Ix or e leaves a double's range in base units, as the error log
    // numbers the steps: 1 the value itself, 2 the section modulus Ix / e it gives; 0 for none.
    enum class TypedBox { Modulus, IxFixed, EFixed };
    int overflowStep(TypedBox box) const;
    // Why the case cannot be calculated, though it reads; nothing when it can.
    std::optional<UnusableInput> unusableInput() const;
    // A load case is picked and there is stiffness.
    bool recalculationDue() const { return RecalculationDue(state_); }

private:
    void derive();

    char decimalSeparator_;
    BeamCase case_;
    BeamState state_;
};

// Whether the support type offers the load case of `code` (0 and codes outside the catalogue are
// none it offers).
bool LoadCaseOffered(Support support, int code);

// What the design check of a case checks against: the maximum stress box and n. A stress that is
// not a positive number in range, or an n that is not positive, is not checked.
DesignLimits DesignLimitsOf(const BeamCase& input, char decimalSeparator);

// N/m: the profile's own weight while the case ticks it and a size with a mass is chosen, else 0.
double SelfWeightLoadOf(const BeamCase& input);

}  // namespace karvela
