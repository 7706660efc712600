// The command-line tool on a batch of 10,000 three-load cases, start to finish (process start,
// JSON in, calculation, JSON out).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::filesystem::path WriteBatch() {
    nlohmann::json batch = nlohmann::json::array();
    for (int i = 0; i < 10000; ++i) {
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
    const auto path = std::filesystem::temp_directory_path() / "karvela-bench-batch.json";
    std::ofstream(path) << batch.dump();
    return path;
}

void KarvelaCalcBatch10000(benchmark::State& run) {
    const auto input = WriteBatch();
    const std::string command =
        std::string("'") + KARVELA_CALC_PATH + "' '" + input.string() + "' > /dev/null";
    for (auto _ : run) {
        if (std::system(command.c_str()) != 0) {
            run.SkipWithError("karvela-calc failed");
            break;
        }
    }
    std::filesystem::remove(input);
}

BENCHMARK(KarvelaCalcBatch10000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
