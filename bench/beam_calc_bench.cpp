// karvela-calc on a batch of general beams of ten spans, start to finish (process start, JSON in,
// solution, JSON out), on one thread and on two. Beside the time: the tool's peak resident
// memory, which must not grow with the batch (the batch is read and answered case by case).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Ten spans of 4 to 6 m on eleven pins, a uniform load over the whole beam, a point load in each
// span and a couple: every case's lengths differ, so no position is reused from the case before.
std::filesystem::path WriteBeams(int count) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("karvela-bench-beams-" + std::to_string(count) + ".json");
    std::ofstream out(path);
    out << '[';
    for (int i = 0; i < count; ++i) {
        const double span = 4.0 + (i % 101) * 0.02;
        const double L = 10.0 * span;
        std::string text = i == 0 ? "" : ",";
        text += R"({"beam":{"segments":[{"from":0,"to":)" + std::to_string(L) +
                R"(,"E":2.1e11,"Ix":8.356e-5,"Zx":5.57e-4}],"supports":[)";
        for (int s = 0; s <= 10; ++s) {
            text += (s == 0 ? "" : ",") + std::string(R"({"x":)") + std::to_string(s * span) +
                    R"(,"kind":"pinned"})";
        }
        text += R"(],"loads":[{"kind":"distributed","from":0,"to":)" + std::to_string(L) +
                R"(,"q1":)" + std::to_string(5000 + i % 13) + "}";
        for (int s = 0; s < 10; ++s) {
            text += R"(,{"kind":"point","x":)" + std::to_string((s + 0.37) * span) + R"(,"F":)" +
                    std::to_string(10000 + 100 * s) + "}";
        }
        text += R"(,{"kind":"moment","x":)" + std::to_string(2.5 * span) + R"(,"M":3000}],"x":[)" +
                std::to_string(0.5 * span) + "]}}";
        out << text;
    }
    out << "]\n";
    return path;
}

// The peak resident memory of the process, KiB, as the kernel kept it.
long RunOnce(const std::string& input, const char* jobs) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::execl(KARVELA_CALC_PATH, "karvela-calc", "--jobs", jobs, input.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

void RunBeams(benchmark::State& run, int count, const char* jobs) {
    const auto input = WriteBeams(count);
    long peak = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : run) {
        const long kib = RunOnce(input.string(), jobs);
        if (kib < 0) {
            run.SkipWithError("karvela-calc failed");
            break;
        }
        peak = std::max(peak, kib);
    }
    run.counters["beams"] = count;
    run.counters["peakRssMiB"] = static_cast<double>(peak) / 1024.0;
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    run.counters["usPerBeam"] =
        elapsed.count() / (static_cast<double>(count) * static_cast<double>(run.iterations()));
    std::filesystem::remove(input);
}

void KarvelaCalcBeams10000(benchmark::State& run) {
    RunBeams(run, 10000, "2");
}
void KarvelaCalcBeams100000(benchmark::State& run) {
    RunBeams(run, 100000, "2");
}
void KarvelaCalcBeams100000OneThread(benchmark::State& run) {
    RunBeams(run, 100000, "1");
}

// The small batch first: its memory beside the large one's shows whether memory grows.
BENCHMARK(KarvelaCalcBeams10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(KarvelaCalcBeams100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(KarvelaCalcBeams100000OneThread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
