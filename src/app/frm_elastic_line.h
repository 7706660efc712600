#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace karvela {

// The drawing surface keeps its picture in an image, so what was drawn survives being covered.
// The image holds device pixels: one plot pixel is a full block of them, so the dots stay crisp
// on a high-density screen instead of being smoothed by scaling.
class ElasticLineSurface : public QWidget {
    Q_OBJECT

public:
    explicit ElasticLineSurface(QWidget* parent = nullptr);

    void Clear();
    void SetPlotPixel(int x, int y, const QColor& color);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Allocate();  // blank image at the current size and density, then the dots again
    void Paint(int x, int y, QRgb rgb);
    QImage image_;
    // Every dot drawn since the last Clear: showing the window, moving it to a denser screen or
    // resizing it rebuilds the image from them instead of losing the drawing.
    std::vector<std::pair<QPoint, QRgb>> dots_;
};

// The plot of the last scan's deflection line in its own small tool window. The main window
// keeps it informed: DrawElasticline after every successful run, ClearElasticLine on every input
// change, and it learns from `closed` that the window is gone.
class FrmElasticLine : public QWidget {
    Q_OBJECT

public:
    explicit FrmElasticLine(int languageOffset, QWidget* parent = nullptr);

    // deflection: in metres at each sample; dblMax in metres; iCounter the index of the
    // last sample; iPosMax the sample of the maximum.
    void DrawElasticline(std::span<const double> deflection, double dblMax, std::int16_t iCounter,
                         std::int16_t iPosMax);
    void ClearElasticLine();
    void SetLanguage(int languageOffset);

    // Places this window below the main window (pixels, frame geometry), or at the bottom of the
    // work area. Returns the main window's new top in pixels when it has to move.
    std::optional<int> PlaceElasticLineWindow(const QRect& mainWindow,
                                              std::optional<QSize> workArea);

    ElasticLineSurface* picElasticLine = nullptr;
    QLabel* lblX0 = nullptr;
    QLabel* lblXL = nullptr;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace karvela
