#include "persistence/file_access.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "persistence/cp1252_text.h"
#include "persistence/error_report.h"

namespace karvela {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLineEnd = "\r\n";

struct FileError {
    int number;
    std::string description;
};

// The log speaks in the program's own run-time error numbers, not in errno values, so a record
// reads the same whichever call failed.
FileError FileErrorFrom(int systemError) {
    switch (systemError) {
        case ENOENT:
            return {53, "File not found"};
        case ENOTDIR:
        case ELOOP:
            return {76, "Path not found"};
        case EACCES:
        case EPERM:
        case EROFS:
            return {70, "Permission denied"};
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return {61, "Disk full"};
        case EISDIR:
        case EBUSY:
        case ETXTBSY:
        case EEXIST:
            return {kErrorPathFileAccess, kErrorPathFileAccessText};
        case ENAMETOOLONG:
        case EINVAL:
            return {52, "Bad file name or number"};
        default:
            return {57, "Device I/O error"};
    }
}

// errno after a failed stdio call; 0 when the library left it unset.
int LastError(int fallback) {
    return errno != 0 ? errno : fallback;
}

bool EndsInSeparator(const fs::path& path) {
    const auto& text = path.native();
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

bool IsHidden(const fs::path& path) {
    const auto name = path.filename().native();
    return !name.empty() && name.front() == '.';
}

void ReportReadFailure(ErrorReporter* reporter, const fs::path& path, const std::string& foundName,
                       bool fileWasOpen, int attributes, int systemError) {
    if (reporter == nullptr) {
        return;
    }
    const FileError error = FileErrorFrom(systemError);
    ErrorRecord record;
    record.procedure = "DiskReadWriteBas.ReadFileFromDisk";
    record.number = error.number;
    record.description = error.description;
    record.form = ErrorLineForm::ReadFile;
    // There are no file numbers here: 1 says a file was open when the read failed, 0 that none was.
    record.variables = {{"strPadEnBestand= ", path.string()},
                        {"strDirBestand= ", foundName},
                        {"iFileNr= ", fileWasOpen ? "1" : "0"},
                        {"iProperty= ", std::to_string(attributes)}};
    reporter->Report(record);
}

void ReportWriteFailure(ErrorReporter* reporter, const fs::path& path, WriteMode mode,
                        int systemError) {
    if (reporter == nullptr) {
        return;
    }
    const FileError error = FileErrorFrom(systemError);
    ErrorRecord record;
    record.procedure = "DiskReadWriteBas.WriteFileToDisk";
    record.number = error.number;
    record.description = error.description;
    record.form = ErrorLineForm::WriteFile;
    record.variables = {{"strMethod= ", std::string(WriteModeName(mode))},
                        {"strPadEnBestand= ", path.string()}};
    reporter->Report(record);
}

// Writes all of `bytes` and closes the stream. Returns 0 or the error; the stream is closed either
// way. fclose is checked too: a full disk often shows only when the buffer is flushed.
int WriteAndClose(std::FILE* file, const std::string& bytes) {
    errno = 0;
    int failure = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        failure = LastError(EIO);
    }
    if (failure == 0 && std::fflush(file) != 0) {
        failure = LastError(EIO);
    }
    if (std::fclose(file) != 0 && failure == 0) {
        failure = LastError(EIO);
    }
    return failure;
}

// A name beside the target that no other file has; the leading point keeps it out of sight should
// the program stop between writing and renaming.
fs::path TemporaryNameBeside(const fs::path& target, std::minstd_rand& random) {
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp";
    name += std::to_string(random());
    return fs::path(target).replace_filename(name);
}

int ReplaceFile(const fs::path& requested, const std::string& bytes) {
    // Replace what a link points to, not the link itself.
    fs::path target = requested;
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) {
            target = resolved;
        }
    }
    const fs::file_status existing = fs::status(target, ec);
    const bool exists = fs::exists(existing);
    if (exists && fs::is_directory(existing)) {
        return EISDIR;
    }
    // A file the user made read-only stays untouched, although the rename could replace it.
    if (exists && (existing.permissions() & fs::perms::owner_write) == fs::perms::none) {
        return EACCES;
    }

    std::minstd_rand random(std::random_device{}());
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && file == nullptr; ++attempt) {
        temporary = TemporaryNameBeside(target, random);
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx");
        if (file == nullptr && errno != EEXIST) {
            return LastError(EIO);
        }
    }
    if (file == nullptr) {
        return EEXIST;
    }
    int failure = WriteAndClose(file, bytes);
    if (failure == 0 && exists) {
        fs::permissions(temporary, existing.permissions(), ec);
    }
    if (failure == 0) {
        fs::rename(temporary, target, ec);
        if (ec) {
            failure = ec.value();
        }
    }
    if (failure != 0) {
        fs::remove(temporary, ec);
    }
    return failure;
}

int AppendToFile(const fs::path& path, const std::string& bytes) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        return LastError(EIO);
    }
    return WriteAndClose(file, bytes);
}

}  // namespace

std::string_view WriteModeName(WriteMode mode) {
    return mode == WriteMode::Output ? "Output" : "Append";
}

bool ReadFileFromDisk(const fs::path& path, std::string& text, int attributes,
                      ErrorReporter* reporter) {
    text.clear();
    if (path.empty() || EndsInSeparator(path)) {
        return false;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        ReportReadFailure(reporter, path, "", false, attributes, ec.value());
        return false;
    }
    if (!fs::is_regular_file(status)) {
        return false;
    }
    if (IsHidden(path) && (attributes & kFileAttributeHidden) == 0) {
        return false;
    }
    const std::string foundName = path.filename().string();

    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        ReportReadFailure(reporter, path, foundName, false, attributes, LastError(EIO));
        return false;
    }
    std::string bytes;
    char buffer[8192];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, count);
    }
    const int failure = std::ferror(file) != 0 ? LastError(EIO) : 0;
    std::fclose(file);
    if (failure != 0) {
        ReportReadFailure(reporter, path, foundName, true, attributes, failure);
        return false;
    }
    text = Cp1252ToUtf8(bytes);
    return true;
}

bool WriteFileToDisk(const fs::path& path, WriteMode mode, std::string_view text,
                     ErrorReporter* reporter) {
    if (EndsInSeparator(path)) {
        return false;
    }
    if (path.empty()) {
        ReportWriteFailure(reporter, path, mode, EINVAL);
        return false;
    }
    std::string bytes = Utf8ToCp1252(text);
    bytes.append(kLineEnd);
    const int failure =
        mode == WriteMode::Output ? ReplaceFile(path, bytes) : AppendToFile(path, bytes);
    if (failure != 0) {
        ReportWriteFailure(reporter, path, mode, failure);
        return false;
    }
    return true;
}

fs::path GetSpecialFolder(const fs::path& documentsFolder) {
    if (documentsFolder.empty() || EndsInSeparator(documentsFolder)) {
        return documentsFolder;
    }
    return fs::path(documentsFolder.native() + '/');
}

}  // namespace karvela
