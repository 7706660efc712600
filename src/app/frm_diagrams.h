#pragma once

#include <QByteArray>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "analysis/beam_scan.h"
#include "app/diagrams_painter.h"
#include "window_logic/diagram_model.h"

namespace karvela {

class ErrorReporter;

// The drawing surface of the diagrams, with the probe: a vertical line that follows the mouse
// and reads the beam where it stands. Near a support, a load point or an extreme (a few pixels)
// it snaps there; a click pins it (the mouse no longer moves it) and another click frees it.
// Left and Right move it a pixel, Ctrl with them to the previous or next snap position, Home and
// End to the beam's ends; the keys pin it too.
class DiagramsCanvas : public QWidget {
    Q_OBJECT

public:
    explicit DiagramsCanvas(QWidget* parent = nullptr);

    // The picture to draw; the model outlives the canvas' use of it (the window owns both).
    void setPicture(const DiagramsPicture& picture);
    const DiagramsPicture& picture() const { return picture_; }
    // Where the probe was put (m). It may lie beyond a beam made shorter since; what it reads is
    // held within the beam.
    std::optional<double> probeX() const { return picture_.probeX; }
    bool pinned() const { return picture_.pinned; }
    // Puts the probe at x (m), snapped when `snap`, or takes it away.
    void setProbe(std::optional<double> x, bool pinned);

    // The pixel column of x (m), and the position of a pixel column, on the current layout.
    double pixelOf(double x) const;
    double positionAt(double pixel) const;

    // How near (logical pixels) the probe must come to a snap position to jump onto it.
    static constexpr double kSnapPixels = 6.0;

signals:
    void probeMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The position under the pixel column, snapped when a snap position is near.
    double snappedPositionAt(double pixel) const;
    // One logical pixel's worth of beam, m.
    double pixelLength() const;

    DiagramsPicture picture_;
};

// Where the window keeps its files and reports failures; handed over by the main window.
struct DiagramsContext {
    std::filesystem::path settingsFolder;  // the view settings' file lives here
    ErrorReporter* reporter = nullptr;
    char decimalSeparator = '.';
    int languageOffset = 0;
};

// The diagrams window: the beam sketch and the diagrams of V, M, theta and w over one x axis,
// the probe's readout, the choice of drawing w and M downward or upward, and the exports. The
// main window gives it each recalculation's results (ShowDiagrams) or blanks it (Blank); it keeps
// its own copy of what it draws. Its place, size and the drawing choice are kept between runs in
// the view settings.
class FrmDiagrams : public QWidget {
    Q_OBJECT

public:
    explicit FrmDiagrams(DiagramsContext context, QWidget* parent = nullptr);
    ~FrmDiagrams() override;

    // The results of a run: drawn when they are current, else the window is blanked.
    void ShowDiagrams(const BeamState& state, const ScanResults& results,
                      const DiagramUnits& units);
    void Blank();
    void SetLanguage(int languageOffset);
    bool HasDiagrams() const { return model_.valid; }

    // True when the view settings held a place for the window (it was then put there).
    bool placeRestored() const { return placeRestored_; }

    // The exports. Each returns false, after telling the user, when the file cannot be written.
    void CopyPicture();
    bool SavePicture(const std::filesystem::path& path);  // .svg: scalable, else PNG
    bool SaveLines(const std::filesystem::path& path);

    // The drawing as a picture of the canvas' size at a pixel density, with the probe when it is
    // pinned.
    QImage RenderImage(qreal devicePixelRatio) const;
    QByteArray RenderSvg() const;

    // Asks for a file name to save to: caption, file-type filter, and the chosen one on return.
    // Tests put their own in place of the file dialog.
    using FileChooser = std::function<QString(const QString& caption, const QString& filters)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    DiagramsCanvas* picDiagrams = nullptr;
    QLabel* lblProbe = nullptr;
    QPushButton* cmdCopyDiagrams = nullptr;
    QPushButton* cmdSaveDiagrams = nullptr;
    QPushButton* cmdSaveLines = nullptr;
    QCheckBox* chkDownward = nullptr;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void configure();
    void connectControls();
    void load();

    void showProbe();
    void showTexts();
    void downwardToggled(bool downward);
    void savePictureClicked();
    void saveLinesClicked();
    void storeView();
    void reportNotWritten(const std::filesystem::path& path);
    DiagramsPicture exportedPicture() const;

    DiagramsContext context_;
    DiagramsModel model_;
    ScanResults results_;
    DiagramUnits units_;
    FileChooser chooseFile_;
    bool placeRestored_ = false;
    bool viewStored_ = false;
    bool everShown_ = false;  // a window never shown has no place worth keeping
};

}  // namespace karvela
