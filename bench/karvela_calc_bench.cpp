// The command-line tool on a batch of three-load cases whose length changes from case to case,
// start to finish (process start, JSON in, calculation, JSON out), on one thread, on two and on
// every core, with and without the lines; and the writing of a case's line numbers alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "analysis/beam_diagrams.h"
#include "analysis/beam_scan.h"
#include "analysis/force_lines.h"
#include "analysis/load_inputs.h"
#include "case_json/shortest_number.h"
#include "legacy_shortest_number.h"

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

// The children's processor time so far, user and system, in seconds.
double ChildrenSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The output goes to /dev/null: what is measured is the tool, not a disk. "perCase" is the
// whole run's time shared among its cases; "cpuPerCase" the processor time the tool took for it,
// all threads together, in seconds ("u" is a microsecond), which other work on the machine does not
// inflate: with two threads beside one it shows what sharing the work costs, and perCase what it
// gains on free cores.
void RunTool(benchmark::State& run, const std::string& tool, int count,
             const std::string& options) {
    const auto input = WriteBatch(count);
    const std::string command =
        "'" + tool + "' " + options + " '" + input.string() + "' > /dev/null";
    const double cpuBefore = ChildrenSeconds();
    for (auto _ : run) {
        if (std::system(command.c_str()) != 0) {
            run.SkipWithError("karvela-calc failed");
            break;
        }
    }
    const double cpu = ChildrenSeconds() - cpuBefore;
    run.counters["perCase"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    run.counters["cpuPerCase"] =
        benchmark::Counter(cpu / static_cast<double>(run.iterations()) / count);
    std::filesystem::remove(input);
}

struct ToolRun {
    const char* name;
    int count;
    const char* options;
};
constexpr ToolRun kToolRuns[] = {
    {"KarvelaCalcBatch10000", 10000, ""},
    {"KarvelaCalcBatch10000OneThread", 10000, "--jobs 1"},
    {"KarvelaCalcBatch10000TwoThreads", 10000, "--jobs 2"},
    {"KarvelaCalcBatch1000Lines", 1000, "--lines"},
    {"KarvelaCalcBatch1000LinesOneThread", 1000, "--lines --jobs 1"},
    {"KarvelaCalcBatch1000LinesTwoThreads", 1000, "--lines --jobs 2"},
};

// Each run of the tool built here; with KARVELA_CALC_BASELINE naming another karvela-calc (an
// earlier build), the same runs of that one too ("...Baseline"), so both are measured in one run
// on the same machine.
const bool kToolRunsRegistered = [] {
    std::vector<std::pair<std::string, std::string>> tools = {{"", KARVELA_CALC_PATH}};
    if (const char* baseline = std::getenv("KARVELA_CALC_BASELINE")) {
        tools.emplace_back("Baseline", baseline);
    }
    for (const ToolRun& toolRun : kToolRuns) {
        for (const auto& [suffix, tool] : tools) {
            benchmark::RegisterBenchmark((std::string(toolRun.name) + suffix).c_str(),
                                         [toolRun, tool](benchmark::State& run) {
                                             RunTool(run, tool, toolRun.count, toolRun.options);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5)
                ->UseRealTime();
        }
    }
    return true;
}();

// The scan and its diagrams with a length that changes every time, as in a batch: the 2001
// positions are written anew each time. Beside it the positions alone, as ScanPositions writes
// them and as the division per point wrote them before.
karvela::BeamState BeamOfLength(double L) {
    const karvela::EntryUnits base{1.0, {1.0, 1.0}};
    karvela::BeamState state;
    karvela::ChangeSupportType(state, karvela::Support::CantSimple, {}, base);
    state.E = 2.1e11;
    state.Ix = 8.356e-6;
    state.Zx = 8.36e-5;
    karvela::EnterLength(state, L, base);
    karvela::EnterPositionY(state, L / 3.0, base);
    karvela::PickLoadCase(state, 0, 801, {L / 2.0, 0.0, 1000.0, 0.0}, base);
    karvela::PickLoadCase(state, 1, 808, {L / 5.0, L / 2.0, 300.0, -200.0}, base);
    karvela::PickLoadCase(state, 2, 804, {L * 0.7, 0.0, 150.0, 0.0}, base);
    return state;
}

void ScanWithDiagramsLengthChangesEachRun(benchmark::State& run) {
    std::vector<karvela::BeamState> states;
    for (int k = 0; k < 97; ++k) {
        states.push_back(BeamOfLength(1.0 + k * 0.05));
    }
    karvela::ScanResults results;
    karvela::BeamDiagrams diagrams;
    std::size_t next = 0;
    for (auto _ : run) {
        const karvela::BeamState& state = states[next];
        next = next + 1 == states.size() ? 0 : next + 1;
        const karvela::ScanOutcome outcome = karvela::DoCalculations(state, results);
        const bool complete = karvela::CalcDiagrams(state, results, diagrams);
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(complete);
        benchmark::DoNotOptimize(diagrams.extremes.w.max.value);
    }
}
BENCHMARK(ScanWithDiagramsLengthChangesEachRun);

void ScanPositionsLengthChangesEachRun(benchmark::State& run) {
    std::vector<double> x(karvela::kScanPoints);
    double L = 1.0;
    for (auto _ : run) {
        L = L < 5.0 ? L + 0.05 : 1.0;
        karvela::ScanPositions(L, x);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(ScanPositionsLengthChangesEachRun);

// The loop ScanPositions replaced: a division per point.
void ScanPositionsByDivisionLengthChangesEachRun(benchmark::State& run) {
    std::vector<double> x(karvela::kScanPoints);
    double L = 1.0;
    for (auto _ : run) {
        L = L < 5.0 ? L + 0.05 : 1.0;
        for (int i = 0; i < karvela::kScanPoints; ++i) {
            x[i] = karvela::ScanPointX(L, i);
        }
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(ScanPositionsByDivisionLengthChangesEachRun);

// The numbers of a case's six lines (deflection, slope, stress, x, moment, shear: 12,006) written
// as --lines writes them, one after another into one buffer, the length changing from case to
// case: by the product's writer, by the one it replaced, and by the standard library's. The
// writing is almost all of a case's time with its lines.
std::vector<std::vector<double>> LinesOfCases() {
    std::vector<std::vector<double>> cases;
    karvela::ScanResults results;
    karvela::BeamDiagrams diagrams;
    for (int k = 0; k < 97; ++k) {
        const karvela::BeamState state = BeamOfLength(1.0 + k * 0.05);
        karvela::DoCalculations(state, results);
        karvela::CalcDiagrams(state, results, diagrams);
        std::vector<double>& numbers = cases.emplace_back();
        for (const auto* line :
             {&results.dblDeflectionLine, &results.dblSlopeLine, &results.dblStressLine,
              &diagrams.x, &diagrams.moment, &diagrams.shear}) {
            numbers.insert(numbers.end(), line->begin(), line->end());
        }
    }
    return cases;
}

template <typename Write>
void WriteLines(benchmark::State& run, const Write& write) {
    static const std::vector<std::vector<double>> cases = LinesOfCases();
    std::string text(cases.front().size() * 26, ' ');
    std::size_t next = 0;
    std::size_t numbers = 0;
    for (auto _ : run) {
        const std::vector<double>& line = cases[next];
        next = next + 1 == cases.size() ? 0 : next + 1;
        char* at = text.data();
        for (const double value : line) {
            at = write(at, value);
            *at++ = ',';
        }
        benchmark::DoNotOptimize(at);
        numbers += line.size();
    }
    run.counters["perNumber"] = benchmark::Counter(
        static_cast<double>(numbers), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void WriteLinesShortest(benchmark::State& run) {
    WriteLines(run,
               [](char* at, double value) { return karvela::case_json::WriteShortest(at, value); });
}
BENCHMARK(WriteLinesShortest);

void WriteLinesShortestBefore(benchmark::State& run) {
    WriteLines(run,
               [](char* at, double value) { return karvela::legacy::WriteShortest(at, value); });
}
BENCHMARK(WriteLinesShortestBefore);

void WriteLinesStandardLibrary(benchmark::State& run) {
    WriteLines(run, [](char* at, double value) {
        return std::to_chars(at, at + karvela::case_json::kShortestRoom, value).ptr;
    });
}
BENCHMARK(WriteLinesStandardLibrary);

}  // namespace
