#include "resources/pictures.h"

// Placeholder until the drawings exist: every picture is unknown.
namespace karvela::resources {

QSize PictureSize(int) { return {}; }
QPixmap Picture(int, qreal) { return {}; }
QSize NamedPictureSize(const QString&) { return {}; }
QPixmap NamedPicture(const QString&, qreal) { return {}; }
QIcon WindowIcon() { return {}; }

}  // namespace karvela::resources
