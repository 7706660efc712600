#pragma once

class QWidget;

namespace karvela {

// Captions were fitted to one font in one language; another font or the Dutch texts can be wider
// than the control that shows them. Every label and button caption under `root` that would be cut
// gets its font made smaller, a step at a time down to 8 pixels (6 points), until it fits; a
// caption that fits keeps the window's font. The controls keep their places and sizes.
void FitCaptions(QWidget* root);

}  // namespace karvela
