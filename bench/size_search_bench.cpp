// The lightest-size search over the largest family, the W shapes (233 sizes, every available one
// through the full scan), with and without the self-weight of each size; and a keystroke with
// and without the design check beside it, to show what the check adds.
#include <benchmark/benchmark.h>

#include "analysis/beam_scan.h"
#include "analysis/load_inputs.h"
#include "analysis/result_format.h"
#include "design/design_check.h"
#include "design/size_search.h"
#include "sections/profile_tables.h"

namespace {

using namespace karvela;

// A simple beam of 8 m with a force, a partial linear load and a moment: three active slots.
BeamState ThreeSlotSteelBeam() {
    const EntryUnits base{1.0, {1.0, 1.0}};
    BeamState state;
    ChangeSupportType(state, Support::SimpleSimple, {}, base);
    state.E = 2.1e11;
    state.Ix = 8.356e-6;
    state.Zx = 8.36e-5;
    EnterLength(state, 8.0, base);
    EnterPositionY(state, 3.2, base);
    PickLoadCase(state, 0, 901, {3.1, 0.0, 60000.0, 0.0}, base);
    PickLoadCase(state, 1, 910, {1.4, 5.8, 25000.0, -8000.0}, base);
    PickLoadCase(state, 2, 904, {6.2, 0.0, -15000.0, 0.0}, base);
    return state;
}

constexpr DesignLimits kS355AtL300{300.0, 355e6};

void SearchLargestFamily(benchmark::State& run, bool selfWeight) {
    const BeamState state = ThreeSlotSteelBeam();
    const ProfileFamily& family = *FindProfileFamily("ASTM");
    ScanResults scratch;
    for (auto _ : run) {
        const SizeSearchResult result =
            FindLightestSize(state, family, kS355AtL300, selfWeight, scratch);
        benchmark::DoNotOptimize(result.chosen);
    }
    run.counters["sizes"] = static_cast<double>(family.sizes.size());
}

void SizeSearchW233(benchmark::State& run) {
    SearchLargestFamily(run, false);
}
void SizeSearchW233SelfWeight(benchmark::State& run) {
    SearchLargestFamily(run, true);
}

// The window's keystroke as the core sees it: scan and nine result texts; then the same with the
// check and its texts.
void KeystrokeWithoutCheck(benchmark::State& run) {
    const BeamState state = ThreeSlotSteelBeam();
    ScanResults results;
    for (auto _ : run) {
        const ScanOutcome outcome = DoCalculations(state, results);
        const auto texts = FormatResults(results, state.slot[0].L, units::UnitSystem::SI, '.');
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(texts[0].label.data());
    }
}

void KeystrokeWithCheck(benchmark::State& run) {
    const BeamState state = ThreeSlotSteelBeam();
    ScanResults results;
    for (auto _ : run) {
        const ScanOutcome outcome = DoCalculations(state, results);
        const auto texts = FormatResults(results, state.slot[0].L, units::UnitSystem::SI, '.');
        const DesignCheck check =
            CheckDesign(state.SupportType, state.slot[0].L, results, kS355AtL300);
        const std::string ratio = DeflectionRatioText(check.deflectionRatio);
        const std::string stress = UtilisationText(check.stressUtilisation.value_or(0.0));
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(texts[0].label.data());
        benchmark::DoNotOptimize(ratio.data());
        benchmark::DoNotOptimize(stress.data());
    }
}

}  // namespace

BENCHMARK(SizeSearchW233)->Unit(benchmark::kMillisecond);
BENCHMARK(SizeSearchW233SelfWeight)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeWithoutCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeWithCheck)->Unit(benchmark::kMicrosecond);
