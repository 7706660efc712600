#include "app/results_panel.h"

#include <QGroupBox>
#include <QLabel>

#include "app/check_panel.h"
#include "app/frame_geometry.h"
#include "app/ui_text.h"

namespace karvela {

namespace {

struct FieldNames {
    ResultField field;
    const char* value;
    const char* unit;
};

constexpr FieldNames kFieldNames[kResultFieldCount] = {
    {ResultField::DeflectionMax, "lblDeflectionMaxResult", "lblDeflectionMaxResultUnit"},
    {ResultField::DeflectionMaxPosition, "lblMaxDeflectionPos", "lblMaxDeflectionPosUnit"},
    {ResultField::SlopeMax, "lblSlopeMaxResult", "lblSlopeMaxUnit"},
    {ResultField::SlopeMaxPosition, "lblMaxRotationPos", "lblMaxRotationPosUnit"},
    {ResultField::StressMax, "lblMaxStressResult", "lblStressUnit"},
    {ResultField::StressMaxPosition, "lblMaxStressPos", "lblMaxStressPosUnit"},
    {ResultField::DeflectionY, "lblDeflectionXresult", "lblDeflectionXresultUnit"},
    {ResultField::SlopeY, "lblSlopeXresult", "lblSlopeXunit"},
    {ResultField::StressY, "lblStressXresult", "lblStressXunit"},
};

// Rows of both groups, and the columns: caption, value, unit, then "Position:" with its value
// and unit in the Maximum group. Twips.
constexpr int kRowTops[3] = {270, 570, 870};
constexpr int kRowHeight = 270;
constexpr int kCaptionLeft = 120;
constexpr int kCaptionWidth = 1150;
constexpr int kValueLeft = 1300;
constexpr int kValueWidth = 1350;
constexpr int kUnitLeft = 2700;
constexpr int kUnitWidth = 600;
constexpr int kPositionCaptionLeft = 3420;
constexpr int kPositionValueLeft = 4560;
constexpr int kPositionUnitLeft = 5960;

QLabel* NewLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Value labels look like read-only fields: a pale face and a thin sunken edge.
void MakeValueLabel(QLabel* label) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(250, 251, 255));
    label->setPalette(palette);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
}

}  // namespace

ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent) {
    buildControls();
    configure();
}

void ResultsPanel::buildControls() {
    framResults = new QGroupBox(this);
    framMaximum = new QGroupBox(framResults);
    framAtX = new QGroupBox(framResults);
    check_ = new CheckPanel(framResults);
    framNoResults = new QGroupBox(this);
    lblNoResults = NewLabel("lblNoResults", framNoResults);

    const char* maximumCaptionNames[] = {"lblDeflectionLabel", "lblSlopeText", "lblStressText"};
    const char* atXCaptionNames[] = {"lblMax", "lblAtX", "lblStressXtext"};
    for (int row = 0; row < 3; ++row) {
        maximumCaptions_[row] = NewLabel(maximumCaptionNames[row], framMaximum);
        atXCaptions_[row] = NewLabel(atXCaptionNames[row], framAtX);
        positionCaptions_[row] =
            NewLabel(QStringLiteral("lblPosition_%1").arg(row).toLatin1().constData(), framMaximum);
    }
    for (const FieldNames& names : kFieldNames) {
        const bool atY = names.field == ResultField::DeflectionY ||
                         names.field == ResultField::SlopeY || names.field == ResultField::StressY;
        QWidget* group = atY ? static_cast<QWidget*>(framAtX) : framMaximum;
        values_[static_cast<int>(names.field)] = NewLabel(names.value, group);
        units_[static_cast<int>(names.field)] = NewLabel(names.unit, group);
    }
}

