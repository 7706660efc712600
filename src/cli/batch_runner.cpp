#include "cli/batch_runner.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "case_json/bad_input.h"
#include "cli/batch_reader.h"
#include "cli/case_splitter.h"
#include "cli/plain_case_reader.h"

namespace karvela::cli {

using case_json::BadInput;
using case_json::CheckedCase;
namespace {

// Cases handled together by one thread: the texts of cases still to be read, the cases, and the
// text of their answers.
struct Chunk {
    std::size_t firstIndex = 0;
    std::string input;                   // the cases' texts, one after another
    std::vector<std::size_t> inputEnds;  // where each case's text ends in `input`
    std::vector<std::size_t> offsets;    // where each case's text begins in the whole input
    std::vector<CheckedCase> cases;
    std::string text;
    bool done = false;

    std::size_t Size() const { return inputEnds.empty() ? cases.size() : inputEnds.size(); }
    void AddText(std::string_view caseText, std::size_t offset) {
        input += caseText;
        inputEnds.push_back(input.size());
        offsets.push_back(offset);
    }
    void Clear() {
        input.clear();
        inputEnds.clear();
        offsets.clear();
        cases.clear();
        text.clear();
        done = false;
    }
};

// Reads and checks the chunk's texts into its cases. Throws BadInput.
void ReadChunk(Chunk& chunk) {
    if (chunk.inputEnds.empty()) {
        return;
    }
    chunk.cases.reserve(chunk.inputEnds.size());
    std::size_t start = 0;
    for (std::size_t at = 0; at < chunk.inputEnds.size(); ++at) {
        const std::string_view text =
            std::string_view(chunk.input).substr(start, chunk.inputEnds[at] - start);
        if (std::optional<CheckedCase> plain = ReadPlainCase(text)) {
            chunk.cases.push_back(std::move(*plain));
        } else {
            chunk.cases.push_back(ReadCaseText(text, chunk.firstIndex + at, chunk.offsets[at]));
        }
        start = chunk.inputEnds[at];
    }
    chunk.input.clear();
    chunk.inputEnds.clear();
    chunk.offsets.clear();
}

// Checks the chunk's texts as ReadChunk reads them, making no case that need not be made: a
// plain case is only parsed. Throws BadInput.
void CheckChunk(Chunk& chunk) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < chunk.inputEnds.size(); ++at) {
        const std::string_view text =
            std::string_view(chunk.input).substr(start, chunk.inputEnds[at] - start);
        if (!IsPlainCase(text)) {
            ReadCaseText(text, chunk.firstIndex + at, chunk.offsets[at]);
        }
        start = chunk.inputEnds[at];
    }
}

void CalculateChunk(Chunk& chunk, const RunOptions& options, ScanResults& workspace) {
    ReadChunk(chunk);
    for (std::size_t at = 0; at < chunk.cases.size(); ++at) {
        if (chunk.firstIndex + at > 0) {
            chunk.text += ',';
        }
        RunCase(chunk.cases[at], options, workspace, chunk.text);
    }
    chunk.cases.clear();
}

// Threads work on chunks in any order; whichever finishes the oldest chunk delivers it and every
// finished chunk after it, so the deliveries keep the input's order (and come one at a time).
// Only a few chunks are out at a time: Submit waits for the deliveries to catch up.
class OrderedWorkers {
public:
    using Process = std::function<void(Chunk&, ScanResults&)>;
    using Deliver = std::function<void(Chunk&)>;

    OrderedWorkers(unsigned jobs, Process process, Deliver deliver)
        : process_(std::move(process)),
          deliver_(std::move(deliver)),
          maxOutstanding_(2 * jobs + 2) {
        for (unsigned job = 0; job < jobs; ++job) {
            threads_.emplace_back([this] { Work(); });
        }
    }
    ~OrderedWorkers() { Stop(); }
    OrderedWorkers(const OrderedWorkers&) = delete;
    OrderedWorkers& operator=(const OrderedWorkers&) = delete;

