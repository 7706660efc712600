// The general beam engine: one span with three loads beside the classic scan of the same beam in
// the same run; ten spans with a hundred loads (solution and exact extremes); and 10, 100 and
// 1,000 spans in one run, whose cost should grow linearly.
#include <benchmark/benchmark.h>

#include "analysis/beam_scan.h"
#include "analysis/load_inputs.h"
#include "beam/general_beam.h"

namespace {

using namespace karvela;

// A simple beam of 3 m with a force, a partial linear load and a couple, as the classic engine
// holds it.
BeamState ClassicThreeLoads() {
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

beam::Load Force(double x, double F) {
    beam::Load load;
    load.kind = beam::LoadKind::Force;
    load.x = x;
    load.F = F;
    return load;
}

beam::Load Couple(double x, double M) {
    beam::Load load;
    load.kind = beam::LoadKind::Moment;
    load.x = x;
    load.M = M;
    return load;
}

beam::Load Spread(double from, double to, double q1, double q2) {
    beam::Load load;
    load.kind = beam::LoadKind::Distributed;
    load.from = from;
    load.to = to;
    load.q1 = q1;
    load.q2 = q2;
    return load;
}

// The same beam as a general beam.
beam::Model GeneralThreeLoads() {
    beam::Model model;
    model.length = 3.0;
    model.segments = {{0.0, 3.0, 2.1e11, 8.356e-6, 8.36e-5, 0.0}};
    model.supports = {{0.0, beam::SupportKind::Pinned, 0.0, 0.0},
                      {3.0, beam::SupportKind::Pinned, 0.0, 0.0}};
    model.loads = {Force(1.1, 12000.0), Spread(0.4, 2.2, 2500.0, -800.0), Couple(2.2, -1500.0)};
    return model;
}

// Spans of 4 m on pins, an overhang of 1 m, and per span seven forces, a couple and two partial
// linear loads: ten loads a span.
beam::Model ManySpans(int spans) {
    beam::Model model;
    const double L = 4.0;
    model.length = L * spans + 1.0;
    model.segments = {{0.0, model.length, 2.1e11, 8.356e-5, 5.57e-4, 600.0}};
    for (int s = 0; s <= spans; ++s) {
        model.supports.push_back({L * s, beam::SupportKind::Pinned, 0.0, 0.0});
    }
    for (int s = 0; s < spans; ++s) {
        const double x0 = L * s;
        for (int f = 0; f < 7; ++f) {
            model.loads.push_back(Force(x0 + 0.3 + 0.5 * f, 5000.0 + 100.0 * f));
        }
        model.loads.push_back(Couple(x0 + 1.7, 2000.0));
        model.loads.push_back(Spread(x0 + 0.2, x0 + 1.9, 3000.0, 6000.0));
        model.loads.push_back(Spread(x0 + 2.1, x0 + 3.7, 4000.0, 1000.0));
    }
    return model;
}

void ClassicScanOneSpanThreeLoads(benchmark::State& run) {
    const BeamState state = ClassicThreeLoads();
    ScanResults results;
    for (auto _ : run) {
        const ScanOutcome outcome = DoCalculations(state, results);
        benchmark::DoNotOptimize(outcome.ok);
        benchmark::DoNotOptimize(results.dblDeflectionMax);
    }
}
BENCHMARK(ClassicScanOneSpanThreeLoads);

// Solution, reactions and exact extremes: everything Solve gives.
void GeneralBeamOneSpanThreeLoads(benchmark::State& run) {
    const beam::Model model = GeneralThreeLoads();
    for (auto _ : run) {
        const beam::Solution solution = beam::Solve(model);
        benchmark::DoNotOptimize(solution.extremes.w.max.value);
    }
}
BENCHMARK(GeneralBeamOneSpanThreeLoads);

// Ten spans, a hundred loads: the target is 30 us or less.
void GeneralBeamTenSpansHundredLoads(benchmark::State& run) {
    const beam::Model model = ManySpans(10);
    for (auto _ : run) {
        const beam::Solution solution = beam::Solve(model);
        benchmark::DoNotOptimize(solution.extremes.M.min.value);
    }
    run.counters["loads"] = static_cast<double>(model.loads.size());
}
BENCHMARK(GeneralBeamTenSpansHundredLoads);

// 10, 100 and 1,000 spans with ten loads each: the time per span should stay flat.
void GeneralBeamSpans(benchmark::State& run) {
    const int spans = static_cast<int>(run.range(0));
    const beam::Model model = ManySpans(spans);
    for (auto _ : run) {
        const beam::Solution solution = beam::Solve(model);
        benchmark::DoNotOptimize(solution.extremes.M.min.value);
    }
    run.counters["perSpan"] = benchmark::Counter(
        static_cast<double>(spans),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(GeneralBeamSpans)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
