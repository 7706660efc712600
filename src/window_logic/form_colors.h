#pragma once

#include <string_view>

namespace karvela {

// The colour scheme keys on the first three letters of a control's name, so the name prefixes
// are behaviour: labels, text boxes, lists and combo boxes keep their own colours, command
// buttons get a darker blue, every other control the window's pale blue.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

inline constexpr Rgb kFormBackground{216, 228, 248};
inline constexpr Rgb kCommandBackground{201, 213, 248};

enum class FormColorRole { Keep, Command, Form };

FormColorRole ColorRoleForControl(std::string_view name);

}  // namespace karvela
