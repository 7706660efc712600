#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace karvela {

class ErrorReporter;

// Every file the program reads or writes goes through these two functions. On disk a text file is
// single-byte Windows-1252 with CR LF line ends; inside the program text is UTF-8. The functions
// convert the encoding both ways and pass line ends through unchanged, so callers build their
// texts with CR LF. They never show anything: a failure is a false result plus a record sent to
// `reporter` (none when it is null).

// Attribute mask of ReadFileFromDisk. 0 finds ordinary files only: a hidden file (a name starting
// with a point) counts as absent. Directories, devices and pipes are never read, whatever the mask.
inline constexpr int kFileAttributeNormal = 0;
inline constexpr int kFileAttributeHidden = 2;

enum class WriteMode {
    Output,  // replace the whole file; the old content stays whole if the write fails
    Append,  // add at the end, creating the file when it is missing
};

// The mode's name as the error log shows it: "Output" or "Append".
std::string_view WriteModeName(WriteMode mode);

// Reads the whole file into `text` (cleared first). False when the path is empty or ends in a
// separator (a folder), when no file matching `attributes` exists there (not logged: a missing
// file is an ordinary case), or when the read fails (logged).
bool ReadFileFromDisk(const std::filesystem::path& path, std::string& text,
                      int attributes = kFileAttributeNormal, ErrorReporter* reporter = nullptr);

// Writes `text` followed by CR LF. Mode Output writes a temporary file beside the target and
// renames it over the target, so a full disk or a failing write never leaves a torn or empty file.
// False, without writing, when the path ends in a separator; false and logged when the write
// fails. The error log passes no reporter for its own appends, so a failing log cannot recurse.
bool WriteFileToDisk(const std::filesystem::path& path, WriteMode mode, std::string_view text,
                     ErrorReporter* reporter = nullptr);

// The documents folder the platform layer found, with a trailing separator so a file name can be
// appended. Empty when the platform could not name one; the folder is neither checked nor created.
std::filesystem::path GetSpecialFolder(const std::filesystem::path& documentsFolder);

}  // namespace karvela
