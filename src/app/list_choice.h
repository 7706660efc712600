#pragma once

#include <functional>

class QListWidget;

namespace karvela {

// A list's choice is its selected row, whether the mouse, an arrow, Home, End, a page key or a
// typed letter moved it: every change runs `chosen` once, a mouse click too (its press selects,
// its release adds nothing). Filling or emptying the list selects nothing, and focus alone only
// moves the list's cursor, so neither runs it.
void OnRowChosen(QListWidget* list, std::function<void(int row)> chosen);

// Selects `row` as the user would: a change runs the list's handling through OnRowChosen; the row
// already selected runs `chosen` here, so choosing in code always runs it exactly once.
void ChooseRow(QListWidget* list, int row, const std::function<void(int row)>& chosen);

}  // namespace karvela
