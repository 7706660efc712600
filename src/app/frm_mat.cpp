/*
 * Edits the material list file in a small dialog. The list on the left shows the loaded entries,
 * and picking one writes its name, code, modulus, Poisson ratio and maximum stress into the boxes
 * in the chosen unit system. Add, Change and Remove build a line from the boxes and pass it to
 * ApplyMaterialEdit, with strSelectedLine_, the file line of the last picked entry, as the line
 * that Change and Remove act on. After each edit the list is reloaded from the folder,
 * materialListChanged is emitted when the file was written, and a message tells the outcome. Every
 * key typed into the three numeric boxes passes through the window's event filter.
 */
#include "app/frm_mat.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

#include "app/my_msgbox.h"
#include "app/numeric_field.h"
#include "app/set_form_colors.h"
#include "errors/error_report.h"
#include "i18n/string_table.h"
#include "materials/material_lines.h"
#include "window_logic/key_filter.h"
#include "window_logic/twips.h"

namespace karvela {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string ToStd(const QString& text) {
    return text.toStdString();
}

}  // namespace

// The window is a dialog with a title and a close button only, and message_ shows texts through
// ShowMessage over this window.
FrmMat::FrmMat(std::filesystem::path programFolder, int languageOffset, units::UnitSystem system,
               char decimalSeparator, ErrorReporter* reporter, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      programFolder_(std::move(programFolder)),
      languageOffset_(languageOffset),
      decimalSeparator_(decimalSeparator),
      reporter_(reporter),
      message_([this](const QString& text) { ShowMessage(text, this); }) {
    setObjectName(QStringLiteral("frmMat"));
    setWindowTitle(QStringLiteral("Edit material list"));
    // Fixed size, given in twips and turned into pixels.
    setFixedSize(TwipsToPixels(8925), TwipsToPixels(2865));
    // A window of its own does not inherit the main window's font; its sizes were made for it.
    if (parentWidget() != nullptr) {
        setFont(parentWidget()->font());
    }
    BuildControls();
    ApplyTexts();
    SetFormColors(this);
    // Centred on the primary screen's available area; with no screen the default position stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    (system == units::UnitSystem::Imperial ? optImperial : optSI)->setChecked(true);
    lblMatE->setText(system == units::UnitSystem::Imperial ? QStringLiteral("ksi")
                                                           : QStringLiteral("GPa"));
    lblMatStress->setText(system == units::UnitSystem::Imperial ? QStringLiteral("psi")
                                                                : QStringLiteral("MPa"));
    Connect();
    LoadMaterialList();
}

// Every place and size is written in twips and turned into pixels. All edit boxes share one column
// at x 5400; their rows are 360 twips apart.
void FrmMat::BuildControls() {
    auto line = [this](const char* name, int y) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(TwipsToPixels(5400), TwipsToPixels(y), TwipsToPixels(1800),
                         TwipsToPixels(285));
        return box;
    };
    listMat = new QListWidget(this);
    listMat->setObjectName(QStringLiteral("listMat"));
    listMat->setGeometry(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(3300),
                         TwipsToPixels(2580));
    txtName = line("txtName", 120);
    txtCode = line("txtCode", 480);
    txtE1 = line("txtE1", 840);
    txtNu1 = line("txtNu1", 1200);
    txtSigmaMax1 = line("txtSigmaMax1", 1560);
    // lblTekst0 goes to the Code row (480) and lblTekst1 to the Name row (120), so each label's
    // index matches the caption order in ApplyTexts, not the order from top to bottom.
    const int rows[] = {480, 120, 840, 1200, 1560};  // Code, Name, modulus, Poisson, stress
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblTekst%1").arg(i));
        label->setGeometry(TwipsToPixels(3540), TwipsToPixels(rows[i]), TwipsToPixels(1800),
                           TwipsToPixels(285));
    }
    lblMatE = new QLabel(this);
    lblMatE->setObjectName(QStringLiteral("lblMatE"));
    lblMatE->setGeometry(TwipsToPixels(7260), TwipsToPixels(840), TwipsToPixels(600),
                         TwipsToPixels(285));
    lblMatStress = new QLabel(this);
    lblMatStress->setObjectName(QStringLiteral("lblMatStress"));
    lblMatStress->setGeometry(TwipsToPixels(7260), TwipsToPixels(1560), TwipsToPixels(600),
                              TwipsToPixels(285));
    optSI = new QRadioButton(this);
    optSI->setObjectName(QStringLiteral("optSI"));
    optSI->setGeometry(TwipsToPixels(3540), TwipsToPixels(1980), TwipsToPixels(1800),
                       TwipsToPixels(285));
    optImperial = new QRadioButton(this);
    optImperial->setObjectName(QStringLiteral("optImperial"));
    optImperial->setGeometry(TwipsToPixels(5400), TwipsToPixels(1980), TwipsToPixels(1800),
                             TwipsToPixels(285));
    auto button = [this](const char* name, int x) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsToPixels(x), TwipsToPixels(2340), TwipsToPixels(1215),
                       TwipsToPixels(375));
        return b;
    };
    cmdAdd = button("cmdAdd", 3540);
    cmdChange = button("cmdChange", 4860);
    cmdRemove = button("cmdRemove", 6180);
    cmdExit = button("cmdExit", 7500);
    // Add, Change and Remove start disabled; listMatClick and FieldChanged enable them.
    cmdAdd->setEnabled(false);
    cmdChange->setEnabled(false);
    cmdRemove->setEnabled(false);
    // The numeric key rule without the main window's length limit.
    for (QLineEdit* box : {txtE1, txtNu1, txtSigmaMax1}) {
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->setAcceptDrops(false);
        box->installEventFilter(this);
    }
}

