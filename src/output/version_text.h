#pragma once

#include <string>
#include <string_view>

namespace karvela {

// Who made the program and under which terms: the answer of --version and of the About box. The
// libraries named are the ones the installed programs link; the test framework is not shipped.
inline constexpr std::string_view kCopyrightLine = "Copyright (c) 2026 The Karvela developers";
inline constexpr std::string_view kLicenceLine =
    "Free software under the MIT licence (the file LICENSE): use, copy, change and pass it on.";

// "karvela-calc 1.0.2" and the notice below it; `libraries` lists the program's own libraries and
// their licences, one line each.
inline std::string VersionText(std::string_view program, std::string_view libraries) {
    std::string text;
    text.append(program).append(" " KARVELA_VERSION "\n");
    text.append(kCopyrightLine).append("\n");
    text.append(kLicenceLine).append("\n");
    text.append(libraries);
    return text;
}

inline constexpr std::string_view kCalcLibraries = "Uses nlohmann-json (MIT licence).\n";
inline constexpr std::string_view kWindowLibraries =
    "Uses Qt 6 (LGPL-3.0), linked as shared libraries that the system's own Qt may replace.\n";

}  // namespace karvela
