#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
// fails or when the file exists and the user may not write it (the folder's permission to rename
// is not enough: the file keeps its owner, its mode and its content). The error log passes no
// reporter for its own appends, so a failing log cannot recurse.
bool WriteFileToDisk(const std::filesystem::path& path, WriteMode mode, std::string_view text,
                     ErrorReporter* reporter = nullptr);

// Replaces the file with `bytes` exactly as given (a picture, a file for other programs): no
// encoding change and no line end added, otherwise as WriteFileToDisk in mode Output, also in its
// failures and their records.
bool WriteBytesToDisk(const std::filesystem::path& path, std::string_view bytes,
                      ErrorReporter* reporter = nullptr);

// Only a regular file is ever read, replaced or appended to. A name that is (or links to) a device,
// pipe, socket or folder is refused and left as it is; opening never waits. A link to a regular
// file is followed: the user made it, so the file it points to is replaced, in its own folder.

// A file that appends go to, kept below a size by dropping its oldest records whole.
struct AppendLimit {
    std::uintmax_t maximumBytes = 0;  // the file never grows past this by an append
    std::uintmax_t keptBytes = 0;     // at most this much, new text included, after a cut
    // Where the first record that begins inside `tail` starts (bytes as on disk, a tail cut at
    // any byte), or npos when none does. Only text after a line break can be a start.
    std::function<std::size_t(std::string_view tail)> firstRecordStart;
};

// Appends `text` and CR LF as WriteMode::Append does, whole or not at all. When the file would
// pass `limit.maximumBytes`, it is instead rewritten as Output does: its newest whole records that
// fit in `limit.keptBytes` together with the new text, then the new text.
bool AppendToFileWithLimit(const std::filesystem::path& path, std::string_view text,
                           const AppendLimit& limit, ErrorReporter* reporter = nullptr);

// The documents folder the platform layer found, with a trailing separator so a file name can be
// appended. Empty when the platform could not name one; the folder is neither checked nor created.
std::filesystem::path GetSpecialFolder(const std::filesystem::path& documentsFolder);

}  // namespace karvela
