#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karvela {

class ErrorReporter;

// How the windows look between runs (a window's place and size, a drawing choice), kept apart
// from "Settings.dat" so the settings reader sees exactly the lines it expects. The file is plain
// text, one `key=value` line each, in the settings folder beside "Settings.dat".
//
// A key is letters, digits, '.', '_' and '-'; by custom a window's keys share a prefix
// ("diagrams.width"). A value is any text without a line break; numbers are written with a
// decimal point whatever the user's locale. Reading never fails: a line without '=', with an
// empty or ill-formed key or with a control character is skipped, and of a key given twice the
// last line counts. Keys this program version does not know are kept, so an older copy does not
// drop what a newer one stored.
inline constexpr std::string_view kViewSettingsFileName = "ViewSettings.txt";
// No file the program writes comes near this; a larger one is left unread and unwritten.
inline constexpr std::uintmax_t kViewSettingsFileLimit = 64 * 1024;

class ViewSettings {
public:
    static ViewSettings FromText(std::string_view text);
    // The lines in their first-read or first-set order, each ending in CR LF except the last
    // (a whole-file write adds the final one).
    std::string ToText() const;

    static bool IsValidKey(std::string_view key);

    std::optional<std::string> Get(std::string_view key) const;
    // The value when it is a whole number in range, written in plain decimals.
    std::optional<int> GetInt(std::string_view key) const;
    // The value when it reads "1" (true) or "0" (false).
    std::optional<bool> GetBool(std::string_view key) const;

    // False, changing nothing, for an ill-formed key or a value with a line break or another
    // control character.
    bool Set(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetBool(std::string_view key, bool value);
    void Remove(std::string_view key);

    // Every key of `changes` set here to its value; other keys stay.
    void MergeFrom(const ViewSettings& changes);

    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// The stored view settings; empty when the file is missing, too large or unreadable (a failed
// read is logged by the read itself).
ViewSettings LoadViewSettings(const std::filesystem::path& settingsFolder, ErrorReporter* reporter);

// Reads the file again, sets the keys of `changes` in it and writes it back whole (a temporary
// file renamed over the old one), so two windows storing their own keys never drop each other's.
// A file that exists but cannot be read, or is too large, is left alone: false without writing.
// False too when the write fails (logged by the write).
bool StoreViewSettings(const std::filesystem::path& settingsFolder, const ViewSettings& changes,
                       ErrorReporter* reporter);

}  // namespace karvela
