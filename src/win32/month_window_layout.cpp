// The "Agrupar pastas" window's making and its places: the three folders
// with their "Procurar", the list and the box, the table of pairs, the
// summary and the buttons, at fixed places scaled to the monitor.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <string>

#include "records/wide_text.hpp"
#include "win32/month_window.hpp"
#include "win32/window_class.hpp"

namespace calvetor {
namespace {

constexpr const wchar_t* kMonthWindowClass = L"CalvetorAgruparPastas";

// At 96 DPI, in pixels.
constexpr int kWidth = 900;
// Width and height are the outer size, title bar and borders included; the controls are placed by
// the client area, which is smaller.
constexpr int kHeight = 520;
constexpr int kMargin = 10;
// From the top of one row to the top of the next: with controls 24 high, 6 pixels stay free
// between them.
constexpr int kRow = 30;
constexpr int kLabelWidth = 200;
constexpr int kButtonWidth = 110;
constexpr int kControlHeight = 24;

// `place` holds edges, already scaled, in the parent's client area: {10, 40, 206, 64} makes a
// child 196 wide and 24 high.
HWND MakeChild(HWND parent, const wchar_t* className, const std::wstring& text,
               DWORD style, int id, RECT place, HFONT font) {
  // Compared as a string, since two equal class names need not share one address. For a child
  // window, the menu argument carries its identifier.
  const HWND child = CreateWindowExW(
      className == std::wstring(WC_EDITW) ? WS_EX_CLIENTEDGE : 0, className,
      text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
      place.right - place.left, place.bottom - place.top, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      GetModuleHandleW(nullptr), nullptr);
  // The control uses the font without owning it, so the font must last as long as the control
  // does.
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

std::wstring Wide(std::string_view text) { return Widen(text); }

}  // namespace

HWND MonthWindow::createWindow(HWND owner) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_LISTVIEW_CLASSES};
  // The list view's class must be registered before `createControls` makes the table.
  InitCommonControlsEx(&controls);
  RegisterWindowClass(kMonthWindowClass, &MonthWindow::procedure,
                      {.programIcon = true});
  // The window does not exist yet, so its DPI is taken from the owner, or from the system when
  // there is none.
  const UINT dpi = owner ? GetDpiForWindow(owner) : GetDpiForSystem();
  // Owned: above the main window, and gone with it.
  return CreateWindowExW(0, kMonthWindowClass, Wide(kMonthWindowTitle).c_str(),
                         WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                             WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                         CW_USEDEFAULT, CW_USEDEFAULT, Scaled(kWidth, dpi),
                         Scaled(kHeight, dpi), owner, nullptr,
                         GetModuleHandleW(nullptr), this);
}

// Works inwards from the edges of the client area. The window has no sizing border, so places are
// computed once. The order of creation is also the order in which Tab visits the controls.
void MonthWindow::createControls() {
  const UINT dpi = GetDpiForWindow(window_);
  const auto s = [dpi](int pixels) { return Scaled(pixels, dpi); };
  RECT client{};
  GetClientRect(window_, &client);
  const int right = client.right - s(kMargin);
  const int boxLeft = s(kMargin + kLabelWidth);
  const int browseLeft = right - s(kButtonWidth);
  // Rows at 10, 40 and 70 before scaling, each with its caption, box and button.
  for (int i = 0; i < 3; ++i) {
    const int top = s(kMargin + i * kRow);
    MakeChild(window_, WC_STATICW, Wide(kMonthFolderLabels[i]),
              SS_LEFT | SS_CENTERIMAGE, -1,
              {s(kMargin), top, boxLeft - s(4), top + s(kControlHeight)},
              font_);
    // The row number is cast straight to a MonthControl, so the values 0, 1 and 2 must be the
    // three boxes, in the order of their captions.
    MakeChild(window_, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL,
              IdOf(static_cast<MonthControl>(i)),
              {boxLeft, top, browseLeft - s(6), top + s(kControlHeight)},
              font_);
    MakeChild(window_, WC_BUTTONW, L"Procurar", WS_TABSTOP | BS_PUSHBUTTON,
              IdOf(static_cast<MonthControl>(
                  static_cast<int>(MonthControl::BrowseOrigins) + i)),
              {browseLeft, top, right, top + s(kControlHeight)}, font_);
  }
  int top = s(kMargin + 3 * kRow);
  MakeChild(window_, WC_STATICW, Wide(kMonthExcludedCaption),
            SS_LEFT | SS_CENTERIMAGE, -1,
            {s(kMargin), top, boxLeft - s(4), top + s(kControlHeight)}, font_);
  // The 240 is the height with the list dropped down; the closed field takes its height from the
  // font.
  MakeChild(window_, WC_COMBOBOXW, L"",
            WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
            IdOf(MonthControl::ExcludedList),
            {boxLeft, top, boxLeft + s(100), top + s(240)}, font_);
  MakeChild(window_, WC_BUTTONW, Wide(kMonthRecord51Caption),
            WS_TABSTOP | BS_AUTOCHECKBOX, IdOf(MonthControl::Record51Box),
            {boxLeft + s(120), top, right, top + s(kControlHeight)}, font_);

  top += s(kRow + 4);
  // From here the places are counted from the bottom up, and the table takes what is left. At 96
  // DPI, with a client area 480 high, the buttons start at 444, the summary at 414, and the table
  // runs from 134 to 410.
  const int buttonsTop = client.bottom - s(kMargin + kControlHeight + 2);
  const int summaryTop = buttonsTop - s(kRow);
  // One row at most can be selected, which is why `handle` asks for only the first. The selection
  // stays visible when the focus moves to a button.
  table_ = MakeChild(
      window_, WC_LISTVIEWW, L"",
      WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
      kTableId, {s(kMargin), top, right, summaryTop - s(4)}, font_);
  ListView_SetExtendedListViewStyle(table_,
                                    LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (std::size_t column = 0; column < kMonthColumnCount; ++column) {
    std::wstring title = Wide(kMonthColumnTitles[column]);
    LVCOLUMNW entry{};
    entry.mask = LVCF_TEXT | LVCF_WIDTH;
    // Only a starting width: `showRows` fits the columns again.
    entry.cx = s(120);
    entry.pszText = title.data();
    ListView_InsertColumn(table_, static_cast<int>(column), &entry);
  }
  // SS_NOPREFIX shows an "&" in the summary as it is, instead of underlining the next letter.
  MakeChild(window_, WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, kSummaryId,
            {s(kMargin), summaryTop, right, summaryTop + s(kControlHeight)},
            font_);

  const std::pair<MonthControl, const wchar_t*> buttons[] = {
      {MonthControl::Execute, L"&Executar"},
      {MonthControl::ShowReport, L"&Ver relatório"},
      {MonthControl::SaveReport, L"&Salvar relatório…"},
      {MonthControl::Close, L"&Fechar"},
  };
  // Each button is 124 wide and steps by 130; the 6 added back is the gap the last one does not
  // need. With `right` at 874 they start at 360, 490, 620 and 750, and the last ends at 874.
  int left = right - 4 * s(kButtonWidth + 20) + s(6);
  for (const auto& [control, caption] : buttons) {
    MakeChild(window_, WC_BUTTONW, caption, WS_TABSTOP | BS_PUSHBUTTON,
              IdOf(control),
              {left, buttonsTop, left + s(kButtonWidth + 14),
               buttonsTop + s(kControlHeight + 2)},
              font_);
    left += s(kButtonWidth + 20);
  }
}

}  // namespace calvetor
