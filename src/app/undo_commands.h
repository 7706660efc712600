#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "analysis/beam_case.h"
#include "window_logic/undo_history.h"

class QAction;
class QLineEdit;

namespace karvela {

class FrmKarvela;

// Edit > Undo and Redo of the main window's inputs, with Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y. Every
// change of an input becomes a step once its handling is over; the keys typed into one box make
// one step until the focus leaves it.
class UndoCommands : public QObject {
    Q_OBJECT
public:
    // Starts the history with the window's inputs as they stand.
    UndoCommands(FrmKarvela& window, QAction* undo, QAction* redo);
    ~UndoCommands() override;

    // Forgets every step; the inputs shown become the first state.
    void clearUndoHistory();
    // The material list moved its entries: every state's entry follows its material.
    void rewriteStates(const std::function<void(BeamCase&)>& rewrite);

private:
    // An input changed: its step is recorded once the change's handling is over.
    void noteInputChange();
    // Records the pending change, if any, as a step (or as more of the box being typed in).
    void recordUndoStep();
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    // Shows a state of the history through the controls, in the language shown now.
    void showUndoState(BeamCase state);
    // The Undo and Redo captions with their steps' names, enabled only when there is a step.
    void showUndoTexts();

    FrmKarvela& window_;
    QAction* undo_;
    QAction* redo_;
    UndoHistory undoHistory_;
    bool undoStepDue_ = false;        // a change waits to be recorded
    bool restoringUndoStep_ = false;  // the controls show a state of the history
    // The box the user's last key edited, until its change is recorded; then the box whose
    // typing the history's last step holds, until the focus leaves it.
    QPointer<QLineEdit> typedBox_;
    QPointer<QLineEdit> openTypedBox_;
    // Holds every connection and the event filter that record steps. Gone before the window's
    // controls are torn down, so their last signals never reach a history already destroyed.
    std::unique_ptr<QObject> undoWatch_;
};

}  // namespace karvela
