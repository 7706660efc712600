// Plausibility of the generated profile data: a shifted column or a mistyped digit in one of the
// I and H rows shows up as a size whose published Ix or Zx disagrees with its own dimensions.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "sections/profile_tables.h"

namespace karvela {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Doubly symmetric I and H families; channels and angles are not symmetric about x-x.
const char* const kSymmetricFamilies[] = {"IPE", "HEA", "HEB", "HEM", "UB", "UC", "UBP", "ASTM"};

// Ix in cm4 of a rolled I or H section from depth h, flange width b, web thickness s, flange
// thickness t and root radius r (all mm): web, two flanges and four root fillets. A fillet is the
// r x r square in a web-flange corner minus the quarter disc of radius r; its area and second
// moment are taken about the flange's inner face and moved to the section's centroid.
double IxFromDimensions(double h, double b, double s, double t, double r) {
    const double webHeight = h - 2.0 * t;
    const double web = s * webHeight * webHeight * webHeight / 12.0;
    const double flangeArm = (h - t) / 2.0;
    const double flanges = 2.0 * (b * t * t * t / 12.0 + b * t * flangeArm * flangeArm);

    double fillets = 0.0;
    if (r > 0.0) {
        const double quarterArea = kPi * r * r / 4.0;
        const double quarterCentre = r - 4.0 * r / (3.0 * kPi);  // from the flange face
        const double quarterOwn = kPi * r * r * r * r / 16.0 -
                                  quarterArea * (4.0 * r / (3.0 * kPi)) * (4.0 * r / (3.0 * kPi));
        const double area = r * r - quarterArea;
        const double momentAboutFace =
            r * r * r * r / 3.0 - (quarterOwn + quarterArea * quarterCentre * quarterCentre);
        const double centre = (r * r * r / 2.0 - quarterArea * quarterCentre) / area;
        const double own = momentAboutFace - area * centre * centre;
        const double arm = h / 2.0 - t - centre;
        fillets = 4.0 * (own + area * arm * arm);
    }
    return (web + flanges + fillets) / 1e4;  // mm4 to cm4
}

template <typename Check>
void ForEachSymmetricSizeWithValues(Check check) {
    for (const char* key : kSymmetricFamilies) {
        const ProfileFamily* family = FindProfileFamily(key);
        ASSERT_NE(family, nullptr) << key;
        for (const auto& size : family->sizes) {
            if (SectionValuesOf(size)) {
                check(*family, size);
            }
        }
    }
}

TEST(ProfileTableData, ZxAgreesWithIxOverHalfTheDepth) {
    std::ostringstream outside;
    ForEachSymmetricSizeWithValues([&](const ProfileFamily& family, const ProfileSize& size) {
        const double expected = *size.Ix / (*size.h / 20.0);  // h in mm, half of it in cm
        const double deviation = *size.Zx / expected - 1.0;
        if (std::fabs(deviation) > 0.02) {
            outside << "\n  " << family.key << " " << size.name << ": Zx " << *size.Zx
                    << ", Ix / (h/2) " << expected;
        }
    });
    EXPECT_EQ(outside.str(), "") << "sizes more than 2 % off:";
}

// Light American W shapes whose root radius could only be derived from the detailing dimension
// k, which is rounded up for the shop: the fillets come out too large, and Ix from the
// dimensions overshoots the published Ix by 5 to 8 %. The published Ix, Zx and h agree (the test
// above), so the values themselves are sound. A new outlier or one that is fixed fails below.
const std::set<std::string_view> kLargeDerivedRadius{
    "10x4x15",  "10x4x17",  "W12x4x16",       "W14x5x22",  "W16x5_1/2x26",  "W24x9x68",
    "W24x9x76", "W24x9x84", "W24x12_3/4x104", "W27x10x84", "W30x10_1/2x99",
};

TEST(ProfileTableData, IxAgreesWithTheDimensions) {
    std::ostringstream outside;
    std::set<std::string_view> radiusOutliers;
    ForEachSymmetricSizeWithValues([&](const ProfileFamily& family, const ProfileSize& size) {
        const double fromDimensions = IxFromDimensions(*size.h, *size.b, *size.s, *size.t, *size.r);
        const double deviation = *size.Ix / fromDimensions - 1.0;
        if (std::fabs(deviation) <= 0.05) {
            return;
        }
        if (family.key == "ASTM" && kLargeDerivedRadius.contains(size.name)) {
            radiusOutliers.insert(size.name);
            return;
        }
        outside << "\n  " << family.key << " " << size.name << ": Ix " << *size.Ix
                << ", from the dimensions " << fromDimensions;
    });
    EXPECT_EQ(outside.str(), "") << "sizes more than 5 % off:";
    EXPECT_EQ(radiusOutliers, kLargeDerivedRadius);
}

TEST(ProfileTableData, LargeRadiusOutliersLieBetweenNoFilletsAndFullFillets) {
    const ProfileFamily& astm = *FindProfileFamily("ASTM");
    for (std::string_view name : kLargeDerivedRadius) {
        SCOPED_TRACE(name);
        const ProfileSize* size = FindProfileSize(astm, name);
        ASSERT_NE(size, nullptr);
        // The published Ix has three significant digits: allow 1 % below the bare section.
        EXPECT_GT(*size->Ix, 0.99 * IxFromDimensions(*size->h, *size->b, *size->s, *size->t, 0.0));
        EXPECT_LT(*size->Ix, IxFromDimensions(*size->h, *size->b, *size->s, *size->t, *size->r));
    }
}

}  // namespace
}  // namespace karvela
