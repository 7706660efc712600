#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace karvela {

class ErrorReporter;

// A case file on disk holds its text byte for byte: JSON is UTF-8, so unlike the program's own
// Windows-1252 files nothing is converted either way.
enum class CaseFileDiskRead {
    Read,        // `bytes` holds the whole file
    Absent,      // no file of that name
    TooLarge,    // kCaseFileLimit bytes or more: left unread
    Unreadable,  // a folder, a device, a pipe, or a read that failed
};

// Reads the file whole when it is a regular file below kCaseFileLimit. A pipe or device of that
// name is never opened for reading, so nothing waits on it.
CaseFileDiskRead ReadCaseFileBytes(const std::filesystem::path& path, std::string& bytes);

// Replaces the file with `text` through a temporary file renamed over it, so a failed write
// leaves the old file whole; false, and logged through `reporter`, when it failed.
bool WriteCaseFileBytes(const std::filesystem::path& path, std::string_view text,
                        ErrorReporter* reporter);

}  // namespace karvela
