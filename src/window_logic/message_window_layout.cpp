/*
 * Computes the message window's outer size, client height and the places of its label and centred
 * OK button from the measured label and button sizes, all in twips.
 */
#include "window_logic/message_window_layout.h"

namespace karvela {

MessageWindowLayout ShowMessageLayout(int labelWidth, int labelHeight, int buttonWidth,
                                      int buttonHeight) {
    MessageWindowLayout layout;
    layout.windowWidth = labelWidth + 600;
    layout.windowHeight = labelHeight + 1450;
    layout.clientHeight = layout.windowHeight - kMessageTitleBarAndBorders;
    layout.label = {300, 240, labelWidth, labelHeight};
    layout.button = {(layout.windowWidth - buttonWidth) / 2, layout.windowHeight - 1000,
                     buttonWidth, buttonHeight};
    return layout;
}

}  // namespace karvela
