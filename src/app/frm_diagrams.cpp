/*
 * Draws the beam's diagrams in a tool window and lets the user read them with a probe. The main
 * window hands over each run's results through ShowDiagrams, which builds a model the window owns;
 * the canvas's picture holds a pointer to that model. Blank swaps in an empty model. The canvas
 * paints through PaintDiagrams and moves the probe by mouse and keys, and each change emits
 * probeMoved so the window rewrites the readout label. The exports render the same picture as an
 * image, SVG or CSV, leaving out an unpinned probe. Place, size and drawing direction are read at
 * construction and stored once, on close or destruction, and only if the window was ever shown.
 */
#include "app/frm_diagrams.h"

#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <cmath>

#include "app/my_msgbox.h"
#include "app/ui_text.h"
#include "persistence/file_access.h"
#include "persistence/view_settings.h"
#include "window_logic/diagram_csv.h"

namespace karvela {

namespace {

// The window's keys in the view settings.
constexpr std::string_view kKeyLeft = "diagrams.left";
constexpr std::string_view kKeyTop = "diagrams.top";
constexpr std::string_view kKeyWidth = "diagrams.width";
constexpr std::string_view kKeyHeight = "diagrams.height";
// Also stored the moment the box is toggled, not only when the window closes.
constexpr std::string_view kKeyDownward = "diagrams.downward";

// Used until load finds a stored size; kSmallestSize is both the window's minimum and the lower
// bound for a stored size.
constexpr QSize kFirstSize(900, 760);
constexpr QSize kSmallestSize(560, 460);

}  // namespace

DiagramsCanvas::DiagramsCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picDiagrams"));
    // Without tracking, move events would arrive only while a button is held, and the free probe
    // could not follow the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt skips erasing the background before paintEvent, so what shows is only what PaintDiagrams
    // draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramsCanvas::setPicture(const DiagramsPicture& picture) {
    // Without results the probe is not drawn but keeps its place and pin: every keystroke
    // blanks the results before the new ones come. On a shorter beam it reads the end (ProbeAt
    // holds it within the beam) and comes back to its place when the beam grows again, as the
    // length is typed digit by digit.
    picture_ = picture;
    update();
    emit probeMoved();
}

void DiagramsCanvas::setProbe(std::optional<double> x, bool pinned) {
    // With no valid model the call is ignored, so the probe keeps its old place and pin.
    if (picture_.model == nullptr || !picture_.model->valid) {
        return;
    }
    // Holds the probe on the beam: with L = 5 m, x = 7.2 becomes 5. Taking the probe away always
    // unpins it.
    picture_.probeX =
        x ? std::optional<double>(std::clamp(*x, 0.0, picture_.model->L)) : std::nullopt;
    picture_.pinned = x.has_value() && pinned;
    update();
    emit probeMoved();
}

double DiagramsCanvas::pixelOf(double x) const {
    // The layout is rebuilt from the current size and font on every call, so the mapping follows
    // resizes. With no model the beam counts as 0 m long.
    const double L = picture_.model != nullptr ? picture_.model->L : 0.0;
    return DiagramsXMap(DiagramsBands(size(), font()), L).ToPixel(x);
}

double DiagramsCanvas::positionAt(double pixel) const {
    const double L = picture_.model != nullptr ? picture_.model->L : 0.0;
    return DiagramsXMap(DiagramsBands(size(), font()), L).ToValue(pixel);
}

double DiagramsCanvas::pixelLength() const {
    // The metres that one logical pixel spans. The absolute value keeps it positive whichever way
    // the map runs. If 500 columns span a 10 m beam, this gives 0.02 m.
    return std::fabs(positionAt(1.0) - positionAt(0.0));
}

double DiagramsCanvas::snappedPositionAt(double pixel) const {
    const double x = positionAt(pixel);
    if (picture_.model == nullptr) {
        return x;
    }
    // The snap distance is kSnapPixels turned into metres: 6 × 0.02 m = 0.12 m. When no snap
    // position lies that near, the unsnapped x is kept.
    return SnapTo(picture_.model->snapPositions, x, kSnapPixels * pixelLength()).value_or(x);
}

void DiagramsCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintDiagrams(painter, size(), font(), picture_);
    if (hasFocus()) {
        // The keys move the probe only here: show where they go.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void DiagramsCanvas::focusInEvent(QFocusEvent* event) {
    // Repaints so the dotted focus frame appears; focusOutEvent repaints to remove it.
    update();
    QWidget::focusInEvent(event);
}

void DiagramsCanvas::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void DiagramsCanvas::mouseMoveEvent(QMouseEvent* event) {
    // A pinned probe ignores the mouse; a free one follows it, snapping as it goes.
    if (!picture_.pinned) {
        setProbe(snappedPositionAt(event->position().x()), false);
    }
    QWidget::mouseMoveEvent(event);
}

