#include "persistence/error_log.h"

#include <ctime>
#include <utility>

#include "i18n/string_table.h"
#include "persistence/file_access.h"

namespace karvela {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& out, std::string_view line) {
    out.append(line);
    out.append(kLineEnd);
}

std::string ErrorLine(const ErrorRecord& record) {
    const std::string number = std::to_string(record.number);
    switch (record.form) {
        case ErrorLineForm::Standard:
            return "Error: " + number + " " + record.description;
        case ErrorLineForm::Short:
            return record.description;
        case ErrorLineForm::ReadFile:
            return "Error: " + number + "; " + record.description;
        case ErrorLineForm::WriteFile:
            break;
    }
    return "Error nr. " + number + "; " + record.description;
}

// "2026-12-12 23:04:30": digits, with the separators in their places.
bool IsDateTimeLine(std::string_view line) {
    constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
    if (line.size() != kShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool digit = line[i] >= '0' && line[i] <= '9';
        if (kShape[i] == 'd' ? !digit : line[i] != kShape[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::size_t FirstErrorRecordStart(std::string_view tail) {
    constexpr std::string_view kNextLine = "\r\nSub-procedure: ";
    for (std::size_t found = tail.find(kNextLine); found != std::string_view::npos;
         found = tail.find(kNextLine, found + 1)) {
        const std::size_t lineBreak = tail.rfind('\n', found == 0 ? 0 : found - 1);
        if (lineBreak == std::string_view::npos || found == 0) {
            continue;
        }
        const std::size_t start = lineBreak + 1;
        if (IsDateTimeLine(tail.substr(start, found - start))) {
            return start;
        }
    }
    return std::string_view::npos;
}

std::string FormatErrorRecord(const ErrorRecord& record, std::string_view dateTime) {
    std::string out;
    AppendLine(out, dateTime);
    AppendLine(out, "Sub-procedure: " + record.procedure);
    AppendLine(out, ErrorLine(record));
    if (record.form == ErrorLineForm::WriteFile) {
        AppendLine(out, "");
    }
    const auto appendVariables = [&] {
        for (const auto& [label, value] : record.variables) {
            AppendLine(out, label + value);
        }
    };
    if (record.variablesBeforePosition) {
        appendVariables();
    }
    if (record.position) {
        AppendLine(out, "Position=" + *record.position);
    }
    if (!record.variablesBeforePosition) {
        appendVariables();
    }
    if (record.finalEmptyLine) {
        AppendLine(out, "");
    }
    return out;
}

std::string CurrentDateTimeText() {
    const std::time_t now = std::time(nullptr);
    // One GUI thread: the shared buffer of std::localtime is safe here.
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) {
        return {};
    }
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    return std::string(text, length);
}

WriteErrorLog::WriteErrorLog(std::filesystem::path documentsFolder, Clock clock)
    : documentsFolder_(std::move(documentsFolder)), clock_(std::move(clock)) {}

void WriteErrorLog::SetLanguageOffsetSource(LanguageOffsetSource source) {
    languageOffset_ = std::move(source);
}

void WriteErrorLog::SetNotifier(Notifier notifier) {
    notify_ = std::move(notifier);
}

std::filesystem::path WriteErrorLog::LogPath() const {
    const std::filesystem::path folder = GetSpecialFolder(documentsFolder_);
    if (folder.empty()) {
        return {};
    }
    return folder / kErrorLogFileName;
}

void WriteErrorLog::Report(const ErrorRecord& record) {
    const int offset = languageOffset_ ? languageOffset_() : 0;
    const std::filesystem::path path = LogPath();
    const std::string dateTime = clock_ ? clock_() : std::string();
    // No reporter for the append: a log that cannot be written must not report into itself.
    const AppendLimit limit{kErrorLogMaximumBytes, kErrorLogKeptBytes, FirstErrorRecordStart};
    const bool written =
        !path.empty() &&
        AppendToFileWithLimit(path, FormatErrorRecord(record, dateTime), limit, nullptr);
    if (!notify_) {
        return;
    }
    if (written) {
        notify_(std::string(LoadString(kStringErrorLogWritten, offset)));
    } else {
        notify_(std::string(LoadString(kStringErrorLogNotWritten, offset)) + "\r\n");
    }
}

}  // namespace karvela
