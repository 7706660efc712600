#include "window_logic/undo_history.h"

#include <utility>

#include "i18n/string_table.h"

namespace karvela {

bool SameInputs(const BeamCase& a, const BeamCase& b) {
    BeamCase inputs = a;
    inputs.language = b.language;
    return inputs == b;
}

std::string StepName(const BeamCase& before, const BeamCase& after, int languageOffset) {
    if (SameInputs(before, after)) {
        return {};
    }
    const auto text = [languageOffset](int id) {
        return std::string(LoadString(id, languageOffset));
    };
    if (before.system != after.system || before.force != after.force ||
        before.baseUnits != after.baseUnits) {
        return text(kStringStepUnits);
    }
    if (before.support != after.support) {
        return text(kStringStepSupportType);
    }
    if (before.section != after.section) {
        return text(kStringStepCrossSection);
    }
    if (before.material != after.material) {
        return text(kStringStepMaterial);
    }
    if (before.length != after.length) {
        return text(kStringStepLength);
    }
    if (before.position != after.position) {
        return text(kStringStepPosition);
    }
    for (std::size_t s = 0; s < before.loads.size(); ++s) {
        if (before.loads[s] != after.loads[s]) {
            std::string name = text(kStringStepLoad);
            const std::size_t at = name.find("%1");
            if (at != std::string::npos) {
                name.replace(at, 2, std::to_string(s + 1));
            }
            return name;
        }
    }
    if (before.deflectionLimit != after.deflectionLimit) {
        return text(kStringStepDeflectionLimit);
    }
    if (before.selfWeight != after.selfWeight) {
        return text(kStringStepSelfWeight);
    }
    return {};
}

UndoHistory::UndoHistory(BeamCase base, std::size_t depth) : depth_(depth) {
    states_.push_back(std::move(base));
}

void UndoHistory::clear(const BeamCase& base) {
    states_.assign(1, base);
    position_ = 0;
    openField_.clear();
}

void UndoHistory::record(const BeamCase& state, std::string_view field) {
    if (SameInputs(state, current())) {
        return;
    }
    const bool typing = !field.empty();
    if (typing && field == openField_ && canUndo() && !canRedo()) {
        states_[position_] = state;
        // Typed back to where the step started: nothing is left to undo.
        if (SameInputs(state, states_[position_ - 1])) {
            states_.pop_back();
            --position_;
            openField_.clear();
        }
        return;
    }
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, states_.end());
    states_.push_back(state);
    ++position_;
    if (states_.size() > depth_ + 1) {
        states_.pop_front();
        --position_;
    }
    openField_ = typing ? std::string(field) : std::string();
}

void UndoHistory::closeStep() {
    openField_.clear();
}

const BeamCase& UndoHistory::undo() {
    openField_.clear();
    if (canUndo()) {
        --position_;
    }
    return current();
}

const BeamCase& UndoHistory::redo() {
    openField_.clear();
    if (canRedo()) {
        ++position_;
    }
    return current();
}

void UndoHistory::replaceCurrent(const BeamCase& state) {
    states_[position_] = state;
}

void UndoHistory::rewriteStates(const std::function<void(BeamCase&)>& rewrite) {
    std::deque<BeamCase> kept;
    std::size_t position = 0;
    for (std::size_t k = 0; k < states_.size(); ++k) {
        BeamCase state = std::move(states_[k]);
        rewrite(state);
        const bool merged = !kept.empty() && SameInputs(state, kept.back());
        if (!merged) {
            kept.push_back(std::move(state));
        }
        if (k == position_) {
            position = kept.size() - 1;
            if (merged) {
                openField_.clear();
            }
        }
    }
    states_ = std::move(kept);
    position_ = position;
}

std::string UndoHistory::undoName(int languageOffset) const {
    if (!canUndo()) {
        return {};
    }
    return StepName(states_[position_ - 1], states_[position_], languageOffset);
}

std::string UndoHistory::redoName(int languageOffset) const {
    if (!canRedo()) {
        return {};
    }
    return StepName(states_[position_], states_[position_ + 1], languageOffset);
}

}  // namespace karvela
