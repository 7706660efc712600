// The general beam against the classic single-span engine: every support type and every load case
// of the catalogue, on random beams, expressed as a general beam (the overhang cases as real
// overhangs, the mirrored end-moment pairs as two couples).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "analysis/beam_fixture.h"
#include "analysis/beam_scan.h"
#include "analysis/extremes.h"
#include "analysis/load_cases.h"
#include "analysis/reactions.h"
#include "beam/beam_builder.h"
#include "beam/general_beam.h"

namespace karvela::beam {
namespace {

using karvela::testing::MakeBeam;
using karvela::testing::TypedLoad;

// Relative to each quantity's largest magnitude along the beam.
constexpr double kAgreement = 1e-12;

// The classic state as a general beam. `shift` is where the classic x = 0 lies in it: the length
// of a left overhang (case 902), otherwise 0.
struct Translated {
    Model model;
    double shift = 0.0;
};

Translated Translate(const BeamState& state) {
    const double L = state.slot[0].L;
    double right = 0.0, left = 0.0;  // overhang lengths
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        if (code == 802 || code == 902) {
            right = std::max(right, state.slot[s].PosP);
        }
        if (code == 902) {
            left = std::max(left, state.slot[s].PosP);
        }
    }
    Translated out;
    const double a = left;
    out.shift = a;
    Model& m = out.model;
    m.length = a + L + right;
    m.segments = {{0.0, m.length, state.E, state.Ix, state.Zx, state.selfWeight}};
    switch (state.SupportType) {
        case karvela::Support::SimpleSimple:
            m.supports = {testing::Pin(a), testing::Pin(a + L)};
            break;
        case karvela::Support::CantFree:
            m.supports = {testing::Clamp(0)};
            break;
        case karvela::Support::CantSimple:
            m.supports = {testing::Clamp(0), testing::Pin(L)};
            break;
        case karvela::Support::CantCant:
            m.supports = {testing::Clamp(0), testing::Clamp(L)};
            break;
        case karvela::Support::None:
            break;
    }
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        const LoadSlot& slot = state.slot[s];
        if (code == 0) {
            continue;
        }
        if (code == 802 || code == 902) {
            m.loads.push_back(testing::Force(a + L + slot.PosP, slot.P));
            if (code == 902) {
                m.loads.push_back(testing::Force(a - slot.PosP, slot.P));
            }
            continue;
        }
        switch (FindLoadCase(code)->kind) {
            case LoadType::P:
                m.loads.push_back(testing::Force(a + slot.PosP, slot.P));
                break;
            case LoadType::M:
                m.loads.push_back(testing::Couple(a + slot.PosM, slot.M));
                // The mirror image about mid-span reverses a couple's sense; 906 subtracts it.
                if (code == 905) {
                    m.loads.push_back(testing::Couple(a + L - slot.PosM, -slot.M));
                } else if (code == 906) {
                    m.loads.push_back(testing::Couple(a + L - slot.PosM, slot.M));
                }
                break;
            case LoadType::q:
                m.loads.push_back(
                    testing::Spread(a + slot.PosQ1, a + slot.PosQ2, slot.Q1, slot.Q2));
                break;
            case LoadType::None:
                break;
        }
    }
    return out;
}

// A random entry for a load case: positions inside the span, an overhang arm up to half the span,
// loads of either sign.
TypedLoad RandomLoad(std::int16_t code, double L, std::mt19937_64& random) {
    const LoadCaseInfo& info = *FindLoadCase(code);
    std::uniform_real_distribution<double> share(0.02, 0.98);
    std::uniform_real_distribution<double> value(-5e4, 5e4);
    TypedLoad load{code, 0.0, 0.0, value(random), info.usesF2 ? value(random) : 0.0};
    if (info.special && info.kind == LoadType::P) {
        load.a1 = 0.5 * L * share(random);
    } else if (info.usesA1) {
        load.a1 = L * share(random);
        if (info.usesA2) {
            load.a2 = (L - load.a1) * share(random);
        }
    }
    return load;
}

