// What one keystroke costs: the scan of three active slots, and the whole recalculation with the
// deflection text the plot reads.
#include <benchmark/benchmark.h>

#include "analysis/beam_scan.h"
#include "analysis/load_inputs.h"

namespace {

using namespace karvela;

// A simple beam of 3 m with a force, a partial linear load and a moment: three active slots.
BeamState ThreeSlotBeam() {
    const EntryUnits base{1.0, {1.0, 1.0}};
    BeamState state;
    ChangeSupportType(state, Support::SimpleSimple, {}, base);
    state.E = 2.1e11;
    state.Ix = 8.356e-6;
    state.Zx = 8.36e-5;
    EnterLength(state, 3.0, base);
    EnterPositionY(state, 1.2, base);
    PickLoadCase(state, 0, 901, {1.1, 0.0, 12000.0, 0.0}, base);
    PickLoadCase(state, 1, 910, {0.4, 1.8, 2500.0, -800.0}, base);
    PickLoadCase(state, 2, 904, {2.2, 0.0, -1500.0, 0.0}, base);
    state.FormLoaded = true;
    return state;
}

void Recalculate(benchmark::State& run, bool withText) {
    const BeamState state = ThreeSlotBeam();
    ScanResults results;
    ScanOptions options;
    options.buildElastLine = withText;
    for (auto _ : run) {
        const ScanOutcome outcome = DoCalculations(state, results, options);
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(results.dblDeflectionMax);
    }
}

void NumericScanThreeSlots(benchmark::State& run) {
    Recalculate(run, false);
}
void FullRecalculationThreeSlots(benchmark::State& run) {
    Recalculate(run, true);
}

BENCHMARK(NumericScanThreeSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRecalculationThreeSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
