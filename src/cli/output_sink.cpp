/*
 * Buffers output text in pending_ and writes it in blocks of 64 KiB through WriteNow, which loops
 * on write until every byte is out or appends to the capture string instead. The default
 * destructor does not flush, so callers end with Flush.
 */
#include "cli/output_sink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace karvela::cli {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

}  // namespace

void OutputSink::Write(std::string_view text) {
    if (pending_.size() + text.size() < kBlockBytes) {
        pending_.append(text);
        return;
    }
    Flush();
    // Text of a block or more skips the buffer: 70000 bytes go straight to WriteNow after the
    // flush.
    if (text.size() >= kBlockBytes) {
        WriteNow(text);
    } else {
        pending_.append(text);
    }
}

void OutputSink::Flush() {
    WriteNow(pending_);
    pending_.clear();
}

void OutputSink::WriteNow(std::string_view text) {
    if (capture_ != nullptr) {
        capture_->append(text);
        return;
    }
    while (!text.empty()) {
        const ssize_t count = ::write(fd_, text.data(), text.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            throw WriteFailed(std::string("cannot write the output: ") +
                              (count < 0 ? std::strerror(errno) : "nothing was written"));
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace karvela::cli
