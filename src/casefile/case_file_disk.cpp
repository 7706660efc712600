#include "casefile/case_file_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "casefile/case_file.h"
#include "persistence/file_access.h"

namespace karvela {

CaseFileDiskRead ReadCaseFileBytes(const std::filesystem::path& path, std::string& bytes) {
    bytes.clear();
    // Non-blocking, so a pipe put there between a look and the open cannot hold the window.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == ENOENT ? CaseFileDiskRead::Absent : CaseFileDiskRead::Unreadable;
    }
    struct stat info {};
    CaseFileDiskRead result = CaseFileDiskRead::Read;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = CaseFileDiskRead::Unreadable;
    } else if (static_cast<std::uintmax_t>(info.st_size) >= kCaseFileLimit) {
        result = CaseFileDiskRead::TooLarge;
    } else {
        char buffer[16384];
        for (;;) {
            const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count == 0) {
                break;
            }
            if (count < 0 && errno == EINTR) {
                continue;
            }
            // A file that grows while it is read is cut off at the limit, not read on.
            if (count < 0 || bytes.size() + static_cast<std::size_t>(count) >= kCaseFileLimit) {
                result = count < 0 ? CaseFileDiskRead::Unreadable : CaseFileDiskRead::TooLarge;
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(descriptor);
    if (result != CaseFileDiskRead::Read) {
        bytes.clear();
    }
    return result;
}

bool WriteCaseFileBytes(const std::filesystem::path& path, std::string_view text,
                        ErrorReporter* reporter) {
    return WriteBytesToDisk(path, text, reporter);
}

}  // namespace karvela
