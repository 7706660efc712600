/*
 * Checks the helpers that turn user input into stiffness figures: the section modulus from Ix and
 * the farthest fibre, a typed number scaled by a unit factor, the sections of user-defined shapes,
 * and the standard profile table looked up by family and size index. Bad input is answered with an
 * empty optional, a null pointer or an outcome code rather than a non-finite value.
 */
#include "analysis/stiffness_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace karvela {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(StiffnessInputs, SectionModulusNeedsAPositiveFarthestFibreAndAFiniteQuotient) {
    struct Case {
        double Ix, e;
        std::optional<double> zx;
    };
    // Zx is Ix / e, so 8e-6 / 0.1 = 8e-5. The distance e must be positive and a number, and 1e300
    // / 1e-300 is refused because the quotient is not finite.
    const Case cases[] = {
        {8e-6, 0.1, 8e-5},   {0.0, 0.1, 0.0},     {8e-6, 0.0, {}}, {8e-6, -0.1, {}},
        {8e-6, kNaN, {}},    {1e300, 1e-300, {}},  // the quotient leaves a double's range
        {-8e-6, 0.1, -8e-5},                       // the sign is the caller's to judge
    };
    for (const Case& c : cases) {
        const auto zx = SectionModulus(c.Ix, c.e);
        ASSERT_EQ(zx.has_value(), c.zx.has_value()) << c.Ix << " / " << c.e;
        if (zx) {
            EXPECT_DOUBLE_EQ(*zx, *c.zx);
        }
    }
}

TEST(StiffnessInputs, ATypedNumberIsTakenKeptOrRefusedAsOverflow) {
    double value = 7.0;
    // No typed number leaves value as it was (Kept), and so does a product out of range such as
    // 1e308 × 1e9 (Overflow). Otherwise the scaled number is stored (Taken): 210 with the SI
    // modulus factor gives 210e9.
    EXPECT_EQ(EnterQuantity(value, std::nullopt, 1e9), EntryOutcome::Kept);
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(EnterQuantity(value, 1e308, 1e9), EntryOutcome::Overflow);
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(EnterQuantity(value, 210.0, ModulusFactor(units::UnitSystem::SI)),
              EntryOutcome::Taken);
    EXPECT_EQ(value, 210e9);
    EXPECT_EQ(EnterQuantity(value, 0.0, 1e9), EntryOutcome::Taken);  // an empty box reads 0
    EXPECT_EQ(value, 0.0);
}

TEST(StiffnessInputs, UserDefinedShapesGiveIxAndZxOrNothing) {
    // Rectangle B 0.02 m, H 0.04 m: BH^3/12 and BH^2/6.
    const auto rectangle = UserDefinedSection(1, {0.02, 0.04, 0.0, 0.0});
    ASSERT_TRUE(rectangle);
    EXPECT_DOUBLE_EQ(rectangle->Ix, 0.02 * 0.04 * 0.04 * 0.04 / 12.0);
    EXPECT_DOUBLE_EQ(rectangle->Zx, 0.02 * 0.04 * 0.04 / 6.0);
    // The shape code picks the formula; code 0, a non-finite dimension or an inner size larger
    // than the outer one gives no section.
    EXPECT_FALSE(UserDefinedSection(4, {0.02, 0.03, 0.04, 0.01}));  // inner wider than outer
    EXPECT_FALSE(UserDefinedSection(1, {kInfinity, 0.04, 0.0, 0.0}));
    EXPECT_FALSE(UserDefinedSection(0, {0.02, 0.04, 0.0, 0.0}));
}

TEST(StiffnessInputs, EveryProfileSizeGivesItsPublishedColumnsAsNumbers) {
    const auto families = ProfileFamilies();
    int unpublished = 0;
    for (int f = 0; f < static_cast<int>(families.size()); ++f) {
        const auto sizes = families[static_cast<std::size_t>(f)].sizes;
        for (int p = 0; p < static_cast<int>(sizes.size()); ++p) {
            const ProfileSize* size = ProfileSizeAt(f, p);
            // ProfileSizeAt must hand back the very element of the family's list, not an equal
            // copy.
            ASSERT_EQ(size, &sizes[static_cast<std::size_t>(p)]);
            const SectionFigures figures = StandardProfileSection(*size);
            // The same values the table's text columns (Ix cm4, Zx cm3) hold.
            EXPECT_EQ(figures.Ix, ReadProfileNumber(size->row, 7).value_or(0.0) * units::kCm4)
                << size->name;
            EXPECT_EQ(figures.Zx, ReadProfileNumber(size->row, 10).value_or(0.0) * units::kCm3)
                << size->name;
            unpublished += figures.Ix == 0.0 ? 1 : 0;
        }
        EXPECT_EQ(ProfileSizeAt(f, -1), nullptr);
        EXPECT_EQ(ProfileSizeAt(f, static_cast<int>(sizes.size())), nullptr);
    }
    // The table must hold at least one size without a section, so the zero path is exercised.
    EXPECT_GT(unpublished, 0);  // sizes with their mass only give no section
    EXPECT_EQ(ProfileSizeAt(-1, 0), nullptr);
    EXPECT_EQ(ProfileSizeAt(static_cast<int>(families.size()), 0), nullptr);
}

}  // namespace
}  // namespace karvela
