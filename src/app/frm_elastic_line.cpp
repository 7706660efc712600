/*
 * Shows the deflection line of the last scan in a small fixed-size tool window. FrmElasticLine
 * sizes itself and its children from twips, turns the deflection samples into dots through
 * PlanElasticLine, and places itself next to the main window through PlanElasticLinePlacement,
 * converting between pixels and twips. ElasticLineSurface records every dot in a list and paints
 * it into an image of device pixels. It rebuilds that image from the list whenever the size or the
 * pixel density changes, so paintEvent only copies the image.
 */
#include "app/frm_elastic_line.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "i18n/string_table.h"
#include "output/elastic_line_plot.h"
#include "window_logic/twips.h"

namespace karvela {
namespace {

constexpr int kWindowWidth = 11400;  // twips
constexpr int kWindowHeight = 3165;

}  // namespace

ElasticLineSurface::ElasticLineSurface(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picElasticLine"));
    setAutoFillBackground(false);
}

void ElasticLineSurface::Allocate() {
    // The image is sized in device pixels, rounded up: 760 × 213 at 1.25 gives 950 × 267.
    const qreal ratio = devicePixelRatioF();
    image_ = QImage(QSize(static_cast<int>(std::ceil(width() * ratio)),
                          static_cast<int>(std::ceil(height() * ratio))),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(palette().color(QPalette::Base));
    // Replays the recorded dots, so a resize or a density change keeps the drawing.
    for (const auto& [point, rgb] : dots_) {
        Paint(point.x(), point.y(), rgb);
    }
}

void ElasticLineSurface::Clear() {
    // The list is emptied before Allocate, so nothing is replayed.
    dots_.clear();
    Allocate();
    update();
}

void ElasticLineSurface::SetPlotPixel(int x, int y, const QColor& color) {
    // Points outside the widget are dropped and not recorded.
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return;
    }
    dots_.emplace_back(QPoint(x, y), color.rgb());
    Paint(x, y, color.rgb());
    // Repaints only the dot's own square.
    update(x, y, 1, 1);
}

void ElasticLineSurface::Paint(int x, int y, QRgb rgb) {
    const qreal ratio = image_.devicePixelRatio();
    // Each plot pixel covers the device pixels from floor(x·r) to floor((x+1)·r), so neighbouring
    // blocks tile without gaps or overlap. At r = 1.5, x = 2 gets column 3 and x = 3 gets columns
    // 4 and 5.
    const int left = static_cast<int>(std::floor(x * ratio));
    const int top = static_cast<int>(std::floor(y * ratio));
    const int right = static_cast<int>(std::floor((x + 1) * ratio));
    const int bottom = static_cast<int>(std::floor((y + 1) * ratio));
    for (int py = top; py < bottom && py < image_.height(); ++py) {
        for (int px = left; px < right && px < image_.width(); ++px) {
            image_.setPixel(px, py, rgb);
        }
    }
}

void ElasticLineSurface::paintEvent(QPaintEvent* /*event*/) {
    // The density can change without a resize, for example on moving to another screen, so it is
    // checked here.
    if (image_.devicePixelRatio() != devicePixelRatioF()) {
        Allocate();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}

void ElasticLineSurface::resizeEvent(QResizeEvent* /*event*/) {
    Allocate();
}

FrmElasticLine::FrmElasticLine(int languageOffset, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmElasticLine"));
    setFixedSize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight));
    if (parentWidget() != nullptr) {
        // A window of its own inherits neither; the main window's palette keeps the black axis
        // and the labels readable on a dark desktop too.
        setFont(parentWidget()->font());
        setPalette(parentWidget()->palette());
    }

    picElasticLine = new ElasticLineSurface(this);
    picElasticLine->setGeometry(TwipsToPixels(60), TwipsToPixels(-20), TwipsToPixels(11279),
                                TwipsToPixels(3200));

    // The beam's ends; symbols, not translated.
    lblX0 = new QLabel(QStringLiteral("X=0"), this);
    lblX0->setObjectName(QStringLiteral("lblX0"));
    lblX0->move(TwipsToPixels(45), TwipsToPixels(2745));
    lblXL = new QLabel(QStringLiteral("X=L"), this);
    lblXL->setObjectName(QStringLiteral("lblXL"));
    lblXL->adjustSize();
    lblXL->move(TwipsToPixels(10935), TwipsToPixels(2745));
    // Translucent and raised, so the labels sit above the plot and the dots show around them.
    for (QLabel* label : {lblX0, lblXL}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->adjustSize();
        label->raise();
    }
    // When its text pushes X=L past the right edge, the label is moved to end one pixel inside.
    if (lblXL->geometry().right() >= width()) {
        lblXL->move(width() - lblXL->width() - 1, lblXL->y());
    }
    SetLanguage(languageOffset);
}

void FrmElasticLine::SetLanguage(int languageOffset) {
    setWindowTitle(QString::fromUtf8(LoadString(kStringElasticLineCaption, languageOffset)));
    // The plot is a picture: a screen reader needs words for it.
    picElasticLine->setAccessibleName(windowTitle());
    picElasticLine->setAccessibleDescription(
        QString::fromUtf8(LoadString(kStringElasticLineDescription, languageOffset)));
}

void FrmElasticLine::ClearElasticLine() {
    picElasticLine->Clear();
}

void FrmElasticLine::DrawElasticline(std::span<const double> deflection, double dblMax,
                                     std::int16_t iCounter, std::int16_t iPosMax) {
    // Clears first, so each call shows only the current line.
    picElasticLine->Clear();
    const ElasticLinePlot plot = PlanElasticLine(deflection, dblMax, iCounter, iPosMax,
                                                 picElasticLine->width(), picElasticLine->height());
    // Each sample puts its blue dot and then its axis dot, so the axis shows through a curve that
    // crosses it.
    for (std::size_t i = 0; i < plot.axis.size(); ++i) {
        if (i < plot.curve.size()) {
            picElasticLine->SetPlotPixel(plot.curve[i].x, plot.curve[i].y, QColor(0, 0, 255));
        }
        picElasticLine->SetPlotPixel(plot.axis[i].x, plot.axis[i].y, Qt::black);
    }
    // The cross dots come last, so they lie on top of the curve and the axis.
    for (const PlotPixel& pixel : plot.cross) {
        picElasticLine->SetPlotPixel(pixel.x, pixel.y, QColor(255, 0, 0));
    }
}

std::optional<int> FrmElasticLine::PlaceElasticLineWindow(const QRect& mainWindow,
                                                          std::optional<QSize> workArea) {
    PlacementInput in;
    if (workArea) {
        // Without a work area the field keeps its default.
        in.workAreaHeight = PixelsToTwips(workArea->height());
    }
    in.mainLeft = PixelsToTwips(mainWindow.x());
    in.mainTop = PixelsToTwips(mainWindow.y());
    in.mainWidth = PixelsToTwips(mainWindow.width());
    in.mainHeight = PixelsToTwips(mainWindow.height());
    in.width = PixelsToTwips(frameGeometry().width());
    in.height = PixelsToTwips(frameGeometry().height());
    const Placement placement = PlanElasticLinePlacement(in);
    move(TwipsToPixels(placement.left), TwipsToPixels(placement.top));
    // The main window's new top is returned only when the plan moves it.
    if (placement.mainTop) {
        return TwipsToPixels(*placement.mainTop);
    }
    return std::nullopt;
}

void FrmElasticLine::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace karvela
