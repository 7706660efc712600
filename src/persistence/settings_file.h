#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/settings_text.h"

namespace karvela {

class ErrorReporter;

// The settings live in "Settings.dat" in the settings folder (see file_locations.h), scrambled as a
// whole, followed by the CR LF every whole-file write adds. Files of 5000 bytes or more are not
// read: no settings text written by the program comes near that.
inline constexpr std::string_view kSettingsFileName = "Settings.dat";
inline constexpr std::uintmax_t kSettingsFileLimit = 5000;

// The decoded settings text, or the empty text when the file is missing, too large or unreadable
// (a failed read is logged by the read itself).
std::string LoadSettingsText(const std::filesystem::path& programFolder, ErrorReporter* reporter);

// What closing the main window stores. With saving on, the settings are written whole. With
// saving off, the stored text keeps its values and only its Save flag is cleared; the file is left
// alone when it is missing, unreadable or already says saving is off. True when the file was
// written; false when there was nothing to write or the write failed (logged by the write).
bool StoreSettings(const std::filesystem::path& programFolder, const WindowSettings& settings,
                   ErrorReporter* reporter);

}  // namespace karvela
