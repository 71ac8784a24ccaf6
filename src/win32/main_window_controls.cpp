// Builds the window's controls from the form: names, captions, places,
// fonts, tab order; and places them again when the window moves to a
// monitor of another DPI.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "flow/form_layout.hpp"
#include "records/wide_text.hpp"
#include "win32/control_ids.hpp"
#include "win32/control_text.hpp"
#include "win32/main_window.hpp"
#include "win32/resource_ids.h"
#include "win32/scoped_gdi.hpp"
#include "win32/window_keys.hpp"

namespace calvetor {

namespace {

// At `dpi` dots per inch, from the twips the form is drawn in.
int FromTwips(int twips, UINT dpi) {
  return MulDiv(twips, static_cast<int>(dpi), 1440);
}

struct ChildClass {
  const wchar_t* type;
  DWORD style;
  DWORD extendedStyle;
};

constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kBox = WS_TABSTOP | ES_AUTOHSCROLL;

ChildClass ClassOf(const FormItem& item) {
  switch (item.kind) {
    case FormItemKind::Picture:
      return {WC_STATICW, SS_BITMAP | SS_REALSIZECONTROL, 0};
    case FormItemKind::Frame:
      // Clipped by the controls that stand in it.
      return {WC_BUTTONW, BS_GROUPBOX | WS_CLIPSIBLINGS, 0};
    case FormItemKind::Button:
      return {WC_BUTTONW,
              kButton | (item.wrapsCaption ? DWORD{BS_MULTILINE} : 0), 0};
    case FormItemKind::TextBox:
      return {WC_EDITW, kBox | (item.readOnly ? DWORD{ES_READONLY} : 0),
              WS_EX_CLIENTEDGE};
    case FormItemKind::List:
      return {WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case FormItemKind::Label:
      return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
  }
  return {};
}

int ChildIdOf(const FormItem& item) {
  for (std::size_t i = 0; i < kControlNames.size(); ++i) {
    if (kControlNames[i] == item.name) return IdOf(static_cast<Control>(i));
  }
  constexpr std::pair<std::string_view, int> kOthers[] = {
      {"Image1", kImage1Id}, {"Frame1", kFrame1Id}, {"Frame2", kFrame2Id},
      {"Frame3", kFrame3Id}, {"Label1", kLabel1Id}, {"Label2", kLabel2Id}};
  for (const auto& [name, id] : kOthers) {
    if (name == item.name) return id;
  }
  return 0;
}

// Creation order is the tab order, then the labels and the banner; the
// frames come last, lowest of all, beneath the controls standing in them.
int CreationRank(const FormItem& item) {
  if (item.tabIndex != kNoTabStop) return item.tabIndex;
  switch (item.kind) {
    case FormItemKind::Label:
      return 100;
    case FormItemKind::Frame:
      return 300;
    default:
      return 200;
  }
}

std::vector<const FormItem*> InCreationOrder() {
  std::vector<const FormItem*> items;
  for (const FormItem& item : kFormItems) items.push_back(&item);
  std::stable_sort(items.begin(), items.end(),
                   [](const FormItem* a, const FormItem* b) {
                     return CreationRank(*a) < CreationRank(*b);
                   });
  return items;
}

// Room for the ten entries when the list drops down.
constexpr int kDroppedListTwips = 10 * 240 + 120;

RECT PixelsOf(const FormItem& item, UINT dpi) {
  const TwipRect twips = PlaceInForm(item);
  const int left = FromTwips(twips.left, dpi);
  const int top = FromTwips(twips.top, dpi);
  return {left, top, left + FromTwips(twips.width, dpi),
          top + FromTwips(twips.height, dpi)};
}

// A drop-down list's height is set through its entries': the closed list
// is the selection field and a border. How the field's height counts
// differs between versions of the system, so the result is measured and
// the field corrected by the difference.
void SetClosedListHeight(HWND list, int height) {
  auto field = static_cast<int>(
      SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (int attempt = 0; attempt < 3; ++attempt) {
    RECT closed{};
    GetWindowRect(list, &closed);
    const int missing = height - (closed.bottom - closed.top);
    if (missing == 0) return;
    field += missing;
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
  }
}

SIZE TextExtent(HWND control, HFONT font) {
  const std::wstring text = ControlText(control);
  const ScopedWindowDc dc(control);
  const ScopedSelection selected(dc.get(), font);
  SIZE size{};
  GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()),
                        &size);
  return size;
}

}  // namespace

void MainWindow::createControls() {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  for (const FormItem* item : InCreationOrder()) {
    const ChildClass type = ClassOf(*item);
    CreateWindowExW(
        type.extendedStyle, type.type, Widen(item->caption).c_str(),
        WS_CHILD | WS_VISIBLE | type.style, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ChildIdOf(*item))),
        program, nullptr);
  }
  banner_.reset(static_cast<HBITMAP>(LoadImageW(
      program, MAKEINTRESOURCEW(IDB_BANNER), IMAGE_BITMAP, 0, 0, 0)));
  SendMessageW(child(kImage1Id), STM_SETIMAGE, IMAGE_BITMAP,
               reinterpret_cast<LPARAM>(banner_.get()));
  SelectAllOnFocus(handleOf(Control::TxtNomeArqDestino));
}

void MainWindow::layOut(UINT dpi) {
  fonts_.makeFor(dpi);
  RECT frame{0, 0, FromTwips(kFormWidthTwips, dpi),
             FromTwips(kFormHeightTwips, dpi)};
  // The form's client area, below the menu bar.
  AdjustWindowRectExForDpi(&frame, GetWindowLongW(window_, GWL_STYLE), TRUE,
                           GetWindowLongW(window_, GWL_EXSTYLE), dpi);
  frameSize_ = {frame.right - frame.left, frame.bottom - frame.top};
  SetWindowPos(window_, nullptr, 0, 0, frameSize_.cx, frameSize_.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  for (const FormItem* item : InCreationOrder()) {
    const HWND control = child(ChildIdOf(*item));
    RECT place = PixelsOf(*item, dpi);
    if (item->kind == FormItemKind::List)
      place.bottom += FromTwips(kDroppedListTwips, dpi);
    SetWindowPos(control, nullptr, place.left, place.top,
                 place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts_.of(item->font)), TRUE);
  }
  const FormItem& list = FormItemOf(Control::CboExceto);
  SetClosedListHeight(handleOf(Control::CboExceto),
                      FromTwips(list.place.height, dpi));
  fitLabelsToText();
}

void MainWindow::fitLabelsToText() {
  for (const FormItem& item : kFormItems) {
    if (item.fit == LabelFit::None) continue;
    const HWND label = child(ChildIdOf(item));
    const SIZE text = TextExtent(label, fonts_.of(item.font));
    RECT place{};
    GetWindowRect(label, &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    const int left =
        item.fit == LabelFit::KeepRight ? place.right - text.cx : place.left;
    SetWindowPos(label, nullptr, left, place.top, text.cx, text.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

HBRUSH MainWindow::labelColours(HDC dc, HWND label) {
  for (const FormItem& item : kFormItems) {
    if (item.colour != ColourRole::Red || label != child(ChildIdOf(item)))
      continue;
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
  }
  return nullptr;
}

}  // namespace calvetor
