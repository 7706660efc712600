#include "analysis/load_cases.h"

#include <array>

#include "string_ids/string_ids.h"

namespace karvela {
namespace {

constexpr LoadCaseInfo Force(std::int16_t code, Support support) {
    return {code,  support, LoadType::P,       true, false, false, "F", "", false, false, false,
            false, false,   kStringPointForce, 0};
}
constexpr LoadCaseInfo ForceAtEnd(std::int16_t code, Support support) {
    return {code,
            support,
            LoadType::P,
            false,
            false,
            false,
            "F",
            "",
            false,
            true,
            false,
            false,
            false,
            kStringPointForce,
            kStringForceAtEnd};
}
// Overhang forces: a1 is the overhang's length beyond the support at x = L.
constexpr LoadCaseInfo OverhangForce(std::int16_t code, Support support) {
    return {code,  support, LoadType::P,       true, false, false, "F", "", false, false, false,
            false, true,    kStringPointForce, 0};
}
constexpr LoadCaseInfo Moment(std::int16_t code, Support support) {
    return {code,  support, LoadType::M,        true, false, false, "M", "", false, false, false,
            false, false,   kStringLocalMoment, 0};
}
constexpr LoadCaseInfo MomentAtEnd(std::int16_t code, Support support, bool special = false) {
    return {code,
            support,
            LoadType::M,
            false,
            false,
            false,
            "M",
            "",
            false,
            true,
            false,
            false,
            special,
            kStringLocalMoment,
            kStringMomentAtEnd};
}
constexpr LoadCaseInfo UniformOverLength(std::int16_t code, Support support) {
    return {code,
            support,
            LoadType::q,
            false,
            false,
            false,
            "q",
            "",
            true,
            false,
            true,
            false,
            false,
            kStringDistributedLoad,
            kStringOverLength};
}
constexpr LoadCaseInfo TriangularOverLength(std::int16_t code, Support support) {
    return {code,
            support,
            LoadType::q,
            false,
            false,
            false,
            "q",
            "",
            true,
            false,
            false,
            true,
            false,
            kStringDistributedLoad,
            kStringOverLength};
}
constexpr LoadCaseInfo UniformPart(std::int16_t code, Support support) {
    return {code, support, LoadType::q, true, true,  false, "q",
            "",   false,   false,       true, false, false, kStringDistributedLoad,
            0};
}
constexpr LoadCaseInfo LinearPart(std::int16_t code, Support support) {
    return {code, support, LoadType::q, true,  true,  true,  "q1",
            "q2", false,   false,       false, false, false, kStringDistributedLoad,
            0};
}

constexpr Support kFixed = Support::CantCant;
constexpr Support kCantilever = Support::CantFree;
constexpr Support kPropped = Support::CantSimple;
constexpr Support kSimple = Support::SimpleSimple;

constexpr std::array<LoadCaseInfo, 32> kCatalogue{{
    Force(601, kFixed),
    Moment(602, kFixed),
    UniformOverLength(603, kFixed),
    TriangularOverLength(604, kFixed),
    UniformPart(605, kFixed),
    LinearPart(606, kFixed),

    ForceAtEnd(701, kCantilever),
    Force(702, kCantilever),
    MomentAtEnd(703, kCantilever),
    Moment(704, kCantilever),
    UniformOverLength(705, kCantilever),
    TriangularOverLength(706, kCantilever),
    UniformPart(707, kCantilever),
    LinearPart(708, kCantilever),

    Force(801, kPropped),
    OverhangForce(802, kPropped),
    MomentAtEnd(803, kPropped),
    Moment(804, kPropped),
    UniformOverLength(805, kPropped),
    TriangularOverLength(806, kPropped),
    UniformPart(807, kPropped),
    LinearPart(808, kPropped),

    Force(901, kSimple),
    OverhangForce(902, kSimple),
    MomentAtEnd(903, kSimple),
    Moment(904, kSimple),
    MomentAtEnd(905, kSimple, true),  // opposite end moments: uniform bending
    MomentAtEnd(906, kSimple, true),  // end moments of the same sense
    UniformOverLength(907, kSimple),
    TriangularOverLength(908, kSimple),
    UniformPart(909, kSimple),
    LinearPart(910, kSimple),
}};

}  // namespace

std::span<const LoadCaseInfo> LoadCatalogue() {
    return kCatalogue;
}

std::span<const LoadCaseInfo> LoadCasesOf(Support support) {
    std::size_t first = kCatalogue.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (kCatalogue[i].support == support) {
            first = count == 0 ? i : first;
            ++count;
        }
    }
    return count == 0 ? std::span<const LoadCaseInfo>{}
                      : std::span<const LoadCaseInfo>(kCatalogue).subspan(first, count);
}

const LoadCaseInfo* FindLoadCase(int code) {
    for (const auto& info : kCatalogue) {
        if (info.code == code) {
            return &info;
        }
    }
    return nullptr;
}

void GetLoadKind(int code, LoadType& kind) {
    if (const LoadCaseInfo* info = FindLoadCase(code)) {
        kind = info->kind;
    }
}

bool StoreLoadValue(LoadSlot& slot, double value, LoadType kind, LoadBox which) {
    switch (kind) {
        case LoadType::P:
            if (which == LoadBox::F1) {
                slot.P = value;
                slot.M = slot.Q1 = slot.Q2 = 0.0;
            }
            break;
        case LoadType::M:
            if (which == LoadBox::F1) {
                slot.M = value;
                slot.P = slot.Q1 = slot.Q2 = 0.0;
            }
            break;
        case LoadType::q:
            (which == LoadBox::F1 ? slot.Q1 : slot.Q2) = value;
            slot.P = slot.M = 0.0;
            break;
        case LoadType::None:
            break;
    }
    return true;
}

std::int16_t UniformOverLengthCase(Support support) {
    for (const LoadCaseInfo& info : LoadCasesOf(support)) {
        if (info.fullLength && info.uniform) {
            return info.code;
        }
    }
    return 0;
}

void setLoadCaseVars(int code, LoadType /*kind*/, LoadSlot& slot) {
    if (code == 0) {
        slot.dblA1 = slot.dblA2 = 0.0;
        slot.PosQ1 = slot.PosQ2 = 0.0;
        return;
    }
    const LoadCaseInfo* info = FindLoadCase(code);
    if (info == nullptr) {
        return;
    }
    if (info->fullLength) {
        slot.dblA1 = 0.0;
        slot.PosP = slot.PosM = slot.PosQ1 = 0.0;
        slot.dblA2 = slot.L;
        slot.PosQ2 = slot.L;
    }
    if (info->atEnd) {
        slot.dblA1 = slot.L;
        slot.PosP = slot.PosM = slot.PosQ1 = slot.L;
    }
    if (info->kind == LoadType::P || info->kind == LoadType::M) {
        slot.dblA2 = 0.0;
        slot.PosQ2 = slot.PosQ1;
    }
    if (info->uniform) {
        slot.Q2 = slot.Q1;
    }
    if (info->triangular) {
        slot.Q2 = 0.0;
    }
}

}  // namespace karvela
