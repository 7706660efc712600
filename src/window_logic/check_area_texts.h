#pragma once

#include <string>

#include "design/design_check.h"
#include "window_logic/form_colors.h"

namespace karvela {

// One line of the check area: the text, its tooltip, and the band its colour shows. A line that
// has nothing to show (no maximum stress known) has an empty text and no band.
struct CheckLine {
    std::string text;  // "53 % OK", "L/367 close"
    std::string tooltip;
    bool banded = false;
    CheckBand band = CheckBand::Comfortable;
};

struct CheckAreaTexts {
    CheckLine stress;
    CheckLine deflection;
    std::string limitCaption;  // before the n box: "L/", or "2L/" for a cantilever
};

// The colours of a band: a pale face with dark text of the same hue, readable on any desktop
// palette (the window takes a light palette of its own) and telling the bands apart by hue.
struct BandColors {
    Rgb face;
    Rgb text;
};
BandColors ColorsOfBand(CheckBand band);

// The texts of the check area for a calculated beam, in the language of `languageOffset`. The
// word after each number says what the colour says: OK (up to 90 %), close (up to 100 %) or not
// OK (above).
CheckAreaTexts MakeCheckAreaTexts(const DesignCheck& check, double deflectionLimit,
                                  int languageOffset);

// The caption before the n box when there are no results to check.
std::string LimitCaption(bool cantilever);

// The tooltip of the self-weight tick while it is included: the load and the mass per metre, with
// the user's decimal separator.
std::string SelfWeightText(double load, double massPerMetre, char decimalSeparator,
                           int languageOffset);

}  // namespace karvela