QString FrmMat::Text(int englishId) const {
    return QString::fromUtf8(LoadString(englishId, languageOffset_));
}

void FrmMat::ApplyTexts() {
    optSI->setText(Text(kStringEditorSiUnits));
    // The Imperial caption is the same in every language; only its tooltip is translated.
    optImperial->setText(QStringLiteral("&Imperial"));
    optImperial->setToolTip(Text(kStringEditorImperialTooltip));
    cmdExit->setText(Text(kStringEditorExit));
    cmdChange->setText(Text(kStringEditorChange));
    cmdChange->setToolTip(Text(kStringEditorChangeTooltip));
    cmdRemove->setText(Text(kStringEditorRemove));
    cmdRemove->setToolTip(Text(kStringEditorRemoveTooltip));
    cmdAdd->setText(Text(kStringEditorAdd));
    cmdAdd->setToolTip(Text(kStringEditorAddTooltip));
    txtNu1->setToolTip(Text(kStringEditorOptional));
    const int captions[] = {kStringEditorCode, kStringEditorName, kStringEditorModulus,
                            kStringEditorPoisson, kStringEditorStress};
    for (int i = 0; i < 5; ++i) {
        auto* label = findChild<QLabel*>(QStringLiteral("lblTekst%1").arg(i));
        label->setText(Text(captions[i]));
        // Name and modulus get no tooltip. The others use the string id right after their caption:
        // the Code label's tooltip is kStringEditorCode + 1.
        if (i != 1 && i != 2) {
            label->setToolTip(Text(captions[i] + 1));
        }
    }
}

