#include "analysis/reactions.h"

#include "analysis/beam_polynomial.h"
#include "analysis/beam_scan.h"
#include "analysis/load_cases.h"

namespace karvela {

bool HasLeftMoment(Support support) {
    return support == Support::CantFree || support == Support::CantSimple ||
           support == Support::CantCant;
}

bool HasRightForce(Support support) {
    return support == Support::SimpleSimple || support == Support::CantSimple ||
           support == Support::CantCant;
}

bool HasRightMoment(Support support) {
    return support == Support::CantCant;
}

namespace {

// Adds one slot: at x = 0 the support values the supports were solved for; at x = L the slot's
// own shear and moment with every load at L passed (atEnd, without its mirror image), which the
// support there must take.
void AddSlot(const SlotSolution& solution, const BeamValues& atEnd, SupportReactions& sum) {
    const double leftForce = solution.initial.Shear0;
    const double leftMoment = -solution.initial.Moment0;
    const double rightForce = -atEnd.V;
    const double rightMoment = atEnd.M;
    sum.leftForce += leftForce;
    sum.leftMoment += leftMoment;
    sum.rightForce += rightForce;
    sum.rightMoment += rightMoment;
    // The mirror image about mid-span swaps the ends and reverses the sense of moments; the
    // antisymmetric image (-1) also reverses the loads.
    if (solution.mirror != 0) {
        const double sign = solution.mirror;
        sum.leftForce += sign * rightForce;
        sum.rightForce += sign * leftForce;
        sum.leftMoment -= sign * rightMoment;
        sum.rightMoment -= sign * leftMoment;
    }
    // The overhang's force itself goes straight into the support next to it (902: both).
    if (solution.code == 802 || solution.code == 902) {
        sum.rightForce += solution.overhangForce;
        if (solution.code == 902) {
            sum.leftForce += solution.overhangForce;
        }
    }
}

// A support that is not there takes nothing; its sums are zero up to rounding.
void DropAbsentSupports(SupportReactions& sum) {
    if (!HasLeftMoment(sum.support)) {
        sum.leftMoment = 0.0;
    }
    if (!HasRightForce(sum.support)) {
        sum.rightForce = 0.0;
    }
    if (!HasRightMoment(sum.support)) {
        sum.rightMoment = 0.0;
    }
}

}  // namespace

bool CalcReactions(const BeamState& state, SupportReactions& reactions) {
    const double EI = state.E * state.Ix;
    SupportReactions sum;
    sum.support = state.SupportType;
    // The three slots, then the self-weight as the scan adds it.
    for (int s = 0; s <= kSlotCount; ++s) {
        const bool selfWeight = s == kSlotCount;
        if (selfWeight && state.selfWeight == 0.0) {
            break;
        }
        const int code = selfWeight ? UniformOverLengthCase(state.SupportType) : state.loadCase(s);
        if (code == 0) {
            if (selfWeight) {
                return false;
            }
            continue;
        }
        const LoadSlot entered = selfWeight ? SelfWeightSlot(state, code) : state.slot[s];
        SlotSolution solution;
        if (!SolveSlot(code, entered, EI, state.SupportType, solution)) {
            return false;
        }
        SlotSolution alone = solution;
        alone.mirror = 0;
        AddSlot(solution, SlotValuesAt(alone, EI, solution.slot.L), sum);
    }
    int code = 0;
    LoadSlot overhangs;
    if (OverhangSelfWeightSlot(state, code, overhangs)) {
        SlotSolution solution;
        if (!SolveSlot(code, overhangs, EI, state.SupportType, solution)) {
            return false;
        }
        SlotSolution alone = solution;
        alone.mirror = 0;
        AddSlot(solution, SlotValuesAt(alone, EI, solution.slot.L), sum);
    }
    DropAbsentSupports(sum);
    reactions = sum;
    return true;
}

SupportReactions ReactionsOf(const BeamPolynomial& beam, Support support) {
    SupportReactions sum;
    sum.support = support;
    for (int s = 0; s < beam.slotCount(); ++s) {
        AddSlot(beam.slotSolution(s), beam.slotAtEnd(s), sum);
    }
    DropAbsentSupports(sum);
    return sum;
}

}  // namespace karvela
