#include "combinations/load_groups.h"

#include <gtest/gtest.h>

#include <string>

namespace karvela::combinations {
namespace {

// EN 1990:2002 Table A1.1, recommended values of psi for buildings.
TEST(LoadGroups, ImposedCategoriesTakeTheRecommendedPsi) {
    struct Row {
        char category;
        double psi0, psi1, psi2;
    };
    const Row rows[] = {
        {'A', 0.7, 0.5, 0.3}, {'B', 0.7, 0.5, 0.3}, {'C', 0.7, 0.7, 0.6}, {'D', 0.7, 0.7, 0.6},
        {'E', 1.0, 0.9, 0.8}, {'F', 0.7, 0.7, 0.6}, {'G', 0.7, 0.5, 0.3}, {'H', 0.0, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.category);
        const std::optional<LoadGroup> group = ImposedGroup(row.category);
        ASSERT_TRUE(group.has_value());
        EXPECT_EQ(group->name, std::string("Q-") + row.category);
        EXPECT_TRUE(group->patterned);
        EXPECT_EQ(group->psi.psi0, row.psi0);
        EXPECT_EQ(group->psi.psi1, row.psi1);
        EXPECT_EQ(group->psi.psi2, row.psi2);
    }
    // Snow below 1000 m and wind, from the same table; neither is placed span by span.
    EXPECT_EQ(SnowGroup().psi.psi0, 0.5);
    EXPECT_EQ(SnowGroup().psi.psi1, 0.2);
    EXPECT_EQ(WindGroup().psi.psi0, 0.6);
    EXPECT_FALSE(SnowGroup().patterned);
    for (const char wrong : {'I', 'a', '\0', '1'}) {
        EXPECT_FALSE(ImposedGroup(wrong).has_value()) << wrong;
    }
    EXPECT_FALSE(BuiltInGroup("X", 'A').has_value());
    EXPECT_FALSE(BuiltInGroup("Q", 0).has_value());
}

}  // namespace
}  // namespace karvela::combinations