void FrmMat::Connect() {
    // itemClicked is needed as well: a click on the row that is already current emits no row
    // change, but it must still load the fields again.
    connect(listMat, &QListWidget::currentRowChanged, this, [this] { listMatClick(); });
    connect(listMat, &QListWidget::itemClicked, this, [this] { listMatClick(); });
    for (QLineEdit* box : {txtName, txtCode, txtE1, txtNu1, txtSigmaMax1}) {
        // This also fires on the program's own setText in listMatClick, which is why listMatClick
        // disables Add and Change after writing the boxes.
        connect(box, &QLineEdit::textChanged, this, [this] { FieldChanged(); });
    }
    connect(optSI, &QRadioButton::clicked, this, [this] { UnitSwitched(); });
    connect(optImperial, &QRadioButton::clicked, this, [this] { UnitSwitched(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAddClick(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChangeClick(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemoveClick(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window like Exit.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

units::UnitSystem FrmMat::System() const {
    return optImperial->isChecked() ? units::UnitSystem::Imperial : units::UnitSystem::SI;
}

void FrmMat::LoadMaterialList() {
    // Signals stay blocked until the function returns, so neither clearing, filling nor
    // setCurrentRow calls listMatClick; the explicit call at the end shows row 0 once.
    const QSignalBlocker blocker(listMat);
    listMat->clear();
    // The list is read again from the program folder each time, so after an edit it shows what the
    // file holds.
    LoadedMaterialList loaded = LoadMaterialLists(
        programFolder_, LoadString(kStringEditorPrompt, languageOffset_), reporter_);
    list_ = std::move(loaded.list);
    for (const MaterialListEntry& entry : list_.entries) {
        listMat->addItem(ToQString(entry.text));
    }
    // An empty list disables all three buttons and leaves the boxes as they were.
    if (list_.entries.empty()) {
        cmdAdd->setEnabled(false);
        cmdChange->setEnabled(false);
        cmdRemove->setEnabled(false);
        return;
    }
    listMat->setCurrentRow(0);
    listMatClick();
}

void FrmMat::ClearFields() {
    for (QLineEdit* box : {txtName, txtCode, txtE1, txtNu1, txtSigmaMax1}) {
        box->clear();
    }
}

void FrmMat::listMatClick() {
    const int row = listMat->currentRow();
    if (row >= 0 && row < static_cast<int>(list_.entries.size())) {
        const int line = list_.entries[static_cast<std::size_t>(row)].line;
        // An entry without a file line, such as the prompt, clears the boxes and disables Remove.
        if (line < 0 || line >= static_cast<int>(list_.strMatLines.size())) {
            cmdRemove->setEnabled(false);
            ClearFields();
        } else {
            strSelectedLine_ = list_.strMatLines[static_cast<std::size_t>(line)];
            const MaterialFields fields =
                MaterialFieldsFromLine(strSelectedLine_, System(), decimalSeparator_);
            txtName->setText(ToQString(fields.name));
            txtCode->setText(ToQString(fields.code));
            txtE1->setText(ToQString(fields.youngsModulus));
            txtNu1->setText(ToQString(fields.poisson));
            txtSigmaMax1->setText(ToQString(fields.maximumStress));
            cmdRemove->setEnabled(true);
        }
    }
    // Writing the boxes fired FieldChanged, which can enable Add and Change; they are disabled
    // again so that only the user's edits enable them.
    cmdAdd->setEnabled(false);
    cmdChange->setEnabled(false);
}

void FrmMat::FieldChanged() {
    // Code, Poisson ratio and stress may be empty; name and modulus may not.
    const bool complete = !txtName->text().isEmpty() && !txtE1->text().isEmpty();
    cmdAdd->setEnabled(complete);
    cmdChange->setEnabled(complete);
}

// Picking the entry again reads its line in the new units, so values typed but not saved are lost.
// With no current row the whole list is loaded again.
void FrmMat::UnitSwitched() {
    const bool imperial = optImperial->isChecked();
    lblMatE->setText(imperial ? QStringLiteral("ksi") : QStringLiteral("GPa"));
    lblMatStress->setText(imperial ? QStringLiteral("psi") : QStringLiteral("MPa"));
    // Selecting the material again shows its fields in the new units.
    if (listMat->currentRow() >= 0) {
        listMatClick();
    } else {
        LoadMaterialList();
    }
}

bool FrmMat::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Events that RefuseUntypedText refuses are swallowed before the key rule runs.
    if (box != nullptr && RefuseUntypedText(box, event)) {
        return true;
    }
    if (box != nullptr && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const bool control = key->modifiers().testFlag(Qt::ControlModifier);
        // Only single printable characters typed without Ctrl are checked (0x20, the space, is the
        // first printable code). Backspace, Enter and Ctrl shortcuts pass untouched.
        if (!control && typed.size() == 1 && typed[0].unicode() >= 0x20) {
            const int accepted =
                CheckInputNumeric(ToStd(box->text()), typed[0].unicode(), false, decimalSeparator_);
            if (accepted == kKeyRefused) {
                return true;
            }
            // CheckInputNumeric can return another character than the one typed: that one is
            // inserted instead, and the original key is swallowed.
            if (accepted != typed[0].unicode()) {
                box->insert(QString(QChar(accepted)));
                return true;
            }
        }
    }
    // Leaving the Poisson box with a ratio out of range shows a message, but focus still moves and
    // the value stays.
    if (watched == txtNu1 && event->type() == QEvent::FocusOut &&
        !PoissonRatioInRange(ToStd(txtNu1->text()), decimalSeparator_)) {
        // Told, not corrected: saving still works. A window closed meanwhile lets the event go.
        if (!Tell(Text(kStringEditorPoissonOutOfRange))) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Tests a copy of strMatList, so the loaded list text is not changed; ReplaceMaterialLines reports
// whether it found the line. A blank line never counts as listed.
bool FrmMat::Listed(const std::string& line) const {
    std::string lines = list_.strMatList;
    return !IsBlankMaterialLine(line) && ReplaceMaterialLines(lines, line, std::nullopt);
}

bool FrmMat::Tell(const QString& text) {
    const QPointer<FrmMat> alive(this);
    // Showing a message can close and delete this window, taking message_ with it, so a copy is
    // called and alive tells whether the window still exists.
    const MessageSink sink = message_;  // the member goes with the window
    sink(text);
    return !alive.isNull();
}

void FrmMat::TellEdited(MaterialEditResult result, int writtenId, int failedId, int goneId) {
    const QPointer<FrmMat> alive(this);
    if (result == MaterialEditResult::Written) {
        // Emitted before any message so the main window can reload its list. If its handler closes
        // this window, no message follows.
        emit materialListChanged();
        if (alive.isNull()) {
            return;
        }
    }
    // Each caller supplies its own texts for Written, Failed and Gone; Refused and Unchanged use
    // shared texts.
    switch (result) {
        case MaterialEditResult::Written:
            Tell(Text(writtenId));
            break;
        case MaterialEditResult::Failed:
            Tell(Text(failedId));
            break;
        case MaterialEditResult::Refused:
            Tell(Text(kStringMaterialFileNotRead));
            break;
        case MaterialEditResult::Unchanged:
            Tell(Text(kStringEditorNotChanged));
            break;
        case MaterialEditResult::Gone:
            Tell(Text(goneId));
            break;
    }
}

namespace {
MaterialFields FieldsOf(const QLineEdit* name, const QLineEdit* code, const QLineEdit* e,
                        const QLineEdit* nu, const QLineEdit* stress) {
    return {ToStd(name->text()), ToStd(code->text()), ToStd(e->text()), ToStd(nu->text()),
            ToStd(stress->text())};
}
}  // namespace

// A modulus or stress that is not a number: the record names the two fields as typed.
void FrmMat::ReportUnreadableNumber(const char* procedure) {
    // Without a reporter nothing is recorded.
    if (reporter_ == nullptr) {
        return;
    }
    ErrorRecord record;
    record.procedure = procedure;
    record.number = 13;
    record.description = "Type mismatch";
    record.variables = {{"E=", ToStd(txtE1->text())}, {"SigmaMax=", ToStd(txtSigmaMax1->text())}};
    reporter_->Report(record);
}

// Add writes in the General line format, while Change uses FourDecimals. A line that cannot be
// built is reported and told, and the file is left alone. Otherwise the list is loaded again
// whatever the result, which picks row 0.
void FrmMat::cmdAddClick() {
    const auto line = BuildMaterialLine(FieldsOf(txtName, txtCode, txtE1, txtNu1, txtSigmaMax1),
                                        System(), MaterialLineFormat::General, decimalSeparator_);
    if (!line) {
        ReportUnreadableNumber("frmMat.cmdAdd_Click");
        Tell(Text(kStringEditorAddFailed));
        return;
    }
    const MaterialEditResult result =
        ApplyMaterialEdit(programFolder_, {MaterialEditKind::Add, {}, *line}, reporter_);
    LoadMaterialList();
    TellEdited(result, kStringEditorAdded, kStringEditorAddNotSaved, kStringEditorAddFailed);
}

void FrmMat::cmdChangeClick() {
    const auto line =
        BuildMaterialLine(FieldsOf(txtName, txtCode, txtE1, txtNu1, txtSigmaMax1), System(),
                          MaterialLineFormat::FourDecimals, decimalSeparator_);
    if (!line) {
        ReportUnreadableNumber("frmMat.cmdChange");
        // Unlike Add, a line that cannot be built is only reported, with no message.
        return;
    }
    // Taken before the edit, because LoadMaterialList replaces strMatList. A line that was still
    // listed yet comes back Gone gets the gone text; one that was not listed gets the not-found
    // text.
    const bool listed = Listed(strSelectedLine_);
    const int row = listMat->currentRow();
    const MaterialEditResult result = ApplyMaterialEdit(
        programFolder_, {MaterialEditKind::Change, strSelectedLine_, *line}, reporter_);
    // Unchanged returns before the list is loaded again, so the selection and the typed boxes
    // stay.
    if (result == MaterialEditResult::Unchanged) {
        Tell(Text(kStringEditorNotChanged));
        return;
    }
    LoadMaterialList();
    // The same row is picked again after the reload, unless the line is gone or the list became
    // shorter.
    if (row >= 0 && row < listMat->count() && result != MaterialEditResult::Gone) {
        listMat->setCurrentRow(row);
        listMatClick();
    }
    TellEdited(result, kStringEditorChanged, kStringEditorChangeNotSaved,
               listed ? kStringMaterialGone : kStringEditorChangeNotFound);
}

void FrmMat::cmdRemoveClick() {
    const bool listed = Listed(strSelectedLine_);
    const MaterialEditResult result = ApplyMaterialEdit(
        programFolder_, {MaterialEditKind::Remove, strSelectedLine_, {}}, reporter_);
    LoadMaterialList();
    // The reload showed row 0's fields; clearing them empties the boxes, and FieldChanged then
    // disables Add and Change.
    ClearFields();
    TellEdited(result, kStringEditorRemoved, kStringEditorRemoveNotSaved,
               listed ? kStringMaterialGone : kStringEditorRemoveNotFound);
}

void FrmMat::closeEvent(QCloseEvent* event) {
    // closed is emitted before the base handling; this window never refuses a close.
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace karvela