void ResultsPanel::configure() {
    framResults->setObjectName(QStringLiteral("framResults"));
    framMaximum->setObjectName(QStringLiteral("framMaximum"));
    framAtX->setObjectName(QStringLiteral("framAtX"));
    framNoResults->setObjectName(QStringLiteral("framNoResults"));
    framResults->setGeometry(TwipsGeometry(0, 0, 12900, 1460));
    framNoResults->setGeometry(TwipsGeometry(0, 0, 12900, 1250));
    framMaximum->setGeometry(TwipsGeometry(120, 225, 6720, 1140));
    framAtX->setGeometry(TwipsGeometry(6960, 225, 3480, 1140));
    // The check area takes the room right of "At position Y", on the same rows.
    check_->setGeometry(TwipsGeometry(10560, 225, 2220, 1140));
    lblNoResults->setGeometry(TwipsGeometry(240, 450, 12420, 450));
    lblNoResults->setWordWrap(true);

    const auto place = [](QLabel* label, int left, int width, int row) {
        label->setGeometry(TwipsGeometry(left, kRowTops[row], width, kRowHeight));
    };
    // Rows: deflection, slope, stress.
    const ResultField maximumRows[3][2] = {
        {ResultField::DeflectionMax, ResultField::DeflectionMaxPosition},
        {ResultField::SlopeMax, ResultField::SlopeMaxPosition},
        {ResultField::StressMax, ResultField::StressMaxPosition}};
    const ResultField atYRows[3] = {ResultField::DeflectionY, ResultField::SlopeY,
                                    ResultField::StressY};
    for (int row = 0; row < 3; ++row) {
        place(maximumCaptions_[row], kCaptionLeft, kCaptionWidth, row);
        place(valueLabel(maximumRows[row][0]), kValueLeft, kValueWidth, row);
        place(unitLabel(maximumRows[row][0]), kUnitLeft, kUnitWidth, row);
        place(positionCaptions_[row], kPositionCaptionLeft, kCaptionWidth, row);
        place(valueLabel(maximumRows[row][1]), kPositionValueLeft, kValueWidth, row);
        place(unitLabel(maximumRows[row][1]), kPositionUnitLeft, kUnitWidth, row);
        place(atXCaptions_[row], kCaptionLeft, kCaptionWidth, row);
        place(valueLabel(atYRows[row]), kValueLeft, kValueWidth, row);
        place(unitLabel(atYRows[row]), kUnitLeft, kUnitWidth, row);
    }
    for (QLabel* value : values_) {
        MakeValueLabel(value);
    }
    framNoResults->hide();
}

void ResultsPanel::showTexts(int languageOffset) {
    framNoResults->setTitle(UiText(kStringNoResults, languageOffset));
    framResults->setTitle(UiText(kStringResults, languageOffset));
    framAtX->setTitle(UiText(kStringAtPositionY, languageOffset));
    check_->showTexts(languageOffset);
    atXCaptions_[2]->setText(UiText(kStringStressAtY, languageOffset));
    atXCaptions_[0]->setText(UiText(kStringDeflectionAtY, languageOffset));
    atXCaptions_[1]->setText(UiText(kStringSlopeAtY, languageOffset));
    framMaximum->setTitle(UiText(kStringMaximum, languageOffset));
    for (QLabel* position : positionCaptions_) {
        position->setText(UiText(kStringPosition, languageOffset));
    }
    maximumCaptions_[2]->setText(UiText(kStringMaximumStressCaption, languageOffset));
    maximumCaptions_[1]->setText(UiText(kStringMaximumSlope, languageOffset));
    maximumCaptions_[0]->setText(UiText(kStringMaximumDeflection, languageOffset));
}

void ResultsPanel::showResults(const std::array<FormattedResult, kResultFieldCount>& results) {
    for (int f = 0; f < kResultFieldCount; ++f) {
        values_[f]->setText(QString::fromStdString(results[f].label));
        values_[f]->setToolTip(QString::fromStdString(results[f].tooltip));
        units_[f]->setText(QString::fromStdString(results[f].unit));
    }
}

void ResultsPanel::clearResults() {
    for (QLabel* value : values_) {
        value->clear();
    }
}

void ResultsPanel::showResultsFrame() {
    framResults->show();
    framNoResults->hide();
}

void ResultsPanel::showNoResults(const QString& reason) {
    lblNoResults->setText(reason);
    framNoResults->show();
    framResults->hide();
}

QString ResultsPanel::readNoResults() const {
    return lblNoResults->text();
}

bool ResultsPanel::resultsShown() const {
    return !framResults->isHidden();
}

QString ResultsPanel::valueText(ResultField field) const {
    return values_[static_cast<int>(field)]->text();
}

QString ResultsPanel::unitText(ResultField field) const {
    return units_[static_cast<int>(field)]->text();
}

}  // namespace karvela
