#include "persistence/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "errors/error_report.h"
#include "persistence/cp1252_text.h"

namespace karvela {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLineEnd = "\r\n";

// Not an errno value: the name is a device, pipe or socket, which is never read or written.
constexpr int kNotARegularFile = -1;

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
        case kNotARegularFile:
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

// What a name is after following links. Only a regular file is ever replaced or appended to: a
// link to a device or a pipe must not turn it into a file, nor block the program.
enum class NameKind { Absent, Regular, Other, Unknown };

NameKind KindOf(const fs::path& path, int& systemError) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        systemError = errno;
        return errno == ENOENT ? NameKind::Absent : NameKind::Unknown;
    }
    if (S_ISDIR(info.st_mode)) {
        systemError = EISDIR;
        return NameKind::Other;
    }
    return S_ISREG(info.st_mode) ? NameKind::Regular : NameKind::Other;
}

// Writes all of `bytes` to the open descriptor, retrying short writes. Returns 0 or the error.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Opens an existing regular file without ever waiting: a pipe or a device that appeared after the
// name was looked at is closed again unused. -1 with `systemError` set on failure.
int OpenRegular(const fs::path& path, int flags, int& systemError) {
    const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        systemError = errno;
        return -1;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        systemError = S_ISDIR(info.st_mode) ? EISDIR : kNotARegularFile;
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

int ReplaceFile(const fs::path& requested, const std::string& bytes) {
    // A link the user made is written through: the file it points to is replaced in its own
    // folder, and the link stays.
    fs::path target = requested;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(requested, ec))) {
        const fs::path resolved = fs::weakly_canonical(requested, ec);
        if (ec) {
            return ELOOP;
        }
        target = resolved;
    }
    int kindError = 0;
    const NameKind kind = KindOf(target, kindError);
    if (kind == NameKind::Other || kind == NameKind::Unknown) {
        return kind == NameKind::Other && kindError == 0 ? kNotARegularFile : kindError;
    }
    const bool exists = kind == NameKind::Regular;
    const fs::file_status existing = fs::status(target, ec);
    // A file the user may not write stays untouched, although the folder would let the rename
    // replace it: a read-only file of their own, or a colleague's in a shared folder, which would
    // otherwise become theirs. access() asks with the real user, as cp or a redirect would.
    if (exists && ((existing.permissions() & fs::perms::owner_write) == fs::perms::none ||
                   ::access(target.c_str(), W_OK) != 0)) {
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

// Appends `bytes` whole or not at all: a write that fails partway (a full disk) is cut back to
// the old end, so the file never holds a fragment.
int AppendToFile(const fs::path& path, const std::string& bytes) {
    int failure = 0;
    const NameKind kind = KindOf(path, failure);
    if (kind == NameKind::Other) {
        return failure != 0 ? failure : kNotARegularFile;
    }
    if (kind == NameKind::Unknown) {
        return failure;
    }
    const int descriptor =
        OpenRegular(path, O_WRONLY | O_APPEND | (kind == NameKind::Absent ? O_CREAT : 0), failure);
    if (descriptor < 0) {
        return failure;
    }
    struct stat before {};
    failure = ::fstat(descriptor, &before) != 0 ? errno : 0;
    if (failure == 0) {
        failure = WriteAll(descriptor, bytes);
        if (failure != 0) {
            // If even this fails there is nothing left to try; the first failure is reported.
            const int cutBack = ::ftruncate(descriptor, before.st_size);
            static_cast<void>(cutBack);
        }
    }
    if (::close(descriptor) != 0 && failure == 0) {
        failure = errno;
    }
    return failure;
}

// The file's newest whole records that leave room for `bytes` within the kept size, then `bytes`,
// written as a replacement so a failure leaves the old file whole.
int ReplaceKeepingNewest(const fs::path& path, const std::string& bytes, const AppendLimit& limit) {
    int failure = 0;
    const int descriptor = OpenRegular(path, O_RDONLY, failure);
    if (descriptor < 0) {
        return failure;
    }
    struct stat info {};
    std::string tail;
    if (::fstat(descriptor, &info) != 0) {
        failure = errno;
    } else {
        const auto size = static_cast<std::uintmax_t>(info.st_size);
        const std::uintmax_t room =
            limit.keptBytes > bytes.size() ? limit.keptBytes - bytes.size() : 0;
        const std::uintmax_t keep = size < room ? size : room;
        tail.resize(static_cast<std::size_t>(keep));
        std::size_t done = 0;
        while (done < tail.size()) {
            const ssize_t count = ::pread(descriptor, tail.data() + done, tail.size() - done,
                                          static_cast<off_t>(size - keep + done));
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                failure = count < 0 ? errno : 0;
                break;
            }
            done += static_cast<std::size_t>(count);
        }
        tail.resize(done);
        if (keep < size) {
            // Cut inside the file: keep only from the first record that begins in the tail.
            const std::size_t start =
                limit.firstRecordStart ? limit.firstRecordStart(tail) : std::string::npos;
            tail.erase(0, start == std::string::npos ? tail.size() : start);
        }
    }
    ::close(descriptor);
    if (failure != 0) {
        return failure;
    }
    return ReplaceFile(path, tail + bytes);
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

    int failure = 0;
    const int descriptor = OpenRegular(path, O_RDONLY, failure);
    if (descriptor < 0) {
        // Swapped for something else since it was looked at: no file to read.
        if (failure == kNotARegularFile || failure == EISDIR) {
            return false;
        }
        ReportReadFailure(reporter, path, foundName, false, attributes, failure);
        return false;
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            failure = count < 0 ? errno : 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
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

bool WriteBytesToDisk(const fs::path& path, std::string_view bytes, ErrorReporter* reporter) {
    if (EndsInSeparator(path)) {
        return false;
    }
    if (path.empty()) {
        ReportWriteFailure(reporter, path, WriteMode::Output, EINVAL);
        return false;
    }
    const int failure = ReplaceFile(path, std::string(bytes));
    if (failure != 0) {
        ReportWriteFailure(reporter, path, WriteMode::Output, failure);
        return false;
    }
    return true;
}

bool AppendToFileWithLimit(const fs::path& path, std::string_view text, const AppendLimit& limit,
                           ErrorReporter* reporter) {
    if (EndsInSeparator(path)) {
        return false;
    }
    if (path.empty()) {
        ReportWriteFailure(reporter, path, WriteMode::Append, EINVAL);
        return false;
    }
    std::string bytes = Utf8ToCp1252(text);
    bytes.append(kLineEnd);
    int failure = 0;
    struct stat info {};
    const bool fits =
        KindOf(path, failure) != NameKind::Regular ||
        (::stat(path.c_str(), &info) == 0 &&
         static_cast<std::uintmax_t>(info.st_size) + bytes.size() <= limit.maximumBytes);
    if (fits) {
        failure = AppendToFile(path, bytes);
    } else {
        failure = ReplaceKeepingNewest(path, bytes, limit);
    }
    if (failure != 0) {
        ReportWriteFailure(reporter, path, WriteMode::Append, failure);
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
