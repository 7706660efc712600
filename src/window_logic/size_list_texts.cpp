#include "window_logic/size_list_texts.h"

#include <algorithm>

#include "i18n/scan_messages.h"
#include "i18n/string_table.h"
#include "units/number_format.h"

namespace karvela {
namespace {

std::string Text(int id, int languageOffset) {
    return std::string(LoadString(id, languageOffset));
}

std::string Replace(std::string pattern, std::string_view argument) {
    const std::size_t at = pattern.find("%1");
    if (at != std::string::npos) {
        pattern.replace(at, 2, argument);
    }
    return pattern;
}

}  // namespace

std::vector<SizeListRow> SizeListRows(const SizeSearchResult& result, char decimalSeparator,
                                      int languageOffset) {
    std::vector<SizeListRow> rows;
    rows.reserve(result.ranked.size());
    for (const SizeCandidate& c : result.ranked) {
        SizeListRow row;
        row.position = c.position;
        row.name = c.size->name;
        row.mass = c.size->M ? FormatGeneral(*c.size->M, decimalSeparator) : "";
        if (!c.available) {
            row.result = Text(kStringNotAvailable, languageOffset);
        } else if (!c.calculated) {
            row.result = Text(kStringNotCalculated, languageOffset);
        } else {
            row.pickable = true;
            double worst = 0.0;
            if (c.check.stressUtilisation) {
                row.stress = UtilisationText(*c.check.stressUtilisation);
                worst = *c.check.stressUtilisation;
            }
            row.deflection = DeflectionRatioText(c.check);
            if (c.check.deflectionUtilisation) {
                worst = std::max(worst, *c.check.deflectionUtilisation);
            }
            row.banded = true;
            row.band = BandOf(worst);
            const int verdict = row.band == CheckBand::Comfortable ? kStringCheckPasses
                                : row.band == CheckBand::Close     ? kStringCheckClose
                                                                   : kStringCheckFails;
            row.result = Text(verdict, languageOffset);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string SizeListStatus(const SizeSearchResult& result, std::string_view familyKey,
                           int languageOffset) {
    if (const SizeCandidate* chosen = result.lightestPassing()) {
        return Replace(Text(kStringLightestPassing, languageOffset), chosen->size->name);
    }
    const bool anyCalculated = std::any_of(result.ranked.begin(), result.ranked.end(),
                                           [](const SizeCandidate& c) { return c.calculated; });
    if (!anyCalculated && result.scanFailure.failed()) {
        // the loads themselves cannot be calculated
        return ScanMessage(result.scanFailure, languageOffset);
    }
    return Replace(Text(kStringNoSizePasses, languageOffset), familyKey);
}

}  // namespace karvela
