#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace karvela::testing {

// Relative near-equality that prints actual, expected and their difference. An expected value of
// 0 is compared absolutely against the same tolerance.
inline ::testing::AssertionResult NearRel(const char* actualExpr, const char* expectedExpr,
                                          const char* /*toleranceExpr*/, double actual,
                                          double expected, double tolerance) {
    const double difference = actual - expected;
    const double scale = expected == 0.0 ? 1.0 : std::fabs(expected);
    if (std::fabs(difference) <= tolerance * scale) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actualExpr << " = " << actual << ", expected " << expectedExpr << " = " << expected
           << ", difference " << difference << " (relative tolerance " << tolerance << ")";
}

}  // namespace karvela::testing

// EXPECT_NEAR_REL(actual, expected, 1e-9): |actual - expected| <= 1e-9 |expected|.
#define EXPECT_NEAR_REL(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(::karvela::testing::NearRel, actual, expected, tolerance)
