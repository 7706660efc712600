#include "app/window_font.h"

#include <QFile>
#include <QFontDatabase>

namespace karvela {

namespace {

// Debian's fonts-wine carries a Tahoma of the same metrics outside the system's font path.
constexpr const char* kTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf"};

// Narrow sans fonts first: the captions were fitted to Tahoma's widths.
constexpr const char* kFallbacks[] = {"Liberation Sans", "Arimo", "DejaVu Sans Condensed",
                                      "DejaVu Sans"};

bool HasFamily(const QString& family) {
    return QFontDatabase::families().contains(family);
}

QString ChooseFamily() {
    const QString tahoma = QStringLiteral("Tahoma");
    if (HasFamily(tahoma)) {
        return tahoma;
    }
    for (const char* path : kTahomaFiles) {
        if (QFile::exists(QString::fromLatin1(path))) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
            if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
                return QFontDatabase::applicationFontFamilies(id).front();
            }
        }
    }
    for (const char* family : kFallbacks) {
        if (HasFamily(QString::fromLatin1(family))) {
            return QString::fromLatin1(family);
        }
    }
    return QFont().family();
}

}  // namespace

QFont WindowFont() {
    static const QString family = ChooseFamily();
    QFont font(family);
    // 9 points at the 96 dots per inch the twips layout assumes, whatever the screen reports.
    font.setPixelSize(12);
    return font;
}

}  // namespace karvela
