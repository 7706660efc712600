#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace karvela {

class ErrorReporter;

// The program's own small files (settings, material list) are read only below a size limit, so a
// stray large file is never loaded whole. What happened matters to the caller: a file that exists
// but was not read must not be overwritten later by a program that never saw its content.
enum class BoundedRead {
    Read,        // `text` holds the whole content, as UTF-8
    Absent,      // no ordinary file of that name
    TooLarge,    // the limit or more bytes on disk
    Unreadable,  // exists, but is no regular file or the read failed (the read logs its failure)
};

// Reads `path` whole when it is a regular file of fewer than `limit` bytes on disk.
BoundedRead ReadFileBelowLimit(const std::filesystem::path& path, std::uintmax_t limit,
                               std::string& text, ErrorReporter* reporter);

}  // namespace karvela
