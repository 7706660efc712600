/*
 * Builds the three load sections and their tick boxes, places them in twips, and passes their
 * signals on to the window with the slot index added. A click on a strip picture goes through
 * pickLoadCase, which asks for the input rows of the current support type at the clicked catalogue
 * position. If rows come back, it shows that case and emits loadCasePicked with its code.
 * SetLoadSection stores the support type and the strip range that later picks and restoreLoadCase
 * depend on. Every typed text is read with the decimal separator given at construction.
 */
#include "app/loads_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame_geometry.h"
#include "app/ui_text.h"

namespace karvela {

namespace {

// Left edges, in twips, one per slot. The sections share the top 225 and the size 3750 by 3180,
// and each tick box is measured from the same edge.
constexpr int kSectionLefts[kSlotCount] = {150, 4575, 9030};

}  // namespace

LoadsPanel::LoadsPanel(char decimalSeparator, NumericKeyFilter::MessageSink tooLong,
                       QWidget* parent)
    : QGroupBox(parent), decimalSeparator_(decimalSeparator) {
    // The controls must exist before configure names and places them, and connectControls wires
    // them only after that.
    buildControls(decimalSeparator, tooLong);
    configure();
    connectControls();
}

void LoadsPanel::buildControls(char decimalSeparator,
                               const NumericKeyFilter::MessageSink& tooLong) {
    for (int s = 0; s < kSlotCount; ++s) {
        sections_[s] = new LoadSection(s + 1, decimalSeparator, tooLong, this);
    }
    // After the sections, so the boxes lie above a section's empty top band.
    for (int s = 0; s < kSlotCount; ++s) {
        chkAddLoad[s] = new QCheckBox(this);
    }
}

void LoadsPanel::configure() {
    setObjectName(QStringLiteral("framLoads"));
    for (int s = 0; s < kSlotCount; ++s) {
        sections_[s]->setGeometry(TwipsGeometry(kSectionLefts[s], 225, 3750, 3180));
        // Only section 1 is visible at start. Sections 2 and 3 appear when their boxes are ticked.
        sections_[s]->setVisible(s == 0);
        chkAddLoad[s]->setObjectName(QStringLiteral("chkAddLoad%1").arg(s + 1));
        // Each box sits 30 twips right of and below its section's corner, so slot 2's box is at
        // 4605, 255. raise keeps it on top of the section.
        chkAddLoad[s]->setGeometry(TwipsGeometry(kSectionLefts[s] + 30, 255, 1500, 285));
        chkAddLoad[s]->raise();
    }
    // This runs before connectControls, so ticking load 1 here calls no toggleLoad and emits no
    // loadToggled.
    chkAddLoad[0]->setChecked(true);
}

void LoadsPanel::showTexts(int languageOffset) {
    setTitle(UiText(kStringLoadsAndDimensions, languageOffset));
    chkAddLoad[0]->setText(UiText(kStringLoad1, languageOffset));
    chkAddLoad[1]->setText(UiText(kStringLoad2, languageOffset));
    chkAddLoad[2]->setText(UiText(kStringLoad3, languageOffset));
    chkAddLoad[1]->setToolTip(UiText(kStringAddSecondLoad, languageOffset));
    chkAddLoad[2]->setToolTip(UiText(kStringAddThirdLoad, languageOffset));
    sections_[2]->lblSelectLoadCase->setText(UiText(kStringSelectLoadCase3, languageOffset));
    sections_[1]->lblSelectLoadCase->setText(UiText(kStringSelectLoadCase2, languageOffset));
    sections_[0]->txtLength1->setToolTip(UiText(kStringBeamLength, languageOffset));
    sections_[0]->lblSelectLoadCase->setText(UiText(kStringSelectLoadCase1, languageOffset));
    sections_[0]->txtXcoordinaat->setToolTip(UiText(kStringLeftSideIsZero, languageOffset));
    for (LoadSection* section : sections_) {
        section->showLanguage(languageOffset);
    }
}

void LoadsPanel::connectControls() {
    for (int s = 0; s < kSlotCount; ++s) {
        // s is captured by value, so each section's signals come out of the panel tagged with
        // their own slot.
        connect(sections_[s], &LoadSection::pictureClicked, this,
                [this, s](int k) { pickLoadCase(s, k); });
        connect(sections_[s], &LoadSection::loadTextChanged, this,
                [this, s](LoadRow row, const QString& text) {
                    emit loadTextChanged(s, row, ReadTypedNumber(text, decimalSeparator_));
                });
        connect(chkAddLoad[s], &QCheckBox::toggled, this,
                [this, s](bool ticked) { toggleLoad(s, ticked); });
    }
    // The read-only L and Y of sections 2 and 3 follow the boxes of section 1 before anything
    // else hears of the change.
    connect(sections_[0]->txtLength1, &QLineEdit::textChanged, this, [this](const QString& text) {
        sections_[1]->showFixedLength(text);
        sections_[2]->showFixedLength(text);
        // The mirrors in sections 2 and 3 are updated before the window hears the new number.
        emit lengthChanged(ReadTypedNumber(text, decimalSeparator_));
    });
    connect(sections_[0]->txtXcoordinaat, &QLineEdit::textChanged, this,
            [this](const QString& text) {
                sections_[1]->showFixedPosition(text);
                sections_[2]->showFixedPosition(text);
                emit positionChanged(ReadTypedNumber(text, decimalSeparator_));
            });
}

void LoadsPanel::SetLoadSection(Support support) {
    support_ = support;
    // Kept so that pickLoadCase can turn a strip position into a load-case code for this support
    // type.
    range_ = Get_iScrollParms(support);
    for (LoadSection* section : sections_) {
        section->resetStrip(range_);
        section->hideLoadCase();
        section->showHint(true);  // the emptied section asks for a case again
    }
}

void LoadsPanel::pickLoadCase(int slot, int k) {
    LoadSection* section = sections_[slot];
    const int top = section->stripTop();
    // top + k + 1 is the 1-based catalogue position. With the strip scrolled to top 2 and its
    // fourth picture clicked (k 3), it is position 6.
    const auto fields = SelectLoadInputFields(support_, top + k + 1);
    if (!fields) {
        return;  // no support type yet: the strip shows nothing to pick
    }
    // The code comes from the range and the position, not from the position alone.
    const int code = PickedLoadCase(range_, top, k);
    section->showLoadCase(code, *fields);
    emit loadCasePicked(slot, code);
}

bool LoadsPanel::restoreLoadCase(int slot, int code) {
    const auto selection = SetLoadCases(code, support_);
    if (!selection) {
        sections_[slot]->hideLoadCase();
        sections_[slot]->showHint(true);
        return false;
    }
    // The strip must scroll first, because pickLoadCase reads stripTop to find the clicked
    // position.
    sections_[slot]->setStripTop(selection->top);
    pickLoadCase(slot, selection->k);
    return true;
}

void LoadsPanel::toggleLoad(int slot, bool ticked) {
    LoadSection* section = sections_[slot];
    if (ticked) {
        // The strip is refilled before it shows, so a range set while the section was hidden is
        // drawn.
        section->fillPictureStrip();
        section->show();
    } else {
        section->showHint(true);
        section->hide();
        // The case is cleared too, so a ticked section reopens showing the hint rather than an old
        // case.
        section->hideLoadCase();
    }
    // Emitted for a user's tick and for setLoadTicked alike.
    emit loadToggled(slot, ticked);
}

void LoadsPanel::showLength(const QString& text) {
    sections_[0]->txtLength1->setText(text);
}

void LoadsPanel::showPosition(const QString& text) {
    sections_[0]->txtXcoordinaat->setText(text);
}

void LoadsPanel::showLoadText(int slot, LoadRow row, const QString& text) {
    sections_[slot]->showLoadText(row, text);
}

// A change of state runs toggleLoad through the toggled connection. Setting the state the box
// already has does nothing.
void LoadsPanel::setLoadTicked(int slot, bool ticked) {
    chkAddLoad[slot]->setChecked(ticked);
}

bool LoadsPanel::isLoadTicked(int slot) const {
    return chkAddLoad[slot]->isChecked();
}

void LoadsPanel::showUnitLabels(const UnitLabelTexts& texts) {
    for (LoadSection* section : sections_) {
        section->showUnitLabels(texts);
    }
}

QString LoadsPanel::readLength() const {
    return sections_[0]->txtLength1->text();
}

QString LoadsPanel::readPosition() const {
    return sections_[0]->txtXcoordinaat->text();
}

std::array<QString, kLoadRowCount> LoadsPanel::readLoadTexts(int slot) const {
    return sections_[slot]->readLoadTexts();
}

TypedNumber LoadsPanel::readLengthNumber() const {
    return ReadTypedNumber(readLength(), decimalSeparator_);
}

TypedNumber LoadsPanel::readPositionNumber() const {
    return ReadTypedNumber(readPosition(), decimalSeparator_);
}

SlotEntries LoadsPanel::readSlotEntries(int slot) const {
    const auto texts = readLoadTexts(slot);
    // Entries follow the LoadRow order: a1, a2, F1, F2.
    return {
        ReadTypedNumber(texts[0], decimalSeparator_), ReadTypedNumber(texts[1], decimalSeparator_),
        ReadTypedNumber(texts[2], decimalSeparator_), ReadTypedNumber(texts[3], decimalSeparator_)};
}

}  // namespace karvela
