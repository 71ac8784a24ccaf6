#pragma once

#include <windows.h>

namespace calvetor {

// Seen before the control with the focus: Enter moves the focus on to the
// next control that takes it, as Tab does, and is swallowed, so it never
// clicks a button or starts anything. True when `message` was taken.
bool EnterMovesOn(HWND window, const MSG& message);

// The box selects its whole text whenever it gains the focus, a mouse click
// included, so that what the user types next replaces the old text.
void SelectAllOnFocus(HWND box);

}  // namespace calvetor
