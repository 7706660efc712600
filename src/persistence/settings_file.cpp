/*
 * Reads and writes the scrambled settings file in the given folder, joining the bounded file read
 * and the file write with the scrambler and the settings text. With saving off, StoreSettings
 * reads the file back through LoadSettingsText so that only the stored Save flag changes.
 */
#include "persistence/settings_file.h"

#include "persistence/bounded_file_read.h"
#include "persistence/file_access.h"
#include "persistence/settings_scrambler.h"

namespace karvela {

std::string LoadSettingsText(const std::filesystem::path& programFolder, ErrorReporter* reporter) {
    std::string content;
    if (ReadFileBelowLimit(programFolder / kSettingsFileName, kSettingsFileLimit, content,
                           reporter) != BoundedRead::Read) {
        // Any result but Read gives empty text, which SwitchOffSaving rejects, so StoreSettings
        // then writes nothing.
        return {};
    }
    return DecodeText(content, kSettingsKey);
}

bool StoreSettings(const std::filesystem::path& programFolder, const WindowSettings& settings,
                   ErrorReporter* reporter) {
    std::string text;
    if (settings.save) {
        text = BuildSettingsText(settings);
    } else {
        std::optional<std::string> switchedOff =
            SwitchOffSaving(LoadSettingsText(programFolder, reporter));
        if (!switchedOff) {
            return false;
        }
        text = std::move(*switchedOff);
    }
    return WriteFileToDisk(programFolder / kSettingsFileName, WriteMode::Output,
                           EncodeText(text, kSettingsKey), reporter);
}

}  // namespace karvela
