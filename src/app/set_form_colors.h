#pragma once

class QWidget;

namespace karvela {

// Gives a window and its controls the program's colours, chosen by the controls' names.
void SetFormColors(QWidget* window);

}  // namespace karvela
