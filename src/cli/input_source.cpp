/*
 * Supplies the input's bytes from a descriptor or from memory, lets them be read a second time,
 * and hands them on byte by byte under a size bound and a NUL check. FileSource learns a size and
 * a start offset only for a regular file, and that size is what lets it rewind. ReplayableSource
 * wraps any source; when the wrapped one cannot rewind, it keeps in blocks a copy of every byte it
 * passes on, for the replay. InputReader refills a 64 KiB buffer and counts the bytes read against
 * maxBytes.
 */
#include "cli/input_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "case_json/bad_input.h"

namespace karvela::cli {

using case_json::BadInput;
namespace {

// 65536 bytes: the size of InputReader's buffer and, times 16 (1 MiB), the smallest block
// ReplayableSource keeps.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

std::string SizeText(std::size_t bytes) {
    return std::to_string(bytes) + " bytes";
}

}  // namespace

// The default for sources that cannot go back, so a second reading throws instead of finding an
// empty input.
void ByteSource::Rewind() {
    throw BadInput("input: cannot be read a second time");
}

std::size_t MemorySource::Read(char* buffer, std::size_t size) {
    const std::size_t count = std::min(size, text_.size());
    std::memcpy(buffer, text_.data(), count);
    text_.remove_prefix(count);
    return count;
}

// On a pipe or terminal lseek fails, so start_ is negative, size_ stays empty and no rewind is
// offered. Example: a 100-byte regular file already read 20 bytes in gives start_ 20 and size_ 80.
FileSource::FileSource(const std::string& path) {
    if (path.empty() || path == "-") {
        fd_ = STDIN_FILENO;
        name_ = "standard input";
        struct stat info {};
        start_ = ::lseek(fd_, 0, SEEK_CUR);
        if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && start_ >= 0 &&
            start_ <= info.st_size) {
            size_ = static_cast<std::size_t>(info.st_size - start_);
        }
        return;
    }
    name_ = path;
    // Opened without waiting, so a FIFO with no writer cannot hold the tool before it is refused.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        throw BadInput(path + ": cannot be read: " + std::strerror(errno));
    }
    owned_ = true;
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int error = errno;
        ::close(fd_);
        throw BadInput(path + ": cannot be read: " + std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd_);
        throw BadInput(path + ": not a regular file (give a pipe or device on standard input)");
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    size_ = static_cast<std::size_t>(info.st_size);
}

void FileSource::Rewind() {
    // Without a size (not a regular file), or when the seek lands anywhere but start_, the base
    // Rewind throws.
    if (!size_ || ::lseek(fd_, start_, SEEK_SET) != start_) {
        ByteSource::Rewind();
    }
}

FileSource::~FileSource() {
    if (owned_) {
        ::close(fd_);
    }
}

std::size_t FileSource::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t count = ::read(fd_, buffer, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            throw BadInput(name_ + ": cannot be read: " + std::strerror(errno));
        }
    }
}

ReplayableSource::ReplayableSource(ByteSource& source)
    : source_(source), keep_(!source.CanRewind()) {}

std::size_t ReplayableSource::Read(char* buffer, std::size_t size) {
    // A replay that has given every kept byte goes on with the source where the first reading
    // stopped before its end; a source that ended is not asked again (a terminal would wait).
    if (keep_ && replaying_ && block_ == blocks_.size() && !ended_) {
        replaying_ = false;
    }
    if (!keep_ || !replaying_) {
        const std::size_t count = source_.Read(buffer, size);
        // Only an empty read that asked for bytes marks the end; a request for zero bytes says
        // nothing.
        ended_ = ended_ || (count == 0 && size > 0);
        if (keep_) {
            // Blocks of their own size, so a long input is never copied to grow a buffer.
            if (blocks_.empty() || blocks_.back().size() + count > blocks_.back().capacity()) {
                // When the last block lacks room, a new one reserves at least 1 MiB, or the whole
                // count if that is larger, so an append never moves bytes already kept.
                blocks_.emplace_back().reserve(std::max(count, kBlockBytes * 16));
            }
            blocks_.back().append(buffer, count);
        }
        return count;
    }
    std::size_t copied = 0;
    // Once the kept bytes run out after the source has ended, this copies nothing, and the 0
    // returned marks the end.
    while (copied < size && block_ < blocks_.size()) {
        const std::string& block = blocks_[block_];
        const std::size_t count = std::min(size - copied, block.size() - offset_);
        std::memcpy(buffer + copied, block.data() + offset_, count);
        copied += count;
        offset_ += count;
        if (offset_ == block.size()) {
            ++block_;
            offset_ = 0;
        }
    }
    return copied;
}

void ReplayableSource::Rewind() {
    if (keep_) {
        replaying_ = true;
        block_ = 0;
        offset_ = 0;
    } else {
        source_.Rewind();
    }
}

InputReader::InputReader(ByteSource& source, std::size_t maxBytes)
    : source_(source), maxBytes_(maxBytes), buffer_(kBlockBytes, '\0') {
    if (const auto size = source_.Size(); size && *size > maxBytes_) {
        throw BadInput("input: " + SizeText(*size) + ", larger than the maximum of " +
                       SizeText(maxBytes_));
    }
}

bool InputReader::Refill() {
    // One byte past the bound is asked for, so an input of exactly the bound still passes.
    const std::size_t room = std::min(buffer_.size(), maxBytes_ + 1 - consumed_);
    const std::size_t count = source_.Read(buffer_.data(), room);
    if (count == 0) {
        return false;
    }
    // Example with maxBytes 100 and 100 bytes consumed: room is 1, so one more byte makes 101 and
    // throws, while an empty read ends the input and it passes.
    if (consumed_ + count > maxBytes_) {
        throw BadInput("input: larger than the maximum of " + SizeText(maxBytes_));
    }
    at_ = buffer_.data();
    end_ = at_ + count;
    // The offset counts within the whole input: the bytes consumed before this block plus the
    // NUL's place in it. consumed_ grows only after this check.
    if (const void* nul = std::memchr(at_, '\0', count)) {
        const auto offset =
            consumed_ + static_cast<std::size_t>(static_cast<const char*>(nul) - at_);
        throw BadInput("input: NUL byte at byte offset " + std::to_string(offset) +
                       " (a JSON text holds none)");
    }
    consumed_ += count;
    return true;
}

std::string ReadAll(ByteSource& source, std::size_t maxBytes) {
    InputReader reader(source, maxBytes);
    std::string text;
    for (int byte = reader.Next(); byte >= 0; byte = reader.Next()) {
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

}  // namespace karvela::cli
