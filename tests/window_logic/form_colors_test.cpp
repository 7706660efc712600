/*
 * ColorRoleForControl picks a colour role from the prefix of a control's name: lbl, txt, cbo and
 * list names keep their own colour, cmd names get the command colour, and fram, opt, pic and the
 * empty name get the form colour.
 */
#include "window_logic/form_colors.h"

#include <gtest/gtest.h>

namespace karvela {
namespace {

TEST(FormColors, TheNamePrefixChoosesTheColour) {
    EXPECT_EQ(ColorRoleForControl("lblMaxStressResult"), FormColorRole::Keep);
    EXPECT_EQ(ColorRoleForControl("txtLength1"), FormColorRole::Keep);
    EXPECT_EQ(ColorRoleForControl("cboTaal"), FormColorRole::Keep);
    EXPECT_EQ(ColorRoleForControl("listMat"), FormColorRole::Keep);
    EXPECT_EQ(ColorRoleForControl("cmdExit"), FormColorRole::Command);
    EXPECT_EQ(ColorRoleForControl("framResults"), FormColorRole::Form);
    EXPECT_EQ(ColorRoleForControl("optCantFree"), FormColorRole::Form);
    EXPECT_EQ(ColorRoleForControl("picLoadScroll1_0"), FormColorRole::Form);
    EXPECT_EQ(ColorRoleForControl(""), FormColorRole::Form);
}

}  // namespace
}  // namespace karvela
