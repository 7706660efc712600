// Undo and redo of the window's inputs: Edit > Undo and Redo, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/check_panel.h"
#include "app/cross_section_panel.h"
#include "app/footer_panel.h"
#include "app/frm_karvela.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/support_type_panel.h"
#include "app/ui_text.h"
#include "app/unit_selection_panel.h"
#include "string_ids/string_ids.h"

namespace karvela {

namespace {

// Records a pending change before the next input event is handled. A change is recorded once its
// whole handling is over (a new support type empties the loads through further signals), which
// the posted recording waits for; input that arrives before the event loop posts it (a test's
// key clicks, keys queued up behind a slow calculation) would otherwise join that step.
class PendingStepFlush : public QObject {
public:
    explicit PendingStepFlush(std::function<void()> flush) : flush_(std::move(flush)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                flush_();
                break;
            default:
                break;
        }
        return false;
    }

private:
    std::function<void()> flush_;
};

}  // namespace

void FrmKarvela::connectUndo() {
    undoHistory_.clear(beamCase());
    undoWatch_ = std::make_unique<PendingStepFlush>([this] { recordUndoStep(); });
    QObject* watch = undoWatch_.get();
    const auto changed = [this] { noteInputChange(); };
    connect(supportType_, &SupportTypePanel::supportTypeChosen, watch, changed);
    connect(crossSection_, &CrossSectionPanel::modeChosen, watch, changed);
    connect(crossSection_, &CrossSectionPanel::shapeClicked, watch, changed);
    connect(crossSection_, &CrossSectionPanel::dimChanged, watch, changed);
    connect(crossSection_, &CrossSectionPanel::iyFixedChanged, watch, changed);
    connect(crossSection_, &CrossSectionPanel::eFixedChanged, watch, changed);
    connect(crossSection_, &CrossSectionPanel::familyClicked, watch, changed);
    connect(crossSection_, &CrossSectionPanel::sizeClicked, watch, changed);
    connect(material_, &MaterialPanel::materialClicked, watch, changed);
    connect(material_, &MaterialPanel::youngsModulusChanged, watch, changed);
    connect(material_, &MaterialPanel::maxStressChanged, watch, changed);
    connect(unitSelection_, &UnitSelectionPanel::systemChosen, watch, changed);
    connect(unitSelection_, &UnitSelectionPanel::forceChosen, watch, changed);
    connect(loads_, &LoadsPanel::lengthChanged, watch, changed);
    connect(loads_, &LoadsPanel::positionChanged, watch, changed);
    connect(loads_, &LoadsPanel::loadTextChanged, watch, changed);
    connect(loads_, &LoadsPanel::loadCasePicked, watch, changed);
    connect(loads_, &LoadsPanel::loadToggled, watch, changed);
    connect(checkPanel(), &CheckPanel::deflectionLimitChanged, watch, changed);
    connect(checkPanel(), &CheckPanel::selfWeightToggled, watch, changed);
    // Whatever else reaches the inputs (the material editor's list, the lightest size) ends in a
    // recalculation.
    connect(this, &FrmKarvela::recalculated, watch, changed);
    // A user's edit of a box, never the program's: its keys make one step.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::textEdited, watch, [this, box] {
            typedBox_ = box;
            noteInputChange();
        });
    }
    connect(qApp, &QApplication::focusChanged, watch, [this](QWidget* old, QWidget*) {
        recordUndoStep();
        if (old != nullptr && old == openTypedBox_) {
            undoHistory_.closeStep();
            openTypedBox_ = nullptr;
        }
    });
    qApp->installEventFilter(watch);

    connect(menus_.mnuEditUndo, &QAction::triggered, this, &FrmKarvela::mnuEditUndo_Click);
    connect(menus_.mnuEditRedo, &QAction::triggered, this, &FrmKarvela::mnuEditRedo_Click);
    connect(this, &FrmKarvela::languageChanged, this, &FrmKarvela::showUndoTexts);
    showUndoTexts();
}

void FrmKarvela::clearUndoHistory() {
    undoStepDue_ = false;
    typedBox_ = nullptr;
    openTypedBox_ = nullptr;
    undoHistory_.clear(beamCase());
    showUndoTexts();
}

void FrmKarvela::noteInputChange() {
    if (restoringUndoStep_ || undoStepDue_) {
        return;
    }
    undoStepDue_ = true;
    QMetaObject::invokeMethod(this, &FrmKarvela::recordUndoStep, Qt::QueuedConnection);
}

void FrmKarvela::recordUndoStep() {
    if (!undoStepDue_ || restoringUndoStep_) {
        return;
    }
    undoStepDue_ = false;
    QLineEdit* box = std::exchange(typedBox_, nullptr);
    // The box's address tells it apart from every other, the deflection limit's nameless one too.
    const std::string field = box != nullptr ? std::to_string(reinterpret_cast<quintptr>(box)) : "";
    undoHistory_.record(beamCase(), field);
    openTypedBox_ = box;
    showUndoTexts();
}

void FrmKarvela::mnuEditUndo_Click() {
    recordUndoStep();
    if (undoHistory_.canUndo()) {
        showUndoState(undoHistory_.undo());
    }
}

void FrmKarvela::mnuEditRedo_Click() {
    recordUndoStep();
    if (undoHistory_.canRedo()) {
        showUndoState(undoHistory_.redo());
    }
}

void FrmKarvela::showUndoState(BeamCase state) {
    state.language = footer_->languageIndex();
    restoringUndoStep_ = true;
    setBeamCase(state);
    restoringUndoStep_ = false;
    undoStepDue_ = false;
    typedBox_ = nullptr;
    openTypedBox_ = nullptr;
    // What the controls could not show as recorded (a list entry since removed in the material
    // editor) stays as they show it, without a step that would forget the steps to redo.
    if (const BeamCase shown = beamCase(); !SameInputs(shown, undoHistory_.current())) {
        undoHistory_.replaceCurrent(shown);
    }
    showUndoTexts();
}

void FrmKarvela::showUndoTexts() {
    const auto caption = [this](const std::string& step, int plainId, int namedId) {
        return step.empty() ? UiText(plainId, languageOffset_)
                            : UiText(namedId, languageOffset_).arg(ToQString(step));
    };
    menus_.mnuEditUndo->setText(
        caption(undoHistory_.undoName(languageOffset_), kStringMenuUndo, kStringUndoStep));
    menus_.mnuEditRedo->setText(
        caption(undoHistory_.redoName(languageOffset_), kStringMenuRedo, kStringRedoStep));
    menus_.mnuEditUndo->setEnabled(undoHistory_.canUndo());
    menus_.mnuEditRedo->setEnabled(undoHistory_.canRedo());
}

}  // namespace karvela
