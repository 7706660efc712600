// Undo and redo of the main window's inputs: Edit > Undo and Redo, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
#include "app/undo_commands.h"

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

UndoCommands::UndoCommands(FrmKarvela& window, QAction* undo, QAction* redo)
    : QObject(&window), window_(window), undo_(undo), redo_(redo) {
    undoHistory_.clear(window_.beamCase());
    undoWatch_ = std::make_unique<PendingStepFlush>([this] { recordUndoStep(); });
    QObject* watch = undoWatch_.get();
    const auto changed = [this] { noteInputChange(); };
    connect(window_.supportTypePanel(), &SupportTypePanel::supportTypeChosen, watch, changed);
    connect(window_.crossSectionPanel(), &CrossSectionPanel::modeChosen, watch, changed);
    connect(window_.crossSectionPanel(), &CrossSectionPanel::shapeClicked, watch, changed);
    connect(window_.crossSectionPanel(), &CrossSectionPanel::dimChanged, watch, changed);
    connect(window_.crossSectionPanel(), &CrossSectionPanel::iyFixedChanged, watch, changed);
    connect(window_.crossSectionPanel(), &CrossSectionPanel::eFixedChanged, watch, changed);
    connect(window_.crossSectionPanel(), &CrossSectionPanel::familyClicked, watch, changed);
    connect(window_.crossSectionPanel(), &CrossSectionPanel::sizeClicked, watch, changed);
    connect(window_.materialPanel(), &MaterialPanel::materialClicked, watch, changed);
    connect(window_.materialPanel(), &MaterialPanel::youngsModulusChanged, watch, changed);
    connect(window_.materialPanel(), &MaterialPanel::maxStressChanged, watch, changed);
    connect(window_.unitSelectionPanel(), &UnitSelectionPanel::systemChosen, watch, changed);
    connect(window_.unitSelectionPanel(), &UnitSelectionPanel::forceChosen, watch, changed);
    connect(window_.loadsPanel(), &LoadsPanel::lengthChanged, watch, changed);
    connect(window_.loadsPanel(), &LoadsPanel::positionChanged, watch, changed);
    connect(window_.loadsPanel(), &LoadsPanel::loadTextChanged, watch, changed);
    connect(window_.loadsPanel(), &LoadsPanel::loadCasePicked, watch, changed);
    connect(window_.loadsPanel(), &LoadsPanel::loadToggled, watch, changed);
    connect(window_.checkPanel(), &CheckPanel::deflectionLimitChanged, watch, changed);
    connect(window_.checkPanel(), &CheckPanel::selfWeightToggled, watch, changed);
    // Whatever else reaches the inputs (the material editor's list, the lightest size) ends in a
    // recalculation.
    connect(&window_, &FrmKarvela::recalculated, watch, changed);
    // A user's edit of a box, never the program's: its keys make one step.
    for (QLineEdit* box : window_.findChildren<QLineEdit*>()) {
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

    connect(undo_, &QAction::triggered, this, &UndoCommands::mnuEditUndo_Click);
    connect(redo_, &QAction::triggered, this, &UndoCommands::mnuEditRedo_Click);
    connect(&window_, &FrmKarvela::languageChanged, this, &UndoCommands::showUndoTexts);
    showUndoTexts();
}

UndoCommands::~UndoCommands() = default;

void UndoCommands::clearUndoHistory() {
    undoStepDue_ = false;
    typedBox_ = nullptr;
    openTypedBox_ = nullptr;
    undoHistory_.clear(window_.beamCase());
    showUndoTexts();
}

void UndoCommands::rewriteStates(const std::function<void(BeamCase&)>& rewrite) {
    undoHistory_.rewriteStates(rewrite);
    showUndoTexts();
}

void UndoCommands::noteInputChange() {
    if (restoringUndoStep_ || undoStepDue_) {
        return;
    }
    undoStepDue_ = true;
    QMetaObject::invokeMethod(this, &UndoCommands::recordUndoStep, Qt::QueuedConnection);
}

void UndoCommands::recordUndoStep() {
    if (!undoStepDue_ || restoringUndoStep_) {
        return;
    }
    undoStepDue_ = false;
    QLineEdit* box = std::exchange(typedBox_, nullptr);
    // The box's address tells it apart from every other, the deflection limit's nameless one too.
    const std::string field = box != nullptr ? std::to_string(reinterpret_cast<quintptr>(box)) : "";
    undoHistory_.record(window_.beamCase(), field);
    openTypedBox_ = box;
    showUndoTexts();
}

void UndoCommands::mnuEditUndo_Click() {
    recordUndoStep();
    if (undoHistory_.canUndo()) {
        showUndoState(undoHistory_.undo());
    }
}

void UndoCommands::mnuEditRedo_Click() {
    recordUndoStep();
    if (undoHistory_.canRedo()) {
        showUndoState(undoHistory_.redo());
    }
}

void UndoCommands::showUndoState(BeamCase state) {
    state.language = window_.footerPanel()->languageIndex();
    restoringUndoStep_ = true;
    window_.setBeamCase(state);
    restoringUndoStep_ = false;
    undoStepDue_ = false;
    typedBox_ = nullptr;
    openTypedBox_ = nullptr;
    // What the controls could not show as recorded (a list entry since removed in the material
    // editor) stays as they show it, without a step that would forget the steps to redo.
    if (const BeamCase shown = window_.beamCase(); !SameInputs(shown, undoHistory_.current())) {
        undoHistory_.replaceCurrent(shown);
    }
    showUndoTexts();
}

void UndoCommands::showUndoTexts() {
    const auto caption = [offset = window_.languageOffset()](const std::string& step, int plainId,
                                                             int namedId) {
        return step.empty() ? UiText(plainId, offset)
                            : UiText(namedId, offset).arg(ToQString(step));
    };
    undo_->setText(
        caption(undoHistory_.undoName(window_.languageOffset()), kStringMenuUndo, kStringUndoStep));
    redo_->setText(
        caption(undoHistory_.redoName(window_.languageOffset()), kStringMenuRedo, kStringRedoStep));
    undo_->setEnabled(undoHistory_.canUndo());
    redo_->setEnabled(undoHistory_.canRedo());
}

}  // namespace karvela
