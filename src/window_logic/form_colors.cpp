/*
 * Maps a control's three-letter name prefix to the colour role the window's scheme gives it.
 */
#include "window_logic/form_colors.h"

namespace karvela {

FormColorRole ColorRoleForControl(std::string_view name) {
    // A name shorter than three letters is taken whole and gets Form.
    const std::string_view prefix = name.substr(0, 3);
    if (prefix == "lbl" || prefix == "cbo" || prefix == "txt" || prefix == "lis") {
        return FormColorRole::Keep;
    }
    if (prefix == "cmd") {
        return FormColorRole::Command;
    }
    return FormColorRole::Form;
}

}  // namespace karvela
