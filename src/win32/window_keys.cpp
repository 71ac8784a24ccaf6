#include "win32/window_keys.hpp"

#include <commctrl.h>

#include "win32/control_text.hpp"

namespace calvetor {

namespace {

bool IsEnter(const MSG& message) {
  return (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) ||
         (message.message == WM_CHAR && message.wParam == L'\r');
}

bool IsDroppedList(HWND control) {
  return IsList(control) && SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0);
}

LRESULT CALLBACK SelectAllProcedure(HWND box, UINT message, WPARAM wParam,
                                    LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Read before the default handling, which moves the focus on a click. A click in a box that
  // already had it keeps its caret.
  const bool hadFocus = GetFocus() == box;
  const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
  // A click sets the caret after the focus came; the selection follows it.
  if (message == WM_SETFOCUS || (message == WM_LBUTTONDOWN && !hadFocus))
    SendMessageW(box, EM_SETSEL, 0, -1);
  return result;
}

}  // namespace

bool EnterMovesOn(HWND window, const MSG& message) {
  if (!IsEnter(message)) return false;
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  // The WM_KEYDOWN already moved the focus; its WM_CHAR is swallowed without moving it a second
  // time.
  if (message.message == WM_CHAR) return true;
  const HWND focus = GetFocus();
  // An open list takes the entry under the pointer and closes first.
  if (IsDroppedList(focus)) SendMessageW(focus, CB_SHOWDROPDOWN, FALSE, 0);
  if (const HWND next = GetNextDlgTabItem(window, focus, FALSE)) SetFocus(next);
  return true;
}

void SelectAllOnFocus(HWND box) {
  // Calling this again for the same box reuses the subclass, as procedure and id are the same.
  SetWindowSubclass(box, &SelectAllProcedure, 1, 0);
}

}  // namespace calvetor
