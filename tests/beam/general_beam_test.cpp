#include "beam/general_beam.h"

#include <gtest/gtest.h>

namespace karvela::beam {
namespace {

TEST(GeneralBeam, RefusesABeamWithoutSegments) {
    const Solution solution = Solve(Model{});
    EXPECT_FALSE(solution.ok);
    EXPECT_FALSE(RefusalMessage(solution.refusal).empty());
}

}  // namespace
}  // namespace karvela::beam
