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

}  // namespace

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
    const bool written =
        !path.empty() &&
        WriteFileToDisk(path, WriteMode::Append, FormatErrorRecord(record, dateTime), nullptr);
    if (!notify_) {
        return;
    }
    if (written) {
        notify_(std::string(LoadString(kStringErrorLogWritten + offset)));
    } else {
        notify_(std::string(LoadString(kStringErrorLogNotWritten + offset)) + "\r\n");
    }
}

}  // namespace karvela
