#include "window_logic/check_area_texts.h"

#include <string_view>

#include "i18n/string_table.h"
#include "units/number_format.h"

namespace karvela {
namespace {

// The text with its placeholders %1, %2, ... replaced by the arguments, in order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text(pattern);
    int n = 1;
    for (const std::string_view argument : arguments) {
        const std::string marker = "%" + std::to_string(n++);
        const std::size_t at = text.find(marker);
        if (at != std::string::npos) {
            text.replace(at, marker.size(), argument);
        }
    }
    return text;
}

std::string Verdict(CheckBand band, int languageOffset) {
    switch (band) {
        case CheckBand::Comfortable:
            return std::string(LoadString(kStringCheckPasses, languageOffset));
        case CheckBand::Close:
            return std::string(LoadString(kStringCheckClose, languageOffset));
        case CheckBand::Over:
            break;
    }
    return std::string(LoadString(kStringCheckFails, languageOffset));
}

}  // namespace

BandColors ColorsOfBand(CheckBand band) {
    switch (band) {
        case CheckBand::Comfortable:
            return {{198, 239, 206}, {0, 97, 0}};
        case CheckBand::Close:
            return {{255, 235, 156}, {120, 70, 0}};
        case CheckBand::Over:
            break;
    }
    return {{255, 199, 206}, {156, 0, 6}};
}

std::string LimitCaption(bool cantilever) {
    return cantilever ? "2L/" : "L/";
}

CheckAreaTexts MakeCheckAreaTexts(const DesignCheck& check, double deflectionLimit,
                                  int languageOffset) {
    CheckAreaTexts texts;
    texts.limitCaption = LimitCaption(check.cantilever);
    if (check.stressUtilisation) {
        const double u = *check.stressUtilisation;
        texts.stress.banded = true;
        texts.stress.band = BandOf(u);
        texts.stress.text = UtilisationText(u) + " " + Verdict(texts.stress.band, languageOffset);
        texts.stress.tooltip =
            Fill(LoadString(kStringStressCheckTip, languageOffset), {UtilisationText(u)});
    } else {
        texts.stress.tooltip = LoadString(kStringNoStressCheck, languageOffset);
    }
    if (check.deflectionUtilisation) {
        const double u = *check.deflectionUtilisation;
        const std::string ratio = DeflectionRatioText(check);
        texts.deflection.banded = true;
        texts.deflection.band = BandOf(u);
        texts.deflection.text = ratio + " " + Verdict(texts.deflection.band, languageOffset);
        texts.deflection.tooltip =
            Fill(LoadString(kStringDeflectionCheckTip, languageOffset),
                 {ratio, LimitText(check, deflectionLimit), UtilisationText(u)});
        if (check.tipGoverns) {
            texts.deflection.tooltip +=
                "\n" + Fill(LoadString(kStringOverhangTipGoverns, languageOffset), {ratio});
        }
    }
    return texts;
}

std::string SelfWeightText(double load, double massPerMetre, char decimalSeparator,
                           int languageOffset) {
    return Fill(LoadString(kStringSelfWeightIncluded, languageOffset),
                {FormatNumber(load, "0.0", decimalSeparator),
                 FormatGeneral(massPerMetre, decimalSeparator)});
}

}  // namespace karvela