void DiagramsCanvas::mousePressEvent(QMouseEvent* event) {
    // A left click toggles the pin. Either way the probe jumps to the click, pinned if it was free
    // and free if it was pinned. Focus moves here so the arrow keys work next. Other buttons go to
    // the base class.
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        if (picture_.pinned) {
            setProbe(snappedPositionAt(event->position().x()), false);
        } else {
            setProbe(snappedPositionAt(event->position().x()), true);
        }
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DiagramsCanvas::keyPressEvent(QKeyEvent* event) {
    // Without a valid model the keys go to the base class, so navigation such as Tab still works.
    if (picture_.model == nullptr || !picture_.model->valid) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool jump = (event->modifiers() & Qt::ControlModifier) != 0;
    std::optional<ProbeStep> step;
    switch (event->key()) {
        case Qt::Key_Left:
            step = jump ? ProbeStep::PreviousSnap : ProbeStep::Left;
            break;
        case Qt::Key_Right:
            step = jump ? ProbeStep::NextSnap : ProbeStep::Right;
            break;
        case Qt::Key_Home:
            step = ProbeStep::Home;
            break;
        case Qt::Key_End:
            step = ProbeStep::End;
            break;
        default:
            break;
    }
    // Keys other than the four arrows and ends are left for the base class.
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A probe not yet shown starts from the left end, one beyond a shortened beam from its end.
    const double from = std::clamp(picture_.probeX.value_or(0.0), 0.0, picture_.model->L);
    // The step size is one pixel's worth of beam. Every key step pins the probe.
    setProbe(StepProbe(*picture_.model, from, *step, pixelLength()), true);
    event->accept();
}

FrmDiagrams::FrmDiagrams(DiagramsContext context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      context_(std::move(context)) {
    // Order matters. The controls must exist before configure names them. The connections must be
    // made before load, so that load's showTexts and Blank reach showProbe through probeMoved and
    // the label starts right.
    buildControls();
    configure();
    connectControls();
    load();
}

FrmDiagrams::~FrmDiagrams() {
    // Closing the main window takes this one with it without a close of its own.
    storeView();
}

void FrmDiagrams::buildControls() {
    picDiagrams = new DiagramsCanvas(this);
    lblProbe = new QLabel(this);
    cmdCopyDiagrams = new QPushButton(this);
    cmdSaveDiagrams = new QPushButton(this);
    cmdSaveLines = new QPushButton(this);
    chkDownward = new QCheckBox(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopyDiagrams);
    buttons->addWidget(cmdSaveDiagrams);
    buttons->addWidget(cmdSaveLines);
    buttons->addStretch(1);
    buttons->addWidget(chkDownward);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    // Stretch factor 1 gives the canvas all spare height; the buttons and the label keep their
    // natural size.
    layout->addWidget(picDiagrams, 1);
    layout->addWidget(lblProbe);
}

void FrmDiagrams::configure() {
    setObjectName(QStringLiteral("frmDiagrams"));
    if (parentWidget() != nullptr) {
        // A window of its own inherits neither.
        setFont(parentWidget()->font());
        setPalette(parentWidget()->palette());
    }
    cmdCopyDiagrams->setObjectName(QStringLiteral("cmdCopyDiagrams"));
    cmdSaveDiagrams->setObjectName(QStringLiteral("cmdSaveDiagrams"));
    cmdSaveLines->setObjectName(QStringLiteral("cmdSaveLines"));
    chkDownward->setObjectName(QStringLiteral("chkDownward"));
    lblProbe->setObjectName(QStringLiteral("lblProbe"));
    lblProbe->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps the readout row at least one line high, also while the label is cleared.
    lblProbe->setMinimumHeight(lblProbe->fontMetrics().height() + 6);
    setMinimumSize(kSmallestSize);
    resize(kFirstSize);
    // Checked before connectControls runs, so this default triggers neither downwardToggled nor a
    // store.
    chkDownward->setChecked(true);
    picDiagrams->setFocus();
    // The default chooser is the save dialog; setFileChooser replaces it.
    chooseFile_ = [this](const QString& caption, const QString& filters) {
        return QFileDialog::getSaveFileName(this, caption, QString(), filters);
    };
}

void FrmDiagrams::connectControls() {
    connect(picDiagrams, &DiagramsCanvas::probeMoved, this, &FrmDiagrams::showProbe);
    connect(chkDownward, &QCheckBox::toggled, this, &FrmDiagrams::downwardToggled);
    connect(cmdCopyDiagrams, &QPushButton::clicked, this, &FrmDiagrams::CopyPicture);
    connect(cmdSaveDiagrams, &QPushButton::clicked, this, &FrmDiagrams::savePictureClicked);
    connect(cmdSaveLines, &QPushButton::clicked, this, &FrmDiagrams::saveLinesClicked);
}

void FrmDiagrams::load() {
    const ViewSettings view = LoadViewSettings(context_.settingsFolder, context_.reporter);
    if (const std::optional<bool> downward = view.GetBool(kKeyDownward)) {
        chkDownward->setChecked(*downward);
    }
    const std::optional<int> width = view.GetInt(kKeyWidth);
    const std::optional<int> height = view.GetInt(kKeyHeight);
    if (width && height) {
        // Both values are needed. The size is held between kSmallestSize and 8000 × 8000: a stored
        // 300 × 9000 becomes 560 × 8000.
        resize(QSize(*width, *height).expandedTo(kSmallestSize).boundedTo(QSize(8000, 8000)));
    }
    const std::optional<int> left = view.GetInt(kKeyLeft);
    const std::optional<int> top = view.GetInt(kKeyTop);
    if (left && top) {
        move(*left, *top);
        // Tells the caller that a stored place was used, so it need not place the window itself.
        placeRestored_ = true;
    }
    showTexts();
    Blank();
}

void FrmDiagrams::ShowDiagrams(const BeamState& state, const ScanResults& results,
                               const DiagramUnits& units) {
    // The model is built from the window's own copy of the results, and SaveLines later reads that
    // same copy.
    results_ = results;
    units_ = units;
    model_ = BuildDiagramsModel(state, results_);
    // Starting from the current picture keeps the probe, pin, language and direction; only the
    // model and units change. The picture points at model_, which lives as long as the window.
    DiagramsPicture picture = picDiagrams->picture();
    picture.model = &model_;
    picture.units = units_;
    picDiagrams->setPicture(picture);
    for (QPushButton* button : {cmdCopyDiagrams, cmdSaveDiagrams, cmdSaveLines}) {
        button->setEnabled(model_.valid);
    }
}

void FrmDiagrams::Blank() {
    model_ = DiagramsModel{};
    DiagramsPicture picture = picDiagrams->picture();
    picture.model = &model_;
    picDiagrams->setPicture(picture);
    // The exports stay disabled until ShowDiagrams brings a valid model.
    for (QPushButton* button : {cmdCopyDiagrams, cmdSaveDiagrams, cmdSaveLines}) {
        button->setEnabled(false);
    }
}

void FrmDiagrams::SetLanguage(int languageOffset) {
    context_.languageOffset = languageOffset;
    showTexts();
}

void FrmDiagrams::showTexts() {
    const int offset = context_.languageOffset;
    setWindowTitle(UiText(kStringDiagramsCaption, offset));
    cmdCopyDiagrams->setText(UiText(kStringCopyDiagrams, offset));
    cmdSaveDiagrams->setText(UiText(kStringSaveDiagrams, offset));
    cmdSaveLines->setText(UiText(kStringSaveLines, offset));
    chkDownward->setText(UiText(kStringDrawDownward, offset));
    picDiagrams->setAccessibleName(UiText(kStringDiagramsDescription, offset));
    // The drawn labels use the picture's language and decimal separator, so they follow
    // SetLanguage as well.
    DiagramsPicture picture = picDiagrams->picture();
    picture.languageOffset = offset;
    picture.decimalSeparator = context_.decimalSeparator;
    picture.downward = chkDownward->isChecked();
    picDiagrams->setPicture(picture);
}

void FrmDiagrams::showProbe() {
    // There are three readouts: empty without a valid model, the hint while there is no probe or
    // ProbeAt reads nothing, and otherwise the values, marked when pinned.
    if (!model_.valid) {
        lblProbe->clear();
        return;
    }
    const std::optional<double> x = picDiagrams->probeX();
    const std::optional<ProbeValues> probe = x ? ProbeAt(model_, *x) : std::nullopt;
    if (!probe) {
        lblProbe->setText(UiText(kStringProbeHint, context_.languageOffset));
        return;
    }
    QString text = ToQString(ProbeReadout(model_, *probe, units_, context_.decimalSeparator));
    if (picDiagrams->pinned()) {
        text += QStringLiteral("   ") + UiText(kStringProbePinned, context_.languageOffset);
    }
    lblProbe->setText(text);
}

void FrmDiagrams::downwardToggled(bool downward) {
    DiagramsPicture picture = picDiagrams->picture();
    picture.downward = downward;
    picDiagrams->setPicture(picture);
    // Only the direction key goes into these changes.
    ViewSettings changes;
    changes.SetBool(kKeyDownward, downward);
    StoreViewSettings(context_.settingsFolder, changes, context_.reporter);
}

DiagramsPicture FrmDiagrams::exportedPicture() const {
    // A probe that only follows the mouse is where the mouse last passed on its way to the
    // button: a picture keeps only a pinned one.
    DiagramsPicture picture = picDiagrams->picture();
    if (!picture.pinned) {
        picture.probeX.reset();
    }
    return picture;
}

QImage FrmDiagrams::RenderImage(qreal devicePixelRatio) const {
    const QSize size = picDiagrams->size();
    // Sized in device pixels, rounded up: a 900 × 700 canvas at ratio 1.5 gives 1350 × 1050.
    // Setting the ratio lets the painter work in the canvas's logical size.
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // White, so the export does not depend on the screen palette.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintDiagrams(painter, size, picDiagrams->font(), exportedPicture());
    return image;
}

QByteArray FrmDiagrams::RenderSvg() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(picDiagrams->size());
    generator.setViewBox(QRect(QPoint(0, 0), picDiagrams->size()));
    generator.setTitle(windowTitle());
    {
        QPainter painter(&generator);
        PaintDiagrams(painter, picDiagrams->size(), picDiagrams->font(), exportedPicture());
    }
    return bytes;
}

void FrmDiagrams::CopyPicture() {
    if (!model_.valid) {
        return;
    }
    // Uses the canvas's density, so the clipboard image is as sharp as the screen.
    QGuiApplication::clipboard()->setImage(RenderImage(picDiagrams->devicePixelRatioF()));
}

bool FrmDiagrams::SavePicture(const std::filesystem::path& path) {
    QByteArray bytes;
    // An extension of .svg or .SVG gives SVG; every other path gets PNG bytes.
    if (path.extension() == ".svg" || path.extension() == ".SVG") {
        bytes = RenderSvg();
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        RenderImage(picDiagrams->devicePixelRatioF()).save(&buffer, "PNG");
    }
    // Empty output counts as a failure, the same as a failed write, and both tell the user.
    if (bytes.isEmpty() ||
        !WriteBytesToDisk(path, std::string_view(bytes.constData(), bytes.size()),
                          context_.reporter)) {
        reportNotWritten(path);
        return false;
    }
    return true;
}

bool FrmDiagrams::SaveLines(const std::filesystem::path& path) {
    const std::string text = DiagramLinesCsv(model_, results_, units_);
    // An empty CSV text is reported as not written.
    if (text.empty() || !WriteFileToDisk(path, WriteMode::Output, text, context_.reporter)) {
        reportNotWritten(path);
        return false;
    }
    return true;
}

void FrmDiagrams::savePictureClicked() {
    const int offset = context_.languageOffset;
    QString name = chooseFile_(
        UiText(kStringSaveDiagrams, offset).remove(QLatin1Char('&')),
        UiText(kStringPngFilter, offset) + QStringLiteral(";;") + UiText(kStringSvgFilter, offset));
    if (name.isEmpty()) {
        return;
    }
    // A name without .png or .svg gets .png: "beam" becomes "beam.png", while "beam.svg" is kept.
    // The result is ignored because SavePicture has already told the user of a failure.
    if (!name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".png");
    }
    SavePicture(std::filesystem::path(name.toStdString()));
}

