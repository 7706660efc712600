#include "persistence/bounded_file_read.h"

#include <system_error>

#include "persistence/file_access.h"

namespace karvela {

BoundedRead ReadFileBelowLimit(const std::filesystem::path& path, std::uintmax_t limit,
                               std::string& text, ErrorReporter* reporter) {
    text.clear();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return BoundedRead::Absent;
    }
    // A name that cannot even be looked at (no access to the folder) may well hide a file.
    // A pipe or device of that name would block or never end; a folder cannot be read.
    if (status.type() != std::filesystem::file_type::regular) {
        return BoundedRead::Unreadable;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return BoundedRead::Unreadable;
    }
    if (size >= limit) {
        return BoundedRead::TooLarge;
    }
    if (!ReadFileFromDisk(path, text, kFileAttributeNormal, reporter)) {
        text.clear();
        return BoundedRead::Unreadable;
    }
    return BoundedRead::Read;
}

}  // namespace karvela
