#pragma once

#include <optional>
#include <string>

#include "analysis/beam_scan.h"
#include "analysis/beam_state.h"

namespace karvela {

// What a beam must meet: the largest stress at most sigmaAllow, the largest deflection at most
// L / n (2 L / n for a cantilever, whose deflection is at its free end: the usual rule for a
// member with one fixed end). A limit that is not a positive number is not checked.
struct DesignLimits {
    double deflectionLimit = 300.0;  // n of L/n
    double sigmaAllow = 0.0;         // Pa, the material's maximum stress
};

// Which checks a set of limits makes: a limit that is not a positive number is not checked.
bool ChecksStress(const DesignLimits& limits);
bool ChecksDeflection(const DesignLimits& limits);
// Without any check every size passes, and a search for the lightest one has nothing to go by.
bool HasACheck(const DesignLimits& limits);

// The deflection limits the window offers; another n may be typed.
inline constexpr double kDeflectionLimits[] = {200.0, 250.0, 300.0, 360.0, 500.0};

// The two checks of one scan. A utilisation is the demand over what is allowed, as a fraction:
// 1 is exactly at the limit. For the deflection that is limitRatio / deflectionRatio.
struct DesignCheck {
    std::optional<double> stressUtilisation;      // sigma_max / sigma_allow
    std::optional<double> deflectionUtilisation;  // |w_max| / allowed deflection
    double deflectionRatio = 0.0;  // L / |w_max|; infinity when the beam does not deflect
    double limitRatio = 0.0;       // n, or n / 2 for a cantilever
    bool cantilever = false;       // the limit is 2L/n
    // An overhang's tip (802, 902) is checked as a cantilever: against 2a/n, a cantilever's span
    // for deflection limits being twice its length. Where a tip's utilisation is the larger, the
    // tip governs and the ratio and utilisation above are the tip's: 2a / |w_tip|.
    double tipLength = 0.0;      // m, a of the tip checked; 0 without an overhang
    double tipDeflection = 0.0;  // m, that tip's deflection, downward positive
    bool tipGoverns = false;

    // Every check that could be made passes (a utilisation of exactly 1 passes).
    bool passes() const;
    // The larger utilisation of the checks that ran; nothing when none ran. Its distance below
    // 1 is the check's margin.
    std::optional<double> governingUtilisation() const;
};

DesignCheck CheckDesign(Support support, double L, const ScanResults& results,
                        const DesignLimits& limits);

// The colour band of a utilisation: up to 90 % comfortable, up to 100 % close, above it over.
enum class CheckBand { Comfortable, Close, Over };
CheckBand BandOf(double utilisation);

// A utilisation as a whole percentage, rounded up so that a failing value never reads as 100:
// 0.5234 is "53 %", 1.004 is "101 %".
std::string UtilisationText(double utilisation);

// The deflection as a fraction of the span, rounded down (the safe side): "L/367". "L/-" when the
// beam does not deflect, "L/0" when it deflects by more than its length.
std::string DeflectionRatioText(double ratio);

// The limit as the user chose it: "L/300", or "2L/300" for a cantilever, "2a/300" where an
// overhang's tip governs.
std::string LimitText(const DesignCheck& check, double deflectionLimit);

// The governing deflection as a fraction: "L/367", or "2a/212" where an overhang's tip governs.
std::string DeflectionRatioText(const DesignCheck& check);

}  // namespace karvela
