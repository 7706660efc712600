#include "design/design_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/extremes.h"

namespace karvela {
namespace {

// Integers of a ratio or percentage: large enough for any sensible beam, small enough to print.
constexpr double kLargestShown = 1e9;

// A utilisation beyond the doubles (an allowable stress of 1e-310 Pa, a limit of L/1e308) is the
// largest double: it fails all the same, and every reader gets a number to show and compare.
double Finite(double utilisation) {
    return std::isinf(utilisation) ? std::numeric_limits<double>::max() : utilisation;
}

std::string WholeNumber(double value) {
    if (!(value < kLargestShown)) {
        value = kLargestShown;
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

bool DesignCheck::passes() const {
    return (!stressUtilisation || *stressUtilisation <= 1.0) &&
           (!deflectionUtilisation || *deflectionUtilisation <= 1.0);
}

std::optional<double> DesignCheck::governingUtilisation() const {
    if (stressUtilisation && deflectionUtilisation) {
        // An unknown (NaN) utilisation governs: nothing unknown may look like a margin.
        const double stress = *stressUtilisation;
        const double deflection = *deflectionUtilisation;
        if (std::isnan(stress) || std::isnan(deflection)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return stress > deflection ? stress : deflection;
    }
    return stressUtilisation ? stressUtilisation : deflectionUtilisation;
}

bool ChecksStress(const DesignLimits& limits) {
    return limits.sigmaAllow > 0.0 && std::isfinite(limits.sigmaAllow);
}

bool ChecksDeflection(const DesignLimits& limits) {
    return limits.deflectionLimit > 0.0 && std::isfinite(limits.deflectionLimit);
}

bool HasACheck(const DesignLimits& limits) {
    return ChecksStress(limits) || ChecksDeflection(limits);
}

DesignCheck CheckDesign(Support support, double L, const ScanResults& results,
                        const DesignLimits& limits) {
    DesignCheck check;
    check.cantilever = support == Support::CantFree;
    // The beam's largest values, also between the scan points; never below the scan's, which
    // the results show.
    double stressMax = results.dblStressMax;
    double deflection = std::fabs(results.dblDeflectionMax);
    if (results.linesCurrent && results.beam.pointCount() > 1) {
        const BeamExtremes exact = FindExtremes(results.beam);
        if (results.Zx > 0.0) {
            const double moment =
                std::max(std::fabs(exact.M.max.value), std::fabs(exact.M.min.value));
            stressMax = std::max(stressMax, moment / results.Zx);
        }
        deflection =
            std::max({deflection, std::fabs(exact.w.max.value), std::fabs(exact.w.min.value)});
    }
    if (ChecksStress(limits)) {
        check.stressUtilisation = Finite(stressMax / limits.sigmaAllow);
    }
    check.deflectionRatio =
        deflection > 0.0 ? L / deflection : std::numeric_limits<double>::infinity();
    if (ChecksDeflection(limits) && L > 0.0) {
        check.limitRatio = check.cantilever ? limits.deflectionLimit / 2.0 : limits.deflectionLimit;
        // |w| / (L / limitRatio), written so that a deflection of 0 gives exactly 0.
        check.deflectionUtilisation = Finite(deflection * check.limitRatio / L);
    }
    for (const OverhangTip* tip : {&results.leftTip, &results.rightTip}) {
        if (!(tip->length > 0.0) || !results.linesCurrent) {
            continue;
        }
        const double tipDeflection = std::fabs(tip->deflection);
        const bool first = check.tipLength == 0.0;
        if (first ||
            tipDeflection / tip->length > std::fabs(check.tipDeflection) / check.tipLength) {
            check.tipLength = tip->length;
            check.tipDeflection = tip->deflection;
        }
    }
    if (check.tipLength > 0.0) {
        const double span = 2.0 * check.tipLength;
        const double w = std::fabs(check.tipDeflection);
        const double ratio = w > 0.0 ? span / w : std::numeric_limits<double>::infinity();
        if (check.deflectionUtilisation) {
            const double u = Finite(w * limits.deflectionLimit / span);
            if (u > *check.deflectionUtilisation) {
                check.deflectionUtilisation = u;
                check.deflectionRatio = ratio;
                check.tipGoverns = true;
            }
        } else if (ratio < check.deflectionRatio) {
            check.deflectionRatio = ratio;
            check.tipGoverns = true;
        }
    }
    return check;
}

CheckBand BandOf(double utilisation) {
    if (utilisation <= 0.9) {
        return CheckBand::Comfortable;
    }
    if (utilisation <= 1.0) {
        return CheckBand::Close;
    }
    return CheckBand::Over;  // a NaN included: nothing unknown may look safe
}

std::string UtilisationText(double utilisation) {
    if (std::isnan(utilisation)) {
        return "- %";
    }
    // The small allowance keeps a utilisation of exactly 0.9, which is 90.00000000000001 % in
    // doubles, at 90 %.
    const double percent = std::ceil(utilisation * 100.0 - 1e-9);
    return WholeNumber(percent < 0.0 ? 0.0 : percent) + " %";
}

std::string DeflectionRatioText(double ratio) {
    if (std::isinf(ratio)) {
        return "L/-";
    }
    if (!(ratio >= 0.0)) {
        return "L/0";
    }
    return "L/" + WholeNumber(std::floor(ratio));
}

std::string LimitText(const DesignCheck& check, double deflectionLimit) {
    const std::string n = WholeNumber(std::round(deflectionLimit));
    return (check.tipGoverns ? "2a/" : check.cantilever ? "2L/" : "L/") + n;
}

std::string DeflectionRatioText(const DesignCheck& check) {
    const std::string text = DeflectionRatioText(check.deflectionRatio);
    return check.tipGoverns ? "2a/" + text.substr(2) : text;
}

}  // namespace karvela
