#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "errors/error_report.h"

namespace karvela {

inline constexpr std::string_view kErrorLogFileName = "ErrorKarvela.log";

// The log never grows past 1 MB (1,048,576 bytes). A record that would pass that drops the oldest
// records, whole, so that the newest 768 KB (786,432 bytes) remain with it: one rewrite makes room
// for many more records. The manuals say so.
inline constexpr std::uintmax_t kErrorLogMaximumBytes = 1048576;
inline constexpr std::uintmax_t kErrorLogKeptBytes = 786432;

// Where the first record that begins inside a piece of the log starts: the start of a line that
// holds a date and time and is followed by a "Sub-procedure: " line, after a line break in the
// piece. npos when there is none.
std::size_t FirstErrorRecordStart(std::string_view tail);

// The lines of one log record, each ending in CR LF: the date-time text, "Sub-procedure: ", the
// error line in the record's form, "Position=" and the variable lines in the record's order, and
// the closing empty line when the record asks for one. Every trapping procedure goes through here
// so the layout lives in one place.
std::string FormatErrorRecord(const ErrorRecord& record, std::string_view dateTime);

// The local date and time as the first line of a record: "2026-12-12 23:04:30".
std::string CurrentDateTimeText();

// The program's error log: appends each record to "ErrorKarvela.log" in the documents folder and
// then tells the user whether that worked, in the language of the moment (texts 2055 and 2056).
// The window supplies the language and the way to show a message once it exists; until then the
// texts are English and nobody is told. A log that cannot be written never produces a record of
// its own.
class WriteErrorLog : public ErrorReporter {
public:
    using LanguageOffsetSource = std::function<int()>;
    using Notifier = std::function<void(const std::string& message)>;
    using Clock = std::function<std::string()>;

    // `documentsFolder` as the platform layer found it, empty when it found none.
    explicit WriteErrorLog(std::filesystem::path documentsFolder,
                           Clock clock = CurrentDateTimeText);

    void SetLanguageOffsetSource(LanguageOffsetSource source);
    void SetNotifier(Notifier notifier);

    void Report(const ErrorRecord& record) override;

    // Where the records go; empty when there is no documents folder.
    std::filesystem::path LogPath() const;

private:
    std::filesystem::path documentsFolder_;
    Clock clock_;
    LanguageOffsetSource languageOffset_;
    Notifier notify_;
};

}  // namespace karvela