double Scale(const ExtremePair& pair) {
    return std::max(std::fabs(pair.max.value), std::fabs(pair.min.value));
}

double Pick(const Values& v, int quantity) {
    return quantity == 0 ? v.w : quantity == 1 ? v.theta : quantity == 2 ? v.M : v.V;
}

// The general beam's value where the classic engine put an extreme, on the classic's side; at
// the classic's x = 0 that is the limit from inside the span, beyond an overhang.
double MineAt(const Solution& mine, double shift, const karvela::Extreme& e, int quantity) {
    const PointValues v = ValuesAt(mine, shift + e.x);
    const bool right =
        e.side == karvela::Side::Right || (e.side == karvela::Side::At && e.x == 0.0);
    return Pick(right ? v.right : v.left, quantity);
}

struct Worst {
    double reaction = 0.0, extreme = 0.0, atY = 0.0, tip = 0.0;
};

TEST(GeneralBeamAgainstClassic, EverySupportAndLoadCaseAgreesOnRandomBeams) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Worst worst;
    int compared = 0;
    for (const LoadCaseInfo& info : LoadCatalogue()) {
        const std::span<const LoadCaseInfo> cases = LoadCasesOf(info.support);
        for (int round = 0; round < 120; ++round) {
            const double L = 0.5 + 9.5 * unit(random);
            std::array<TypedLoad, kSlotCount> loads{};
            loads[0] = RandomLoad(info.code, L, random);
            // Half the beams carry one or two more load cases of the same supports.
            for (int s = 1; s < kSlotCount; ++s) {
                if (unit(random) < 0.5) {
                    loads[s] = RandomLoad(cases[random() % cases.size()].code, L, random);
                }
            }
            const double E = 2.1e11 * (0.1 + unit(random)), Ix = 1e-5 * (0.1 + unit(random));
            const double Zx = Ix / (0.05 + 0.2 * unit(random));
            BeamState state = MakeBeam(info.support, L, L * unit(random),
                                       {loads[0], loads[1], loads[2]}, E, Ix, Zx);
            if (round % 2 == 1) {
                state.selfWeight = 3000.0 * unit(random);
            }
            ScanResults classic;
            if (!DoCalculations(state, classic).ok) {
                continue;
            }
            SupportReactions reactions;
            ASSERT_TRUE(CalcReactions(state, reactions));
            const BeamExtremes extremes = FindExtremes(classic.beam);
            const Translated general = Translate(state);
            const Solution mine = Solve(general.model);
            const std::string where =
                "case " + std::to_string(info.code) + " round " + std::to_string(round);
            ASSERT_TRUE(mine.ok) << where << ": " << RefusalMessage(mine.refusal);
            ++compared;
            // Reactions, against the natural scales: the sums of the loads' and reactions'
            // magnitudes, a couple counting as a force over the beam's length.
            const double length = general.model.length;
            const double forceScale = mine.residual.forceScale + mine.residual.momentScale / length;
            const double momentScale = forceScale * length;
            const Reaction& first = mine.reactions[0];
            const double lefts[] = {reactions.leftForce, reactions.leftMoment};
            const double mineLefts[] = {first.force, first.moment};
            for (int i = 0; i < 2; ++i) {
                const double scale = i == 0 ? forceScale : momentScale;
                const double difference = std::fabs(mineLefts[i] - lefts[i]) / scale;
                worst.reaction = std::max(worst.reaction, difference);
                EXPECT_LE(difference, kAgreement) << where << " left reaction " << i;
            }
            if (mine.reactions.size() > 1) {
                const double rights[] = {reactions.rightForce, reactions.rightMoment};
                const double mineRights[] = {mine.reactions[1].force, mine.reactions[1].moment};
                for (int i = 0; i < 2; ++i) {
                    const double scale = i == 0 ? forceScale : momentScale;
                    const double difference = std::fabs(mineRights[i] - rights[i]) / scale;
                    worst.reaction = std::max(worst.reaction, difference);
                    EXPECT_LE(difference, kAgreement) << where << " right reaction " << i;
                }
            }

            // Extremes over the span between the supports (the overhangs are not the classic
            // beam's): the same values, and the general beam has that value where the classic
            // one found it.
            const int spanIndex = general.shift > 0.0 ? 1 : 0;
            const Extremes& own = mine.spans[spanIndex].extremes;
            const karvela::ExtremePair* classicPairs[] = {&extremes.w, &extremes.theta, &extremes.M,
                                                          &extremes.V};
            const ExtremePair* minePairs[] = {&own.w, &own.theta, &own.M, &own.V};
            for (int q = 0; q < 4; ++q) {
                // Shear and moment against the loads' scale too: a beam under couples alone has
                // no shear but rounding.
                const double natural = q == 3 ? forceScale : q == 2 ? momentScale : 0.0;
                const double scale = std::max(Scale(*minePairs[q]), natural);
                for (const bool max : {true, false}) {
                    const karvela::Extreme& c = max ? classicPairs[q]->max : classicPairs[q]->min;
                    const Extreme& m = max ? minePairs[q]->max : minePairs[q]->min;
                    const double difference =
                        std::max(std::fabs(m.value - c.value),
                                 std::fabs(MineAt(mine, general.shift, c, q) - c.value)) /
                        scale;
                    worst.extreme = std::max(worst.extreme, difference);
                    EXPECT_LE(difference, kAgreement)
                        << where << " quantity " << q << (max ? " max " : " min ") << m.value
                        << " at " << m.x << " vs " << c.value << " at " << c.x;
                }
            }

            // Deflection, slope and stress at Y.
            const double Y = state.slot[0].X;
            const PointValues atY = ValuesAt(mine, general.shift + Y);
            const double dw = std::fabs(atY.right.w - classic.dblDeflectionY) / Scale(own.w);
            const double dt = std::fabs(atY.right.theta - classic.dblSlopeY) / Scale(own.theta);
            const double ds = std::fabs(std::fabs(atY.right.M) / state.Zx - classic.dblStressY) /
                              (std::max(Scale(own.M), momentScale) / state.Zx);
            worst.atY = std::max({worst.atY, dw, dt, ds});
            EXPECT_LE(ds, kAgreement) << where << " stress at Y";
            EXPECT_LE(dw, kAgreement) << where << " w at Y";
            EXPECT_LE(dt, kAgreement) << where << " theta at Y";

            // Overhang tips.
            for (const FreeEnd& end : mine.freeEnds) {
                if (state.SupportType == karvela::Support::CantFree) {
                    continue;
                }
                const OverhangTip& tip = end.x == 0.0 ? classic.leftTip : classic.rightTip;
                const double difference = std::fabs(end.deflection - tip.deflection) /
                                          std::max(Scale(mine.extremes.w), 1e-300);
                worst.tip = std::max(worst.tip, difference);
                EXPECT_LE(difference, kAgreement) << where << " tip at " << end.x;
            }
        }
    }
    EXPECT_GT(compared, 3000);
    RecordProperty("largestReactionDifference", std::to_string(worst.reaction));
    RecordProperty("largestExtremeDifference", std::to_string(worst.extreme));
    RecordProperty("largestDifferenceAtY", std::to_string(worst.atY));
    RecordProperty("largestTipDifference", std::to_string(worst.tip));
    std::printf(
        "largest relative differences: reactions %.3g, extremes %.3g, at Y %.3g, tips %.3g "
        "over %d beams\n",
        worst.reaction, worst.extreme, worst.atY, worst.tip, compared);
}

}  // namespace
}  // namespace karvela::beam
