/*
 * Shows the material list, the boxes for Young's modulus and maximum stress with their unit
 * labels, and the edit button. Changes go out as signals. A chosen row becomes materialClicked.
 * Modulus text is parsed and sent as youngsModulusChanged, while stress text is passed on
 * unparsed. An event filter on the modulus box records whether the user typed the modulus.
 * fillReport copies the shown list row, name, values and units into a report snapshot.
 */
#include "app/material_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/frame_geometry.h"
#include "app/list_choice.h"
#include "app/ui_text.h"
#include "window_logic/key_filter.h"

namespace karvela {

namespace {

QLabel* NewLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

MaterialPanel::MaterialPanel(char decimalSeparator, NumericKeyFilter::MessageSink tooLong,
                             QWidget* parent)
    : QGroupBox(parent), decimalSeparator_(decimalSeparator) {
    buildControls(decimalSeparator, tooLong);
    configure();
    connectControls();
}

void MaterialPanel::buildControls(char decimalSeparator,
                                  const NumericKeyFilter::MessageSink& tooLong) {
    listMat = new QListWidget(this);
    lblEmod = NewLabel(QStringLiteral("lblEmod"), this);
    txtEmod = new QLineEdit(this);
    lblMaxStress = NewLabel(QStringLiteral("lblMaxStress"), this);
    txtMaxStress = new QLineEdit(this);
    // Index 0 is the modulus unit and index 1 the stress unit. showUnitLabels and fillReport rely
    // on that order.
    lblUnitMpa[0] = NewLabel(QStringLiteral("lblUnitMpa_0"), this);
    lblUnitMpa[1] = NewLabel(QStringLiteral("lblUnitMpa_1"), this);
    cmdEditMaterial = new QPushButton(this);
    InstallNumericFilter(txtEmod, true, decimalSeparator, tooLong);
    InstallNumericFilter(txtMaxStress, true, decimalSeparator, tooLong);
    // Installed last, so it sees each key before the numeric filter decides on it.
    txtEmod->installEventFilter(this);
}

void MaterialPanel::configure() {
    setObjectName(QStringLiteral("framMaterial"));
    listMat->setObjectName(QStringLiteral("listMat"));
    txtEmod->setObjectName(QStringLiteral("txtEmod"));
    txtMaxStress->setObjectName(QStringLiteral("txtMaxStress"));
    cmdEditMaterial->setObjectName(QStringLiteral("cmdEditMaterial"));
    listMat->setGeometry(TwipsGeometry(120, 300, 3110, 1000));
    lblEmod->setGeometry(TwipsGeometry(120, 1420, 1500, 255));
    txtEmod->setGeometry(TwipsGeometry(1620, 1390, 900, 285));
    lblUnitMpa[0]->setGeometry(TwipsGeometry(2580, 1420, 700, 255));
    lblMaxStress->setGeometry(TwipsGeometry(120, 1780, 1500, 255));
    txtMaxStress->setGeometry(TwipsGeometry(1620, 1750, 900, 285));
    lblUnitMpa[1]->setGeometry(TwipsGeometry(2580, 1780, 700, 255));
    cmdEditMaterial->setGeometry(TwipsGeometry(120, 2090, 1500, 330));
    // Captions start in language offset 0 until the window calls showTexts with its own.
    showTexts(0);
}

void MaterialPanel::connectControls() {
    OnRowChosen(listMat, [this](int row) { emit materialClicked(row); });
    connect(txtEmod, &QLineEdit::textChanged, this, [this](const QString& text) {
        emit youngsModulusChanged(ReadTypedNumber(text, decimalSeparator_));
    });
    // Connected signal to signal, so the stress text reaches listeners as a QString, with no
    // TypedNumber.
    connect(txtMaxStress, &QLineEdit::textChanged, this, &MaterialPanel::maxStressChanged);
    connect(cmdEditMaterial, &QPushButton::clicked, this, &MaterialPanel::editMaterialClicked);
}

bool MaterialPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEmod && event->type() == QEvent::KeyPress) {
        // A typed character marks the modulus as the user's, also one the numeric filter
        // refuses; a key the length check refuses does not.
        const auto* key = static_cast<QKeyEvent*>(event);
        // The length check sees the text before the key is applied. Keys without text, such as
        // arrows or Shift, never mark the modulus.
        if (!key->text().isEmpty() && CheckTextLength(txtEmod->text().toStdString())) {
            bEmodTyped_ = true;
        }
    }
    // Returning false lets every key go on to the numeric filter and the box.
    return false;
}

void MaterialPanel::showEntries(const QStringList& entries) {
    listMat->clear();
    listMat->addItems(entries);
}

void MaterialPanel::selectEntry(int row) {
    // Unlike showEntry, choosing a row here reports it through materialClicked.
    ChooseRow(listMat, row, [this](int chosen) { emit materialClicked(chosen); });
}

void MaterialPanel::showEntry(int row) {
    // The blocker keeps the list from emitting while the row changes, so showing a stored choice
    // does not look like a user's click.
    const QSignalBlocker blocker(listMat);
    listMat->setCurrentRow(row);
}

void MaterialPanel::showUnitLabels(const QString& modulus, const QString& stress) {
    lblUnitMpa[0]->setText(modulus);
    lblUnitMpa[1]->setText(stress);
}

void MaterialPanel::showTexts(int languageOffset) {
    setTitle(UiText(kStringMaterialProperties, languageOffset));
    cmdEditMaterial->setText(UiText(kStringMaterialButton, languageOffset));
    lblMaxStress->setText(UiText(kStringMaximumStress, languageOffset));
    lblEmod->setText(UiText(kStringYoungsModulus, languageOffset));
}

int MaterialPanel::currentEntry() const {
    return listMat->currentRow();
}

int MaterialPanel::entryCount() const {
    return listMat->count();
}

QString MaterialPanel::readModulusText() const {
    return txtEmod->text();
}

QString MaterialPanel::readStressText() const {
    return txtMaxStress->text();
}

void MaterialPanel::showModulusText(const QString& text) {
    txtEmod->setText(text);
}

void MaterialPanel::showStressText(const QString& text) {
    txtMaxStress->setText(text);
}

void MaterialPanel::fillReport(ReportSnapshot& snapshot) const {
    const QListWidgetItem* item = listMat->currentItem();
    // With no current row the index is -1 and the name is empty.
    snapshot.materialListIndex = listMat->currentRow();
    snapshot.materialName = item != nullptr ? ToStdString(item->text()) : std::string();
    snapshot.youngsModulus = {ToStdString(txtEmod->text()), ToStdString(lblUnitMpa[0]->text())};
    snapshot.maximumStress = {ToStdString(txtMaxStress->text()),
                              ToStdString(lblUnitMpa[1]->text())};
}

TypedNumber MaterialPanel::readModulusNumber() const {
    return ReadTypedNumber(txtEmod->text(), decimalSeparator_);
}

}  // namespace karvela
