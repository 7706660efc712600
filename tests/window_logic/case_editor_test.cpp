#include "window_logic/case_editor.h"

#include <gtest/gtest.h>

#include "analysis/case_state.h"

namespace karvela {
namespace {

using units::UnitSystem;

// Simply supported, 4 m, a point load of 10 kN at 1.5 m; typed values Ix 1234.5 cm4, e 45.5 mm.
CaseEditor FixedBeam() {
    CaseEditor editor('.');
    editor.chooseSupport(Support::SimpleSimple);
    editor.setLength("4000");
    editor.setPosition("2000");
    editor.pickLoadCase(0, 901);
    editor.setLoadText(0, LoadRow::A1, "1500");
    editor.setLoadText(0, LoadRow::F1, "10000");
    editor.chooseSectionMode(CrossSectionChoice::FixedValues);
    editor.setIxFixed("1234.5");
    editor.setEFixed("45.5");
    editor.setModulus("210");
    return editor;
}

TEST(CaseEditor, TheStateIsAlwaysStateOfTheCase) {
    CaseEditor editor = FixedBeam();
    EXPECT_NEAR(editor.state().Zx, 1234.5e-8 / 45.5e-3, 1e-20);
    // Whatever came before, the state is what the case's texts give.
    for (const char* e : {"0", "", "-", "1E400", "45.5"}) {
        editor.setEFixed(e);
        EXPECT_EQ(editor.state(), StateOf(editor.beamCase(), '.')) << e;
    }
    editor.pickLoadCase(0, 701);  // a cantilever's case on a simply supported beam
    EXPECT_EQ(editor.beamCase().loads[0].code, 0);
    EXPECT_EQ(editor.state(), StateOf(editor.beamCase(), '.'));
}

TEST(CaseEditor, UnusableInputsSayWhy) {
    struct Case {
        const char* e;
        const char* ix;
        const char* modulus;
        std::optional<UnusableInput> expected;
    };
    const Case cases[] = {
        {"45.5", "1234.5", "210", std::nullopt},
        {"0", "1234.5", "210", UnusableInput{UnusableKind::DistanceNotPositive, "0"}},
        {"", "1234.5", "210", UnusableInput{UnusableKind::DistanceNotPositive, ""}},
        {"-3", "1234.5", "210", UnusableInput{UnusableKind::DistanceNotPositive, "-3"}},
        // 1e305 GPa is 1e314 Pa: beyond a double.
        {"45.5", "1234.5", "1E305", UnusableInput{UnusableKind::NumberTooLarge, "1E305"}},
        // Ix / e leaves the range though each is in it.
        {"1E-300", "1E300", "210", UnusableInput{UnusableKind::NumberTooLarge, "1E300"}},
    };
    for (const Case& c : cases) {
        CaseEditor editor = FixedBeam();
        editor.setEFixed(c.e);
        editor.setIxFixed(c.ix);
        editor.setModulus(c.modulus);
        EXPECT_EQ(editor.unusableInput(), c.expected) << c.e << " " << c.ix << " " << c.modulus;
    }
    // Another mode does not use the typed e.
    CaseEditor editor = FixedBeam();
    editor.setEFixed("0");
    editor.chooseSectionMode(CrossSectionChoice::StandardProfile);
    EXPECT_EQ(editor.unusableInput(), std::nullopt);
}

TEST(CaseEditor, AUnitSwitchConvertsTypedMaterialValuesOnlyWhenArmed) {
    CaseEditor editor = FixedBeam();
    editor.setMaxStress("235");
    editor.switchSystem(UnitSystem::Imperial, false, std::nullopt);
    EXPECT_EQ(editor.beamCase().material.youngsModulus, "210");
    editor.switchSystem(UnitSystem::SI, false, std::nullopt);
    // 210 GPa = 30458 ksi, 235 MPa = 34084 psi, as whole numbers.
    editor.switchSystem(UnitSystem::Imperial, true, std::nullopt);
    EXPECT_EQ(editor.beamCase().material.youngsModulus, "30458");
    EXPECT_EQ(editor.beamCase().material.maxStress, "34084");
    // A listed material is shown again from the list, in the new units.
    const MaterialRecord steel = ReadMaterialRecord("Steel,S235,210,0.3,235");
    editor.pickMaterial(3, steel);
    editor.switchSystem(UnitSystem::SI, true, steel);
    EXPECT_EQ(editor.beamCase().material.youngsModulus, "210");
    EXPECT_EQ(editor.beamCase().material.maxStress, "235");
    EXPECT_EQ(editor.beamCase().material.entry, 3);
}

TEST(CaseEditor, DesignLimitsComeFromTheStressBoxAndN) {
    CaseEditor editor = FixedBeam();
    editor.setDeflectionLimit(360.0);
    const struct {
        UnitSystem system;
        const char* stress;
        double sigmaAllow;
    } cases[] = {
        {UnitSystem::SI, "235", 235e6},
        {UnitSystem::SI, "", 0.0},
        {UnitSystem::SI, "-5", 0.0},
        {UnitSystem::SI, "1E305", 0.0},  // not a stress anything can be checked against
        {UnitSystem::Imperial, "1000", 1000.0 * units::kPsi},
    };
    for (const auto& c : cases) {
        BeamCase input = editor.beamCase();
        input.system = c.system;
        input.material.maxStress = c.stress;
        const DesignLimits limits = DesignLimitsOf(input, '.');
        EXPECT_EQ(limits.sigmaAllow, c.sigmaAllow) << c.stress;
        EXPECT_EQ(limits.deflectionLimit, 360.0);
    }
    EXPECT_FALSE(HasACheck({0.0, 0.0}));
    EXPECT_TRUE(HasACheck({300.0, 0.0}));
    EXPECT_TRUE(HasACheck({0.0, 235e6}));
}

}  // namespace
}  // namespace karvela