void FrmDiagrams::saveLinesClicked() {
    const int offset = context_.languageOffset;
    QString name = chooseFile_(UiText(kStringSaveLines, offset).remove(QLatin1Char('&')),
                               UiText(kStringCsvFilter, offset));
    if (name.isEmpty()) {
        return;
    }
    // "lines.txt" becomes "lines.txt.csv".
    if (!name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".csv");
    }
    SaveLines(std::filesystem::path(name.toStdString()));
}

void FrmDiagrams::reportNotWritten(const std::filesystem::path& path) {
    ShowMessage(UiText(kStringFileNotWritten, context_.languageOffset) + QLatin1Char(' ') +
                    QString::fromStdString(path.string()),
                this);
}

void FrmDiagrams::storeView() {
    if (viewStored_ || !everShown_) {
        return;
    }
    viewStored_ = true;
    ViewSettings changes;
    const QRect place = geometry();
    // x() and y() are the frame's position and the width and height are the client size, matching
    // what move and resize take in load.
    changes.SetInt(kKeyLeft, x());
    changes.SetInt(kKeyTop, y());
    changes.SetInt(kKeyWidth, place.width());
    changes.SetInt(kKeyHeight, place.height());
    changes.SetBool(kKeyDownward, chkDownward->isChecked());
    StoreViewSettings(context_.settingsFolder, changes, context_.reporter);
}

void FrmDiagrams::showEvent(QShowEvent* event) {
    // Lets storeView know the window has a place worth keeping.
    everShown_ = true;
    QWidget::showEvent(event);
}

void FrmDiagrams::closeEvent(QCloseEvent* event) {
    storeView();
    // Stores first, then tells the main window the window is gone.
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace karvela