    // An empty chunk, one already written when there is one: its text keeps its capacity, so a
    // long run allocates nothing more once it is going.
    std::unique_ptr<Chunk> EmptyChunk() {
        const std::lock_guard lock(mutex_);
        if (spare_.empty()) {
            return std::make_unique<Chunk>();
        }
        std::unique_ptr<Chunk> chunk = std::move(spare_.back());
        spare_.pop_back();
        return chunk;
    }

    // Throws the failure of a thread (a WriteFailed) as soon as there is one.
    void Submit(std::unique_ptr<Chunk> chunk) {
        std::unique_lock lock(mutex_);
        roomFreed_.wait(lock, [this] { return outstanding_.size() < maxOutstanding_ || failure_; });
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        todo_.push_back(chunk.get());
        outstanding_.push_back(std::move(chunk));
        workArrived_.notify_one();
    }

    // Waits for every chunk to be written. Throws the failure of a thread.
    void Finish() {
        Stop();
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

private:
    void Stop() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        workArrived_.notify_all();
        for (auto& thread : threads_) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

    void Work() {
        ScanResults workspace;
        std::unique_lock lock(mutex_);
        for (;;) {
            workArrived_.wait(lock, [this] { return !todo_.empty() || closing_; });
            if (todo_.empty()) {
                return;
            }
            Chunk* chunk = todo_.front();
            todo_.pop_front();
            lock.unlock();
            std::exception_ptr failure;
            if (!failed_) {
                try {
                    process_(*chunk, workspace);
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            lock.lock();
            if (failure) {
                Fail(failure);
            }
            chunk->done = true;
            if (!writing_) {
                WriteFinished(lock);
            }
        }
    }

    // Called with the lock held; the first failure is the one reported.
    void Fail(std::exception_ptr failure) {
        if (!failure_) {
            failure_ = std::move(failure);
            failed_ = true;
        }
        roomFreed_.notify_all();
    }

    // Delivers the finished chunks at the front, in order; the lock is released meanwhile.
    void WriteFinished(std::unique_lock<std::mutex>& lock) {
        writing_ = true;
        while (!outstanding_.empty() && outstanding_.front()->done) {
            std::unique_ptr<Chunk> chunk = std::move(outstanding_.front());
            outstanding_.pop_front();
            if (!failure_) {
                lock.unlock();
                try {
                    deliver_(*chunk);
                } catch (...) {
                    lock.lock();
                    Fail(std::current_exception());
                    lock.unlock();
                }
                lock.lock();
            }
            chunk->Clear();
            spare_.push_back(std::move(chunk));
            roomFreed_.notify_all();
        }
        writing_ = false;
    }

    const Process process_;
    const Deliver deliver_;
    const std::size_t maxOutstanding_;
    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable roomFreed_;
    std::deque<std::unique_ptr<Chunk>> outstanding_;  // submitted, not yet written, in order
    std::deque<Chunk*> todo_;                         // submitted, not yet taken by a thread
    std::vector<std::unique_ptr<Chunk>> spare_;       // written, ready to be filled again
    bool writing_ = false;
    bool closing_ = false;
    std::exception_ptr failure_;
    std::atomic<bool> failed_{false};  // failure_ is set: process and deliver nothing more
    std::vector<std::thread> threads_;
};

// The input read as one JSON text from its first byte: what a single case or a fault needs.
void RunBatchAsRead(ReplayableSource& replayable, const BatchOptions& options, OutputSink& sink) {
    ByteSource& source = replayable;
    // Reading is most of the work for a batch without lines: a small one is read once.
    const auto size = source.Size();
    bool keepAll = options.keepCases > 0 && (!size || *size <= kKeepFileBytes);
    std::vector<CheckedCase> kept;
    InputShape shape;
    {
        InputReader reader(replayable, options.maxInputBytes);
        shape = ReadCases(reader, [&](std::size_t, CheckedCase&& checked) {
            if (keepAll && kept.size() == options.keepCases) {
                keepAll = false;
                std::vector<CheckedCase>().swap(kept);
            }
            if (keepAll) {
                kept.push_back(std::move(checked));
            }
        });
    }
    // The cases again, in order: those kept, or the input read a second time.
    const auto forEachCase = [&](const CaseSink& onCase) {
        if (keepAll) {
            for (std::size_t index = 0; index < kept.size(); ++index) {
                onCase(index, std::move(kept[index]));
            }
            return;
        }
        replayable.Rewind();
        InputReader reader(replayable, options.maxInputBytes);
        ReadCases(reader, onCase);
    };

    // With its lines a case is about 130 KB of text: a few per chunk keep memory small; without
    // them many per chunk keep the threads' hand-over rare.
    const std::size_t chunkSize = options.run.lines ? 2 : 64;
    if (shape.isArray) {
        sink.Write("[");
    }
    std::size_t count = 0;
    try {
        if (options.jobs <= 1) {
            ScanResults workspace;
            std::string text;
            forEachCase([&](std::size_t index, CheckedCase&& checked) {
                text.clear();
                if (index > 0) {
                    text += ',';
                }
                RunCase(checked, options.run, workspace, text);
                sink.Write(text);
                ++count;
            });
        } else {
            OrderedWorkers workers(
                options.jobs,
                [&options](Chunk& chunk, ScanResults& workspace) {
                    CalculateChunk(chunk, options.run, workspace);
                },
                [&sink](Chunk& chunk) { sink.Write(chunk.text); });
            auto chunk = workers.EmptyChunk();
            forEachCase([&](std::size_t index, CheckedCase&& checked) {
                if (chunk->cases.empty()) {
                    chunk->firstIndex = index;
                }
                chunk->cases.push_back(std::move(checked));
                if (chunk->cases.size() == chunkSize) {
                    workers.Submit(std::exchange(chunk, workers.EmptyChunk()));
                }
                ++count;
            });
            if (!chunk->cases.empty()) {
                workers.Submit(std::move(chunk));
            }
            workers.Finish();
        }
    } catch (const BadInput& error) {
        // The input passed its check a moment ago: it was changed while being read.
        throw BadInput(std::string("input changed while it was read: ") + error.what());
    }
    if (count != shape.caseCount) {
        throw BadInput("input changed while it was read: it holds another number of cases");
    }
    sink.Write(shape.isArray ? "]\n" : "\n");
    sink.Flush();
}

// One chunk used over and over on a single thread: its buffers keep their size, so a long run
// touches no fresh memory.
class ChunkPool {
public:
    std::unique_ptr<Chunk> Take() {
        if (!spare_) {
            return std::make_unique<Chunk>();
        }
        spare_->Clear();
        return std::move(spare_);
    }
    void Give(std::unique_ptr<Chunk> chunk) { spare_ = std::move(chunk); }

private:
    std::unique_ptr<Chunk> spare_;
};

// With its lines a case is about 130 KB of text: a few per chunk keep memory small; without
// them many per chunk keep the threads' hand-over rare.
std::size_t ChunkSize(const RunOptions& run) {
    return run.lines ? 2 : 64;
}

// Cases read and checked per chunk: reading is quick, and more would only hold more memory.
constexpr std::size_t kReadChunkSize = 64;

// Hands each case's text to `onText`, in chunks of `chunkSize` cases. Throws NotPlainBatch.
template <typename OnChunk>
std::size_t SplitIntoChunks(ByteSource& source, const BatchOptions& options, std::size_t chunkSize,
                            const std::function<std::unique_ptr<Chunk>()>& emptyChunk,
                            const OnChunk& onChunk) {
    CaseSplitter splitter(source, options.maxInputBytes);
    std::size_t count = 0;
    std::unique_ptr<Chunk> chunk = emptyChunk();
    while (const auto text = splitter.Next()) {
        if (chunk->inputEnds.empty()) {
            chunk->firstIndex = count;
        }
        chunk->AddText(*text, splitter.CaseOffset());
        ++count;
        if (chunk->inputEnds.size() == chunkSize) {
            onChunk(std::exchange(chunk, emptyChunk()));
        }
    }
    if (!chunk->inputEnds.empty()) {
        onChunk(std::move(chunk));
    }
    return count;
}

// A batch, an array of case objects, read on every thread: one thread only cuts the input into
// the cases' texts; reading and checking them, the calculation and the writing of the answers
// are shared. Throws NotPlainBatch, with nothing written, when the input is not plainly such a
// batch or fails its check: the input is then read as one JSON text, which words the fault.
void RunPlainBatch(ReplayableSource& source, const BatchOptions& options, OutputSink& sink) {
    // The check of the whole input, before anything is written. Nothing is kept: a plain case
    // is read again for less than it costs to keep it (a checked case is a kilobyte of fresh
    // memory), so this path reads the input twice whatever its size.
    std::size_t caseCount = 0;
    try {
        if (options.jobs <= 1) {
            ChunkPool pool;
            caseCount = SplitIntoChunks(
                source, options, kReadChunkSize, [&pool] { return pool.Take(); },
                [&pool](std::unique_ptr<Chunk> chunk) {
                    CheckChunk(*chunk);
                    pool.Give(std::move(chunk));
                });
        } else {
            OrderedWorkers workers(
                options.jobs, [](Chunk& chunk, ScanResults&) { CheckChunk(chunk); }, [](Chunk&) {});
            caseCount = SplitIntoChunks(
                source, options, kReadChunkSize, [&workers] { return workers.EmptyChunk(); },
                [&workers](std::unique_ptr<Chunk> chunk) { workers.Submit(std::move(chunk)); });
            workers.Finish();
        }
    } catch (const BadInput&) {
        throw NotPlainBatch{};
    }

    // The cases again, now calculated.
    const std::size_t chunkSize = ChunkSize(options.run);
    const auto forEachChunk = [&](const std::function<std::unique_ptr<Chunk>()>& emptyChunk,
                                  const std::function<void(std::unique_ptr<Chunk>)>& onChunk) {
        source.Rewind();
        return SplitIntoChunks(source, options, chunkSize, emptyChunk, onChunk);
    };

    sink.Write("[");
    std::size_t count = 0;
    try {
        if (options.jobs <= 1) {
            ScanResults workspace;
            ChunkPool pool;
            count = forEachChunk([&pool] { return pool.Take(); },
                                 [&](std::unique_ptr<Chunk> chunk) {
                                     CalculateChunk(*chunk, options.run, workspace);
                                     sink.Write(chunk->text);
                                     pool.Give(std::move(chunk));
                                 });
        } else {
            OrderedWorkers workers(
                options.jobs,
                [&options](Chunk& chunk, ScanResults& workspace) {
                    CalculateChunk(chunk, options.run, workspace);
                },
                [&sink](Chunk& chunk) { sink.Write(chunk.text); });
            count = forEachChunk(
                [&workers] { return workers.EmptyChunk(); },
                [&workers](std::unique_ptr<Chunk> chunk) { workers.Submit(std::move(chunk)); });
            workers.Finish();
        }
    } catch (const BadInput& error) {
        // The input passed its check a moment ago: it was changed while being read.
        throw BadInput(std::string("input changed while it was read: ") + error.what());
    } catch (const NotPlainBatch&) {
        throw BadInput("input changed while it was read: it is no longer a batch of cases");
    }
    if (count != caseCount) {
        throw BadInput("input changed while it was read: it holds another number of cases");
    }
    sink.Write("]\n");
    sink.Flush();
}

}  // namespace

void RunBatch(ByteSource& source, const BatchOptions& options, OutputSink& sink) {
    ReplayableSource replayable(source);
    try {
        RunPlainBatch(replayable, options, sink);
        return;
    } catch (const NotPlainBatch&) {
        // Nothing was written: read the input again as one JSON text.
    }
    replayable.Rewind();
    RunBatchAsRead(replayable, options, sink);
}

}  // namespace karvela::cli
