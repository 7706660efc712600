// Load combinations on a continuous beam: five spans, four groups (G, imposed of two categories
// and snow), every combination of EN 1990 (6.10a/b and the serviceability ones) with every
// placement of the imposed loads span by span. The goal is well under a millisecond for the lot,
// the solving of each group on each span included.
#include <benchmark/benchmark.h>

#include "combinations/envelope.h"

namespace {

using namespace karvela;

beam::Load Spread(double from, double to, double q) {
    beam::Load load;
    load.kind = beam::LoadKind::Distributed;
    load.from = from;
    load.to = to;
    load.q1 = load.q2 = q;
    return load;
}

combinations::GroupedModel FiveSpans() {
    using namespace combinations;
    GroupedModel grouped;
    beam::Model& model = grouped.model;
    model.length = 30.0;
    model.segments = {{0.0, 30.0, 2.1e11, 8.356e-5, 0.0, 1.2e3}};
    for (int s = 0; s <= 5; ++s) {
        model.supports.push_back({6.0 * s, beam::SupportKind::Pinned, 0.0, 0.0});
    }
    grouped.groups = {PermanentGroup(), *ImposedGroup('B'), *ImposedGroup('E'), SnowGroup()};
    grouped.selfWeightGroup = {0};
    const auto add = [&](beam::Load load, int group) {
        model.loads.push_back(load);
        grouped.loadGroup.push_back(group);
    };
    add(Spread(0.0, 30.0, 4e3), 0);
    add(Spread(0.0, 30.0, 5e3), 1);
    add(Spread(6.0, 18.0, 7.5e3), 2);
    add(Spread(0.0, 30.0, 1e3), 3);
    beam::Load point;
    point.kind = beam::LoadKind::Force;
    point.x = 20.0;
    point.F = 20e3;
    add(point, 1);
    return grouped;
}

void BM_FiveSpansEveryCombinationAndPlacement(benchmark::State& state) {
    using namespace combinations;
    const GroupedModel grouped = FiveSpans();
    for (auto _ : state) {
        const Basis basis = Decompose(grouped);
        const std::vector<Combination> all =
            GenerateCombinations(basis.groups, CombinationSet::En1990Eq610ab);
        CaseEnvelopes envelopes = EnvelopesOf(basis, all, CombinationKind::Characteristic);
        benchmark::DoNotOptimize(envelopes);
    }
}
BENCHMARK(BM_FiveSpansEveryCombinationAndPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace
