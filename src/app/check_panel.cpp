/*
 * Builds the "Check" group box that shows the stress and deflection results, the L/n
 * deflection-limit box, the self-weight tick and the lightest-profile button, and turns user edits
 * into signals. The constructor creates the child widgets, then names, places and fills them, then
 * wires them. Because the wiring comes last, the default "300" set in configure announces nothing.
 * Results arrive through showCheck or clearCheck, and both colour each result line through
 * showLine. The choose methods set controls from code with choosing_ raised, so their change
 * handlers stay silent.
 */
#include "app/check_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "app/caption_fit.h"
#include "app/frame_geometry.h"
#include "app/ui_text.h"

namespace karvela {
namespace {

// Inside the frame, twips: three rows as in the groups beside it. The stress line is wide; the
// deflection row shares its width with the n box, the last row with the button.
constexpr int kRowTops[3] = {270, 570, 870};
// Rows start 300 twips apart and are 270 high, which leaves a 30-twip gap between them.
constexpr int kRowHeight = 270;
constexpr int kCaptionLeft = 90;
constexpr int kRight = 2160;  // right edge of the rows, inside the frame's border
// The largest n the box takes: L/99999 is far beyond any practical limit.
constexpr int kLargestLimit = 99999;

QColor ToColor(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

// configure dereferences every control pointer, so it must follow buildControls. connectControls
// comes last so the default values set in configure emit no signals.
CheckPanel::CheckPanel(QWidget* parent) : QGroupBox(parent) {
    buildControls();
    configure();
    connectControls();
}

void CheckPanel::buildControls() {
    lblCheckStress_ = new QLabel(this);
    lblStressCheck_ = new QLabel(this);
    lblDeflectionLimit_ = new QLabel(this);
    cboDeflectionLimit_ = new QComboBox(this);
    lblDeflectionCheck_ = new QLabel(this);
    chkSelfWeight_ = new QCheckBox(this);
    cmdLightestProfile_ = new QPushButton(this);
}

void CheckPanel::configure() {
    setObjectName(QStringLiteral("framCheck"));
    lblCheckStress_->setObjectName(QStringLiteral("lblCheckStress"));
    lblStressCheck_->setObjectName(QStringLiteral("lblStressCheck"));
    lblDeflectionLimit_->setObjectName(QStringLiteral("lblDeflectionLimit"));
    cboDeflectionLimit_->setObjectName(QStringLiteral("cboDeflectionLimit"));
    lblDeflectionCheck_->setObjectName(QStringLiteral("lblDeflectionCheck"));
    chkSelfWeight_->setObjectName(QStringLiteral("chkSelfWeight"));
    cmdLightestProfile_->setObjectName(QStringLiteral("cmdLightestProfile"));

    // Turns left and right edges into a width: row(870, 270, 2160) gives left 870, top 270, width
    // 1290, height 270.
    const auto row = [](int left, int top, int right) {
        return TwipsGeometry(left, top, right - left, kRowHeight);
    };
    // Boxes and buttons stand a little taller than the labels, centred on the row.
    const auto tall = [](int left, int top, int right) {
        // The widget reaches 15 twips above and below the row. The combo box at 330..1080 on the
        // second row gets top 555 and height 300.
        return TwipsGeometry(left, top - 15, right - left, kRowHeight + 30);
    };
    lblCheckStress_->setGeometry(row(kCaptionLeft, kRowTops[0], 840));
    lblStressCheck_->setGeometry(row(870, kRowTops[0], kRight));
    lblDeflectionLimit_->setGeometry(row(kCaptionLeft, kRowTops[1], 330));
    cboDeflectionLimit_->setGeometry(tall(330, kRowTops[1], 1080));
    lblDeflectionCheck_->setGeometry(row(1095, kRowTops[1], kRight));
    chkSelfWeight_->setGeometry(row(60, kRowTops[2], 1290));
    cmdLightestProfile_->setGeometry(tall(1305, kRowTops[2], kRight));

    // Only the two result labels get a filled, sunken background, so the Window colour that
    // showLine puts in their palette is painted.
    for (QLabel* value : {lblStressCheck_, lblDeflectionCheck_}) {
        value->setAutoFillBackground(true);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignCenter);
    }
    // NoInsert keeps typed values out of the list, so the list holds only kDeflectionLimits.
    cboDeflectionLimit_->setEditable(true);
    cboDeflectionLimit_->setInsertPolicy(QComboBox::NoInsert);
    for (const double n : kDeflectionLimits) {
        cboDeflectionLimit_->addItem(QString::number(n));
    }
    // The validator accepts integers from 1 to 99999 only, and its parent is the combo box, so it
    // is deleted with the box.
    cboDeflectionLimit_->lineEdit()->setValidator(
        new QIntValidator(1, kLargestLimit, cboDeflectionLimit_));
    cboDeflectionLimit_->setCurrentText(QStringLiteral("300"));
    // Starts with empty result lines and the caption for a beam that is not a cantilever.
    clearCheck(false);
}

void CheckPanel::connectControls() {
    connect(cboDeflectionLimit_, &QComboBox::currentTextChanged, this, [this](const QString&) {
        // The lambda ignores the text it is passed and rereads the box. An empty or non-positive
        // box, such as the one chooseDeflectionLimit(0) leaves, emits nothing.
        if (const auto n = readDeflectionLimit(); n && !choosing_) {
            emit deflectionLimitChanged(*n);
        }
    });
    connect(chkSelfWeight_, &QCheckBox::toggled, this, [this](bool on) {
        if (!choosing_) {
            emit selfWeightToggled(on);
        }
    });
    connect(cmdLightestProfile_, &QPushButton::clicked, this, &CheckPanel::lightestRequested);
    // A shortcut of its own: a button's caption sets the button's shortcut to its access key.
    auto* lightestKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    // With a window context, the key works anywhere in the window that holds the panel, not only
    // while the button has focus.
    lightestKey->setContext(Qt::WindowShortcut);
    connect(lightestKey, &QShortcut::activated, this, [this] {
        // A shortcut does not follow the button's enabled state, so the check keeps the key inert
        // while enableProfileChecks has disabled the button.
        if (cmdLightestProfile_->isEnabled()) {
            emit lightestRequested();
        }
    });
}

// The deflection-limit caption is not set here; showCheck and clearCheck set it.
void CheckPanel::showTexts(int languageOffset) {
    setTitle(UiText(kStringCheck, languageOffset));
    lblCheckStress_->setText(UiText(kStringCheckStress, languageOffset));
    chkSelfWeight_->setText(UiText(kStringSelfWeight, languageOffset));
    // Kept so that showSelfWeightTip with an empty tip can return to the language's own text.
    selfWeightTip_ = UiText(kStringSelfWeightTip, languageOffset);
    chkSelfWeight_->setToolTip(selfWeightTip_);
    cmdLightestProfile_->setText(UiText(kStringLightestProfile, languageOffset));
    cmdLightestProfile_->setToolTip(UiText(kStringLightestProfileTip, languageOffset));
    const QString limitTip = UiText(kStringDeflectionLimitTip, languageOffset);
    cboDeflectionLimit_->setToolTip(limitTip);
    lblDeflectionLimit_->setToolTip(limitTip);
}

// A banded line takes its face and text colours from its band. Any other line, including the
// default one that clearCheck passes, gets a near-white face with black text.
void CheckPanel::showLine(QLabel* label, const CheckLine& line) {
    label->setText(ToQString(line.text));
    label->setToolTip(ToQString(line.tooltip));
    // The palette is copied, changed and set back, which keeps the label's other roles.
    QPalette palette = label->palette();
    if (line.banded) {
        const BandColors colors = ColorsOfBand(line.band);
        palette.setColor(QPalette::Window, ToColor(colors.face));
        palette.setColor(QPalette::WindowText, ToColor(colors.text));
    } else {
        palette.setColor(QPalette::Window, QColor(250, 251, 255));
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    label->setPalette(palette);
}

void CheckPanel::showCheck(const CheckAreaTexts& texts) {
    showLine(lblStressCheck_, texts.stress);
    showLine(lblDeflectionCheck_, texts.deflection);
    lblDeflectionLimit_->setText(ToQString(texts.limitCaption));
    // A long verdict ("L/1234 niet OK") gets a smaller font rather than losing its end.
    FitCaptions(this);
}

void CheckPanel::clearCheck(bool cantilever) {
    showLine(lblStressCheck_, {});
    showLine(lblDeflectionCheck_, {});
    lblDeflectionLimit_->setText(ToQString(LimitCaption(cantilever)));
}

std::optional<double> CheckPanel::readDeflectionLimit() const {
    bool ok = false;
    // "300" gives 300. Text that is not an integer fails toInt, and zero or a negative number is
    // refused as well.
    const int n = cboDeflectionLimit_->currentText().toInt(&ok);
    if (!ok || n <= 0) {
        return std::nullopt;
    }
    return n;
}

void CheckPanel::chooseDeflectionLimit(double n) {
    choosing_ = true;
    // No limit (n = 0): an empty box, as the deflection is not checked.
    cboDeflectionLimit_->setCurrentText(n > 0.0 ? QString::number(std::round(n)) : QString());
    // The signal is delivered inside setCurrentText, so the flag is still raised when the handler
    // runs.
    choosing_ = false;
}

bool CheckPanel::readSelfWeight() const {
    return chkSelfWeight_->isChecked();
}

void CheckPanel::chooseSelfWeight(bool on) {
    choosing_ = true;
    chkSelfWeight_->setChecked(on);
    choosing_ = false;
}

// The Ctrl+L shortcut follows this as well, because its handler checks whether the button is
// enabled.
void CheckPanel::enableProfileChecks(bool enabled) {
    chkSelfWeight_->setEnabled(enabled);
    cmdLightestProfile_->setEnabled(enabled);
}

void CheckPanel::showSelfWeightTip(const QString& tip) {
    chkSelfWeight_->setToolTip(tip.isEmpty() ? selfWeightTip_ : tip);
}

}  // namespace karvela
