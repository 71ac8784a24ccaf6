#pragma once

#include <windows.h>

#include <string>

namespace calvetor {

// A control's whole text (a button's caption, a box's contents).
std::wstring ControlText(HWND control);

// True for the drop-down list; the other boxes are edit controls.
bool IsList(HWND control);

}  // namespace calvetor
