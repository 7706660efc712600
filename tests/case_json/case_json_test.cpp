/*
 * Checks that a beam case survives conversion to JSON and back. WindowCase fills the inputs as
 * decimal-comma texts. The first test writes them with CaseToJson, reads them with ReadCase and
 * compares the resulting beam states, for each cross-section choice, unit system and force unit.
 * The second starts from JSON objects, one per form of section. It requires that reading and
 * writing again give back the same object and the same inputs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analysis/case_state.h"
#include "case_json/case_input.h"
#include "support/same_state.h"

namespace karvela::case_json {
namespace {

using json = nlohmann::ordered_json;

// Inputs as a user types them, in a decimal-comma locale.
BeamCase WindowCase(CrossSectionChoice mode, units::UnitSystem system, units::ForceUnit force) {
    BeamCase input;
    input.support = Support::CantSimple;
    input.length = "6000,3";
    input.position = "1234,5";
    input.material.youngsModulus = "70,3";
    input.material.maxStress = "193";
    input.section = {mode, 4, {"80,5", "60", "120", "100,25"}, "1234,5", "45,7", "", 2, 6};
    input.loads[0] = {801, true, {"1500,5", "0", "12,3", "0"}};
    input.loads[1] = {807, true, {"2000", "1500,25", "2,75", "0"}};
    input.loads[2] = {808, true, {"100", "3000", "1,5", "4,25"}};
    input.system = system;
    input.force = force;
    return input;
}

// Three choices, two unit systems and two force units give twelve combinations, each written with
// ',' as the decimal separator that WindowCase's texts use.
TEST(CaseJson, TheToolCalculatesWithExactlyTheWindowsValues) {
    for (const auto mode : {CrossSectionChoice::UserDefined, CrossSectionChoice::StandardProfile,
                            CrossSectionChoice::FixedValues}) {
        for (const auto system : {units::UnitSystem::SI, units::UnitSystem::Imperial}) {
            for (const auto force : {units::ForceUnit::Small, units::ForceUnit::Large}) {
                const BeamCase window = WindowCase(mode, system, force);
                const json object = CaseToJson(window, ',');
                const CheckedCase read = ReadCase(object);
                EXPECT_TRUE(read.invalidSection.empty()) << object.dump();
                EXPECT_TRUE(read.input.baseUnits);
                // The read input is turned into a state with '.' as the separator and the window's
                // inputs with ','. Equal states mean the comma texts reached the JSON as the same
                // numbers the window calculates with.
                EXPECT_TRUE(karvela::testing::SameBeamState(StateOf(read.input, '.'),
                                                            StateOf(window, ',')));
            }
        }
    }
}

TEST(CaseJson, EveryFormOfACaseRoundTripsThroughTheInputs) {
    const json sections[] = {
        {{"section", {{"shape", 4}, {"dims", {0.08, 0.06, 0.12, 0.1}}}}},
        {{"section", {{"profile", "HEA"}, {"size", "HE 200 A"}}}},
        {{"section", {{"Ix", 1.2345e-5}, {"e", 0.0457}}}},
        {{"Ix", 1.2345e-5}, {"Zx", 2.7e-4}},
    };
    for (const json& section : sections) {
        json object = {{"support", "CantCant"}, {"E", 2.1e11}};
        // update appends the section's keys after support and E, and ordered_json keeps insertion
        // order, so L, Y and loads follow them.
        object.update(section);
        object["L"] = 6.1;
        object["Y"] = 0.3;
        object["loads"] = {{{"case", 601}, {"a1", 0.1}, {"a2", 0}, {"F1", 1e3}, {"F2", 0}},
                           {{"case", 0}, {"a1", 0}, {"a2", 0}, {"F1", 0}, {"F2", 0}},
                           {{"case", 606}, {"a1", 1.5}, {"a2", 2.25}, {"F1", -3.5}, {"F2", 7}}};
        const CheckedCase read = ReadCase(object);
        EXPECT_EQ(CaseToJson(read.input, '.'), object) << object.dump();
        // Reading the written object a second time must give equal inputs, so the round trip is
        // stable from the inputs' side too.
        EXPECT_EQ(ReadCase(CaseToJson(read.input, '.')).input, read.input);
    }
}

}  // namespace
}  // namespace karvela::case_json
