#include "win32/progress_box.hpp"

#include <commctrl.h>

#include "win32/window_class.hpp"
#include "win32/window_texts_win32.hpp"

namespace calvetor {

namespace {

constexpr int kTextId = 10;
constexpr int kBarId = 11;

// At 96 DPI, in pixels: the box's inner area and its three controls.
constexpr SIZE kInner{300, 110};
// Left, top, right and bottom, not a size: 16 to 284 leaves 16 free on each side of the 300 wide
// box.
constexpr RECT kTextPlace{16, 14, 284, 34};
constexpr RECT kBarPlace{16, 40, 284, 58};
constexpr RECT kCancelPlace{192, 72, 284, 98};

// Turns edges into a position and a size: at 96 DPI the cancel button, 192 to 284 by 72 to 98, is
// 92 wide and 26 high.
HWND MakeChild(HWND parent, const wchar_t* className, const wchar_t* text,
               DWORD style, const RECT& place, int id, UINT dpi) {
  return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style,
                         Scaled(place.left, dpi), Scaled(place.top, dpi),
                         Scaled(place.right - place.left, dpi),
                         Scaled(place.bottom - place.top, dpi), parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         nullptr, nullptr);
}

}  // namespace

ProgressBox::ProgressBox(std::function<void()> cancel)
    : cancel_(std::move(cancel)) {}

ProgressBox::~ProgressBox() {
  if (box_) DestroyWindow(box_);
}

// Runs on the first show only, so the owner, font and scale of that call stay. The controls use
// the font without owning it: it must live as long as they do.
void ProgressBox::create(HWND owner, HFONT font, UINT dpi) {
  RegisterWindowClass(kProgressBoxClass, &ProgressBox::procedure);
  owner_ = owner;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT frame{0, 0, Scaled(kInner.cx, dpi), Scaled(kInner.cy, dpi)};
  // Grows the inner area to the outer size, for the same styles as the window is made with. Left
  // and top turn negative, hence the differences below.
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  // Made without WS_VISIBLE, so that show can centre it first. The last argument reaches the
  // procedure in WM_NCCREATE.
  box_ =
      CreateWindowExW(WS_EX_DLGMODALFRAME, kProgressBoxClass, kProgramTitle,
                      style, 0, 0, frame.right - frame.left,
                      frame.bottom - frame.top, owner, nullptr, nullptr, this);
  text_ = MakeChild(box_, L"STATIC", L"", SS_LEFT, kTextPlace, kTextId, dpi);
  bar_ = MakeChild(box_, PROGRESS_CLASSW, L"", 0, kBarPlace, kBarId, dpi);
  // The bar's positions are then the percent that show receives.
  SendMessageW(bar_, PBM_SETRANGE32, 0, 100);
  // IDCANCEL, so that Esc in the box is "Cancelar" too.
  const HWND cancel =
      MakeChild(box_, L"BUTTON", kCancelCaption, WS_TABSTOP | BS_DEFPUSHBUTTON,
                kCancelPlace, IDCANCEL, dpi);
  for (HWND child : {text_, cancel})
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void ProgressBox::show(HWND owner, HFONT font, UINT dpi,
                       const std::wstring& text, int percent) {
  // A box stays owned by the window it was made for.
  if (box_ && owner != owner_ && !IsWindowVisible(box_)) {
    DestroyWindow(box_);
    box_ = nullptr;
  }
  if (!box_) create(owner, font, dpi);
  SetWindowTextW(text_, text.c_str());
  SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
  if (IsWindowVisible(box_)) return;

  RECT over{};
  RECT own{};
  GetWindowRect(box_, &own);
  GetWindowRect(owner_, &over);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  SetWindowPos(box_, nullptr, over.left + (over.right - over.left - width) / 2,
               over.top + (over.bottom - over.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EnableWindow(owner_, FALSE);
  ShowWindow(box_, SW_SHOW);
  SetFocus(GetDlgItem(box_, IDCANCEL));
}

void ProgressBox::hide() {
  // Covers a hide before the first show, when there is no owner yet, and a second hide in a row.
  if (!shown()) return;
  // Before the box goes, so that the system gives the owner the activation.
  EnableWindow(owner_, TRUE);
  ShowWindow(box_, SW_HIDE);
  SetActiveWindow(owner_);
}

// Static, since Windows calls it through a plain pointer; the object is found in the window's user
// data. Messages that come before WM_NCCREATE find null there.
LRESULT CALLBACK ProgressBox::procedure(HWND box, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The box's first message that carries the creator's `this`.
    SetWindowLongPtrW(
        box, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams));
  }
  auto* self =
      reinterpret_cast<ProgressBox*>(GetWindowLongPtrW(box, GWLP_USERDATA));
  const bool cancelled =
      (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) ||
      message == WM_CLOSE;
  if (cancelled) {
    // The box goes when the run ends, not before.
    if (self && self->cancel_) self->cancel_();
    // Keeps WM_CLOSE from DefWindowProcW, which would destroy the window and leave box_ pointing
    // at nothing.
    return 0;
  }
  return DefWindowProcW(box, message, wParam, lParam);
}

}  // namespace calvetor
