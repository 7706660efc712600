// Renders the program's icon, drawn by the same code as the window's icon, into the folder layout
// of a desktop icon theme: NxN/apps/NAME.png for each size a desktop asks for, and
// scalable/apps/NAME.svg from the same painter calls. Run at build time; the installed files are
// its output.
#include <QGuiApplication>
#include <QImage>
#include <QSvgGenerator>
#include <cstdio>
#include <filesystem>
#include <string>

#include "resources/button_pictures.h"

namespace {

// The vector icon is drawn at the largest size, where every detail is in.
constexpr int kScalableSize = karvela::resources::kProgramIconSizes.back();

bool WritePng(const std::filesystem::path& themeFolder, const QString& name, int size) {
    const auto folder = themeFolder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    const QImage image =
        karvela::resources::PaintRecipe(karvela::resources::ProgramIconRecipe(size), 1.0).toImage();
    return image.save(QString::fromStdString((folder / (name.toStdString() + ".png")).string()),
                      "PNG");
}

bool WriteSvg(const std::filesystem::path& themeFolder, const QString& name) {
    const auto folder = themeFolder / "scalable" / "apps";
    std::filesystem::create_directories(folder);
    QSvgGenerator svg;
    svg.setFileName(QString::fromStdString((folder / (name.toStdString() + ".svg")).string()));
    svg.setSize(QSize(kScalableSize, kScalableSize));
    svg.setViewBox(QRect(0, 0, kScalableSize, kScalableSize));
    svg.setTitle(QStringLiteral("Karvela"));
    const karvela::resources::PictureRecipe recipe =
        karvela::resources::ProgramIconRecipe(kScalableSize);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    recipe.draw(painter);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s THEME_FOLDER ICON_NAME\n", argv[0]);
        return 2;
    }
    // Drawing needs a GUI application but no screen: a build machine has none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::filesystem::path themeFolder(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : karvela::resources::kProgramIconSizes) {
        if (!WritePng(themeFolder, name, size)) {
            std::fprintf(stderr, "render_icon: cannot write the %d pixel icon\n", size);
            return 1;
        }
    }
    if (!WriteSvg(themeFolder, name)) {
        std::fprintf(stderr, "render_icon: cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}
