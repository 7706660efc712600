#include "cli/batch_runner.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/bad_input.h"
#include "cli/batch_reader.h"

namespace karvela::cli {
namespace {

// Cases calculated together by one thread, and their text.
struct Chunk {
    std::size_t firstIndex = 0;
    std::vector<CheckedCase> cases;
    std::string text;
    bool done = false;
};

void CalculateChunk(Chunk& chunk, const RunOptions& options, ScanResults& workspace) {
    for (std::size_t at = 0; at < chunk.cases.size(); ++at) {
        if (chunk.firstIndex + at > 0) {
            chunk.text += ',';
        }
        RunCase(chunk.cases[at], options, workspace, chunk.text);
    }
    chunk.cases.clear();
}

// Threads calculate chunks in any order; whichever finishes the oldest chunk writes it and every
// finished chunk after it, so the output keeps the input's order. Only a few chunks are out at a
// time: Submit waits for the writing to catch up.
class OrderedWorkers {
public:
    OrderedWorkers(unsigned jobs, const RunOptions& options, OutputSink& sink)
        : options_(options), sink_(sink), maxOutstanding_(2 * jobs + 2) {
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
                    CalculateChunk(*chunk, options_, workspace);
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

    // Writes the finished chunks at the front, in order; the lock is released while writing.
    void WriteFinished(std::unique_lock<std::mutex>& lock) {
        writing_ = true;
        while (!outstanding_.empty() && outstanding_.front()->done) {
            std::unique_ptr<Chunk> chunk = std::move(outstanding_.front());
            outstanding_.pop_front();
            if (!failure_) {
                lock.unlock();
                try {
                    sink_.Write(chunk->text);
                } catch (...) {
                    lock.lock();
                    Fail(std::current_exception());
                    lock.unlock();
                }
                lock.lock();
            }
            chunk->text.clear();
            chunk->done = false;
            spare_.push_back(std::move(chunk));
            roomFreed_.notify_all();
        }
        writing_ = false;
    }

    const RunOptions& options_;
    OutputSink& sink_;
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
    std::atomic<bool> failed_{false};  // failure_ is set: calculate and write nothing more
    std::vector<std::thread> threads_;
};

}  // namespace

void RunBatch(ByteSource& source, const BatchOptions& options, OutputSink& sink) {
    ReplayableSource replayable(source);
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
            OrderedWorkers workers(options.jobs, options.run, sink);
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

}  // namespace karvela::cli
