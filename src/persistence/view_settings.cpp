/*
 * Keeps an ordered list of key/value string pairs for window looks and moves it between text,
 * typed getters and the settings folder. FromText sends every line through Set, so reading keeps
 * the same key and value rules as writing, and a key read twice keeps its first position but its
 * last value. StoreViewSettings reads the file, merges the caller's changes over it and writes the
 * result whole, so keys the caller did not set survive.
 */
#include "persistence/view_settings.h"

#include <algorithm>
#include <charconv>

#include "persistence/bounded_file_read.h"
#include "persistence/file_access.h"

namespace karvela {

namespace {

// Only ASCII letters count, so a space or any byte of a non-ASCII letter makes the whole key
// ill-formed.
bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

bool IsValidValue(std::string_view value) {
    // Bytes below 0x20 (tab, CR and LF included) and DEL are refused, so a value can never break
    // the one-line-per-key layout; bytes from 0x80 up pass.
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

bool ViewSettings::IsValidKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), IsKeyCharacter);
}

ViewSettings ViewSettings::FromText(std::string_view text) {
    ViewSettings settings;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c". A pair that Set
        // refuses is dropped without notice.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        settings.Set(line.substr(0, equals), line.substr(equals + 1));
    }
    return settings;
}

std::string ViewSettings::ToText() const {
    std::string text;
    for (const auto& [key, value] : entries_) {
        // Separators go between entries only, so empty settings give an empty text.
        if (!text.empty()) {
            text += "\r\n";
        }
        text += key;
        text += '=';
        text += value;
    }
    return text;
}

std::optional<std::string> ViewSettings::Get(std::string_view key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [key](const auto& entry) { return entry.first == key; });
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<int> ViewSettings::GetInt(std::string_view key) const {
    const std::optional<std::string> value = Get(key);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    int number = 0;
    const char* end = value->data() + value->size();
    // from_chars takes a leading '-' but no '+' or spaces, and the whole value must be consumed:
    // "12px" and " 12" give nothing, as does a number outside int's range.
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<bool> ViewSettings::GetBool(std::string_view key) const {
    const std::optional<std::string> value = Get(key);
    // A missing key compares unequal to both, so it gives nothing, as do "true" and "01".
    if (value == "1") {
        return true;
    }
    if (value == "0") {
        return false;
    }
    return std::nullopt;
}

bool ViewSettings::Set(std::string_view key, std::string_view value) {
    if (!IsValidKey(key) || !IsValidValue(value)) {
        return false;
    }
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [key](const auto& entry) { return entry.first == key; });
    // Replacing keeps the entry where it is, so the written order stays the first-set order.
    if (found != entries_.end()) {
        found->second = std::string(value);
    } else {
        entries_.emplace_back(std::string(key), std::string(value));
    }
    return true;
}

bool ViewSettings::SetInt(std::string_view key, int value) {
    return Set(key, std::to_string(value));
}

bool ViewSettings::SetBool(std::string_view key, bool value) {
    return Set(key, value ? "1" : "0");
}

void ViewSettings::Remove(std::string_view key) {
    std::erase_if(entries_, [key](const auto& entry) { return entry.first == key; });
}

void ViewSettings::MergeFrom(const ViewSettings& changes) {
    for (const auto& [key, value] : changes.entries_) {
        Set(key, value);
    }
}

ViewSettings LoadViewSettings(const std::filesystem::path& settingsFolder,
                              ErrorReporter* reporter) {
    std::string text;
    // Absent, too large and unreadable all give empty settings here; the caller cannot tell them
    // apart.
    if (ReadFileBelowLimit(settingsFolder / kViewSettingsFileName, kViewSettingsFileLimit, text,
                           reporter) != BoundedRead::Read) {
        return {};
    }
    return ViewSettings::FromText(text);
}

bool StoreViewSettings(const std::filesystem::path& settingsFolder, const ViewSettings& changes,
                       ErrorReporter* reporter) {
    const std::filesystem::path path = settingsFolder / kViewSettingsFileName;
    std::string text;
    ViewSettings stored;
    // A missing file starts from nothing, so the first store writes just the changes. A file that
    // exists but is too large or unreadable is not overwritten, because overwriting it would lose
    // its keys.
    switch (ReadFileBelowLimit(path, kViewSettingsFileLimit, text, reporter)) {
        case BoundedRead::Read:
            stored = ViewSettings::FromText(text);
            break;
        case BoundedRead::Absent:
            break;
        case BoundedRead::TooLarge:
        case BoundedRead::Unreadable:
            return false;
    }
    stored.MergeFrom(changes);
    return WriteFileToDisk(path, WriteMode::Output, stored.ToText(), reporter);
}

}  // namespace karvela
