// The command-line tool on a batch of three-load cases, start to finish (process start, JSON in,
// calculation, JSON out), on one thread and on every core, with and without the lines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::filesystem::path WriteBatch(int count) {
    nlohmann::json batch = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const double L = 1.0 + (i % 97) * 0.05;
        batch.push_back(
            {{"support", "CantSimple"},
             {"E", 2.1e11},
             {"Ix", 8.356e-6},
             {"Zx", 8.36e-5},
             {"L", L},
             {"Y", L / 3.0},
             {"loads",
              {{{"case", 801}, {"a1", L / 2.0}, {"F1", 1000.0 + i}},
               {{"case", 808}, {"a1", L / 5.0}, {"a2", L / 2.0}, {"F1", 300.0}, {"F2", -200.0}},
               {{"case", 804}, {"a1", L * 0.7}, {"F1", 150.0}}}}});
    }
    const auto path = std::filesystem::temp_directory_path() /
                      ("karvela-bench-batch-" + std::to_string(count) + ".json");
    std::ofstream(path) << batch.dump();
    return path;
}

// The output goes to /dev/null: what is measured is the tool, not a disk.
void RunTool(benchmark::State& run, int count, const std::string& options) {
    const auto input = WriteBatch(count);
    const std::string command = std::string("'") + KARVELA_CALC_PATH + "' " + options + " '" +
                                input.string() + "' > /dev/null";
    for (auto _ : run) {
        if (std::system(command.c_str()) != 0) {
            run.SkipWithError("karvela-calc failed");
            break;
        }
    }
    std::filesystem::remove(input);
}

void KarvelaCalcBatch10000(benchmark::State& run) {
    RunTool(run, 10000, "");
}
void KarvelaCalcBatch10000OneThread(benchmark::State& run) {
    RunTool(run, 10000, "--jobs 1");
}
void KarvelaCalcBatch1000Lines(benchmark::State& run) {
    RunTool(run, 1000, "--lines");
}
void KarvelaCalcBatch1000LinesOneThread(benchmark::State& run) {
    RunTool(run, 1000, "--lines --jobs 1");
}

BENCHMARK(KarvelaCalcBatch10000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(KarvelaCalcBatch10000OneThread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(KarvelaCalcBatch1000Lines)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(KarvelaCalcBatch1000LinesOneThread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

}  // namespace
