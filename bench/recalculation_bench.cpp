// What one keystroke costs: the scan of three active slots, the nine result texts, and the
// deflection text a reader asks for; beside them the scan as it was before the beam became one
// piecewise polynomial, measured in the same run.
#include <benchmark/benchmark.h>

#include "analysis/beam_diagrams.h"
#include "analysis/beam_scan.h"
#include "analysis/load_inputs.h"
#include "analysis/result_format.h"
#include "legacy_scan.h"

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
    return state;
}

// The scan: three loads, the values at Y, the lines and their maxima.
void NumericScanThreeSlots(benchmark::State& run) {
    const BeamState state = ThreeSlotBeam();
    ScanResults results;
    for (auto _ : run) {
        const ScanOutcome outcome = DoCalculations(state, results);
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(results.dblDeflectionMax);
    }
}

// The scan completed for a diagram: the same scan, then the reactions, the moment and shear
// lines and the exact extremes. Compared with NumericScanThreeSlots in the same run: the
// completion is meant to add at most half the scan's time.
void ScanWithDiagramsThreeSlots(benchmark::State& run) {
    const BeamState state = ThreeSlotBeam();
    ScanResults results;
    BeamDiagrams diagrams;
    for (auto _ : run) {
        const ScanOutcome outcome = DoCalculations(state, results);
        const bool complete = CalcDiagrams(state, results, diagrams);
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(complete);
        benchmark::DoNotOptimize(diagrams.extremes.w.max.value);
    }
}

// What a keystroke runs in the window: the scan and the nine result texts.
void KeystrokeRecalculationThreeSlots(benchmark::State& run) {
    const BeamState state = ThreeSlotBeam();
    ScanResults results;
    for (auto _ : run) {
        const ScanOutcome outcome = DoCalculations(state, results);
        const auto texts = FormatResults(results, state.slot[0].L, units::UnitSystem::SI, '.');
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(texts[0].label.data());
    }
}

// The 2001-line deflection text, made only while a plot or a caller reads it.
void ElasticLineTextThreeSlots(benchmark::State& run) {
    const BeamState state = ThreeSlotBeam();
    ScanResults results;
    DoCalculations(state, results);
    for (auto _ : run) {
        const std::string text = ElasticLineText(results, '.');
        benchmark::DoNotOptimize(text.data());
    }
}

void LegacyRecalculate(benchmark::State& run, bool withText) {
    const BeamState state = ThreeSlotBeam();
    legacy::LegacyScanResults results;
    legacy::LegacyScanOptions options;
    options.buildElastLine = withText;
    for (auto _ : run) {
        const ScanOutcome outcome = legacy::LegacyDoCalculations(state, results, options);
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(results.dblDeflectionMax);
    }
}

// The scan before the polynomial: every slot evaluated point by point, then summed.
void LegacyNumericScanThreeSlots(benchmark::State& run) {
    LegacyRecalculate(run, false);
}
// The recalculation before the text was made on demand.
void LegacyFullRecalculationThreeSlots(benchmark::State& run) {
    LegacyRecalculate(run, true);
}

BENCHMARK(NumericScanThreeSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanWithDiagramsThreeSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeRecalculationThreeSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(ElasticLineTextThreeSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(LegacyNumericScanThreeSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(LegacyFullRecalculationThreeSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
