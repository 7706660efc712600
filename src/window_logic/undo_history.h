#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/beam_case.h"

namespace karvela {

// How many steps undo reaches back; a step past it forgets the oldest.
inline constexpr std::size_t kUndoDepth = 200;

// True when two cases hold the same inputs. The language is the window's, not an input: a
// language switch is no step, and undoing a step keeps the language shown.
bool SameInputs(const BeamCase& a, const BeamCase& b);

// What one step changed, as the Edit menu names it ("Length", "Load 2", "Units"), in the language
// of `languageOffset`; empty when nothing did. A unit switch rewrites every box and a new support
// type empties the loads, so the switch names the step rather than the boxes it rewrote.
std::string StepName(const BeamCase& before, const BeamCase& after, int languageOffset);

// The window's inputs as a row of states with a position: undo steps back, redo forward, and an
// edit after an undo forgets the steps undone. Keys typed into one box make one step, so the
// states of a box being typed in replace each other until the user leaves the box or edits
// something else.
class UndoHistory {
public:
    explicit UndoHistory(BeamCase base = {}, std::size_t depth = kUndoDepth);

    // Forgets every step; `base` becomes the only state.
    void clear(const BeamCase& base);
    // The inputs after an edit. `field` names the box typed in, empty for any other edit (a choice
    // from a list, an option, a tick), which is always a step of its own. A state with the same
    // inputs as the current one is no step; typing that returns a box to the text it had before
    // the step takes the step back.
    void record(const BeamCase& state, std::string_view field = {});
    // The box typed in lost the focus: its next key starts a new step.
    void closeStep();

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < states_.size(); }
    // The state to show after stepping back or forward; the current one when there is no step.
    const BeamCase& undo();
    const BeamCase& redo();
    const BeamCase& current() const { return states_[position_]; }
    // Takes `state` as the current state without making a step, keeping both directions: for a
    // window that shows a state slightly otherwise than it was recorded.
    void replaceCurrent(const BeamCase& state);
    // Passes every state through `rewrite`, keeping the position: for inputs that name something
    // by its place in a list that has since moved (a material list reloaded). A step that no
    // longer changes anything goes, so undo never seems to do nothing.
    void rewriteStates(const std::function<void(BeamCase&)>& rewrite);

    // The names of the steps undo and redo would take, empty when there is none.
    std::string undoName(int languageOffset) const;
    std::string redoName(int languageOffset) const;

private:
    std::deque<BeamCase> states_;
    std::size_t position_ = 0;
    std::size_t depth_;
    // The box whose typing the current step holds, empty when the step is closed.
    std::string openField_;
};

}  // namespace karvela
