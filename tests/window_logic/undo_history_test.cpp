#include "window_logic/undo_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "i18n/string_table.h"

namespace karvela {
namespace {

BeamCase Base() {
    BeamCase base;
    base.support = Support::SimpleSimple;
    base.length = "2500";
    base.position = "1250";
    base.loads[0].code = 901;
    base.loads[0].ticked = true;
    base.loads[0].boxes = {"", "", "-10", ""};
    base.section.mode = CrossSectionChoice::StandardProfile;
    base.section.family = 2;
    base.section.size = 7;
    base.material.entry = 3;
    base.material.youngsModulus = "210";
    base.material.maxStress = "235";
    return base;
}

BeamCase WithLength(const std::string& length) {
    BeamCase state = Base();
    state.length = length;
    return state;
}

// Whatever changes between two states names the step, in both languages; a unit switch or a new
// support type rewrites boxes too, and still names the step after itself.
TEST(UndoStepName, NamesWhatTheStepChanged) {
    struct Row {
        const char* what;
        std::function<void(BeamCase&)> edit;
        const char* english;
        const char* dutch;
    };
    const Row rows[] = {
        {"length", [](BeamCase& c) { c.length = "3000"; }, "Length", "Lengte"},
        {"position", [](BeamCase& c) { c.position = "10"; }, "Position Y", "Positie Y"},
        {"F1 of load 2", [](BeamCase& c) { c.loads[1].boxes[2] = "5"; }, "Load 2", "Kracht 2"},
        {"tick of load 3", [](BeamCase& c) { c.loads[2].ticked = true; }, "Load 3", "Kracht 3"},
        {"load case", [](BeamCase& c) { c.loads[0].code = 902; }, "Load 1", "Kracht 1"},
        {"profile size", [](BeamCase& c) { c.section.size = 8; }, "Cross section", "Doorsnede"},
        {"section mode", [](BeamCase& c) { c.section.mode = CrossSectionChoice::FixedValues; },
         "Cross section", "Doorsnede"},
        {"material entry", [](BeamCase& c) { c.material.entry = 1; }, "Material", "Materiaal"},
        {"typed stress", [](BeamCase& c) { c.material.maxStress = "355"; }, "Material",
         "Materiaal"},
        {"unit system with its rewritten boxes",
         [](BeamCase& c) {
             c.system = units::UnitSystem::Imperial;
             c.length = "98,425";
             c.material.youngsModulus = "30458";
         },
         "Units", "Eenheden"},
        {"force unit", [](BeamCase& c) { c.force = units::ForceUnit::Large; }, "Units", "Eenheden"},
        {"n of L/n", [](BeamCase& c) { c.deflectionLimit = 250.0; }, "Deflection limit",
         "Doorbuigingsgrens"},
        {"self-weight tick", [](BeamCase& c) { c.selfWeight = true; }, "Self-weight",
         "Eigengewicht"},
        {"support type with its emptied loads",
         [](BeamCase& c) {
             c.support = Support::CantFree;
             c.loads[0] = LoadSlotInput{};
         },
         "Support type", "Type oplegging"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BeamCase after = Base();
        row.edit(after);
        EXPECT_EQ(StepName(Base(), after, kLanguageOffsetEnglish), row.english);
        EXPECT_EQ(StepName(Base(), after, kLanguageOffsetDutch), row.dutch);
    }
}

TEST(UndoStepName, LanguageIsNoInput) {
    BeamCase dutch = Base();
    dutch.language = 1;
    EXPECT_TRUE(SameInputs(Base(), dutch));
    EXPECT_EQ(StepName(Base(), dutch, kLanguageOffsetEnglish), "");
    UndoHistory history(Base());
    history.record(dutch);
    EXPECT_FALSE(history.canUndo());
}

// Four keys typed into the length box are one step, and undo returns to the text before them.
TEST(UndoHistory, KeysTypedIntoOneBoxAreOneStep) {
    UndoHistory history(WithLength(""));
    for (const char* text : {"1", "12", "123", "1234"}) {
        history.record(WithLength(text), "txtLength1");
    }
    EXPECT_EQ(history.undoName(kLanguageOffsetEnglish), "Length");
    EXPECT_EQ(history.undo(), WithLength(""));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.redo(), WithLength("1234"));
    EXPECT_FALSE(history.canRedo());
}

// What ends a typed step: another box, leaving the box, a choice, an undo. Each row types "2"
// into the length box, does its thing, and types "25"; the steps are then undone one by one.
TEST(UndoHistory, ATypedStepEndsWhenTheUserMovesOn) {
    BeamCase ticked = WithLength("2");
    ticked.loads[1].ticked = true;
    BeamCase tickedLonger = ticked;
    tickedLonger.length = "25";
    BeamCase positioned = WithLength("2");
    positioned.position = "7";
    BeamCase positionedLonger = positioned;
    positionedLonger.length = "25";

    struct Row {
        const char* what;
        std::function<void(UndoHistory&)> between;
        BeamCase last;
        std::vector<BeamCase> undone;  // the states undo shows, in order
    };
    const Row rows[] = {
        {"typing on", [](UndoHistory&) {}, WithLength("25"), {WithLength("")}},
        {"leaving the box",
         [](UndoHistory& h) { h.closeStep(); },
         WithLength("25"),
         {WithLength("2"), WithLength("")}},
        {"a tick",
         [&](UndoHistory& h) { h.record(ticked); },
         tickedLonger,
         {ticked, WithLength("2"), WithLength("")}},
        {"another box",
         [&](UndoHistory& h) { h.record(positioned, "txtXcoordinaat"); },
         positionedLonger,
         {positioned, WithLength("2"), WithLength("")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UndoHistory history(WithLength(""));
        history.record(WithLength("2"), "txtLength1");
        row.between(history);
        history.record(row.last, "txtLength1");
        for (const BeamCase& expected : row.undone) {
            ASSERT_TRUE(history.canUndo());
            EXPECT_EQ(history.undo(), expected);
        }
        EXPECT_FALSE(history.canUndo());
    }
}

TEST(UndoHistory, TypingBackToTheStartLeavesNoStep) {
    UndoHistory history(WithLength("2500"));
    history.record(WithLength("250"), "txtLength1");
    history.record(WithLength("2500"), "txtLength1");
    EXPECT_FALSE(history.canUndo());
    // The next key starts afresh instead of joining a step that no longer exists.
    history.record(WithLength("25000"), "txtLength1");
    EXPECT_EQ(history.undo(), WithLength("2500"));
    EXPECT_FALSE(history.canUndo());
}

// A choice is a step even when the same control is used twice in a row.
TEST(UndoHistory, EachChoiceIsAStep) {
    BeamCase one = Base();
    one.loads[1].ticked = true;
    UndoHistory history(Base());
    history.record(one);
    history.record(Base());
    EXPECT_EQ(history.undo(), one);
    EXPECT_EQ(history.undo(), Base());
}

TEST(UndoHistory, AnEditAfterUndoForgetsTheStepsUndone) {
    UndoHistory history(WithLength("1"));
    history.record(WithLength("2"), "txtLength1");
    history.closeStep();
    history.record(WithLength("3"), "txtLength1");
    history.undo();
    ASSERT_TRUE(history.canRedo());
    // Typing in the same box after an undo is a new step, not part of the one undone.
    history.record(WithLength("24"), "txtLength1");
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(), WithLength("2"));
    EXPECT_EQ(history.undo(), WithLength("1"));
    EXPECT_FALSE(history.canUndo());
}

TEST(UndoHistory, ReachesBackAsFarAsItsDepthAndForgetsOlderSteps) {
    const auto state = [](int n) { return WithLength(std::to_string(n)); };
    UndoHistory history(state(0), kUndoDepth);
    const int steps = static_cast<int>(kUndoDepth) + 50;
    for (int n = 1; n <= steps; ++n) {
        history.record(state(n));
    }
    for (int n = steps - 1; n >= steps - static_cast<int>(kUndoDepth); --n) {
        ASSERT_TRUE(history.canUndo());
        ASSERT_EQ(history.undo(), state(n));
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undo(), state(steps - static_cast<int>(kUndoDepth)));
    for (int n = steps - static_cast<int>(kUndoDepth) + 1; n <= steps; ++n) {
        ASSERT_EQ(history.redo(), state(n));
    }
    EXPECT_FALSE(history.canRedo());
}

TEST(UndoHistory, NamesTheStepsEitherWayInTheLanguageAsked) {
    BeamCase material = WithLength("3000");
    material.material.entry = 5;
    UndoHistory history(Base());
    EXPECT_EQ(history.undoName(kLanguageOffsetEnglish), "");
    history.record(WithLength("3000"), "txtLength1");
    history.record(material);
    history.undo();
    EXPECT_EQ(history.undoName(kLanguageOffsetEnglish), "Length");
    EXPECT_EQ(history.redoName(kLanguageOffsetEnglish), "Material");
    EXPECT_EQ(history.undoName(kLanguageOffsetDutch), "Lengte");
    EXPECT_EQ(history.redoName(kLanguageOffsetDutch), "Materiaal");
}

// A list reloaded under the history: every state is rewritten, the position stays on the state it
// was on, and a step that became no change is gone.
TEST(UndoHistory, RewritingTheStatesKeepsThePositionAndDropsEmptySteps) {
    const auto entry = [](int e, const char* modulus) {
        BeamCase state = Base();
        state.material.entry = e;
        state.material.youngsModulus = modulus;
        return state;
    };
    UndoHistory history(entry(0, "70"));
    history.record(entry(4, "70"));  // a material with the typed values, later removed
    history.record(entry(3, "210"));
    history.record(entry(5, "200"));
    history.undo();
    // Entry 4 is gone (to the prompt), 5 moved to 4.
    history.rewriteStates([](BeamCase& state) {
        int& e = state.material.entry;
        e = e == 4 ? 0 : e == 5 ? 4 : e;
    });
    EXPECT_EQ(history.current(), entry(3, "210"));
    EXPECT_EQ(history.redo(), entry(4, "200"));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(), entry(3, "210"));
    EXPECT_EQ(history.undo(), entry(0, "70"));
    EXPECT_FALSE(history.canUndo());

    // The current state merged into the one before: the position goes with it.
    UndoHistory merged(entry(0, "70"));
    merged.record(entry(4, "70"));
    merged.rewriteStates([](BeamCase& state) { state.material.entry = 0; });
    EXPECT_EQ(merged.current(), entry(0, "70"));
    EXPECT_FALSE(merged.canUndo());
    EXPECT_FALSE(merged.canRedo());
}

TEST(UndoHistory, ClearKeepsOnlyTheStateGiven) {
    UndoHistory history(Base());
    history.record(WithLength("1"));
    history.record(WithLength("2"));
    history.undo();
    history.clear(WithLength("9"));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.current(), WithLength("9"));
}

TEST(UndoHistory, ReplacingTheCurrentStateKeepsBothDirections) {
    UndoHistory history(WithLength("1"));
    history.record(WithLength("2"));
    history.record(WithLength("3"));
    history.undo();
    history.replaceCurrent(WithLength("2,0"));
    EXPECT_EQ(history.current(), WithLength("2,0"));
    EXPECT_EQ(history.redo(), WithLength("3"));
    EXPECT_EQ(history.undo(), WithLength("2,0"));
    EXPECT_EQ(history.undo(), WithLength("1"));
}

}  // namespace
}  // namespace karvela
