// Builds the window's controls: names, captions, places, fonts, tab order;
// and places them again when the window moves to a monitor of another DPI.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "win32/control_ids.hpp"
#include "win32/control_text.hpp"
#include "win32/main_window.hpp"
#include "win32/resource_ids.h"
#include "win32/window_keys.hpp"

namespace calvetor {

namespace {

// The layout is kept in twips, the unit it was drawn in: 1440 to the inch,
// so 15 to a pixel at 96 DPI.
int FromTwips(int twips, UINT dpi) {
  return MulDiv(twips, static_cast<int>(dpi), 1440);
}

constexpr SIZE kInnerSize{10755, 7530};

struct Place {
  int left, top, width, height;
};

// The three frames' places, from which their controls are placed.
constexpr Place kFrame1{0, 1680, 10695, 975};
constexpr Place kFrame2{0, 2880, 10695, 1335};
constexpr Place kFrame3{0, 4440, 10695, 975};
constexpr Place kWindow{0, 0, 0, 0};
// The list's place, closed.
constexpr Place kListPlace{9120, 840, 1335, 360};

struct ChildLayout {
  int id;
  const wchar_t* type;
  const wchar_t* caption;
  DWORD style;
  DWORD extendedStyle;
  Place in;     // the frame it stands in, or the window
  Place place;  // in twips, within `in`
};

constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kBox = WS_TABSTOP | ES_AUTOHSCROLL;

// In creation order, which is the tab order. The frames come last, lowest
// of all, and are clipped by the controls that stand in them.
constexpr ChildLayout kChildren[] = {
    {IdOf(Control::CmdProcurar1), WC_BUTTONW, L"Procurar", kButton, 0,
     kFrame1, {120, 360, 1215, 375}},
    {IdOf(Control::CmdProcurar2), WC_BUTTONW, L"Procurar", kButton, 0,
     kFrame2, {120, 360, 1215, 375}},
    {IdOf(Control::CboExceto), WC_COMBOBOXW, L"",
     WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, kFrame2, kListPlace},
    {IdOf(Control::TxtNomeArqDestino), WC_EDITW, L"", kBox, WS_EX_CLIENTEDGE,
     kFrame3, {120, 360, 10335, 375}},
    {IdOf(Control::CmdExecutar), WC_BUTTONW, L"&Executar", kButton, 0,
     kWindow, {6600, 6720, 1215, 735}},
    {IdOf(Control::CmdNovo), WC_BUTTONW, L"&Novo", kButton, 0, kWindow,
     {8040, 6720, 1215, 735}},
    {IdOf(Control::CmdFechar), WC_BUTTONW, L"&Fechar", kButton, 0, kWindow,
     {9480, 6720, 1215, 735}},
    // Filled by the open-file dialog only, yet they still take the focus.
    {IdOf(Control::TxtCaminho1), WC_EDITW, L"", kBox | ES_READONLY,
     WS_EX_CLIENTEDGE, kFrame1, {1560, 360, 8895, 375}},
    {IdOf(Control::TxtCaminho2), WC_EDITW, L"", kBox | ES_READONLY,
     WS_EX_CLIENTEDGE, kFrame2, {1560, 360, 8895, 375}},
    // Its caption is wider than the button and takes two lines.
    {IdOf(Control::CmdExcluir), WC_BUTTONW, L"Excluir Registro 51",
     kButton | BS_MULTILINE, 0, kWindow, {120, 6720, 1215, 735}},
    {kLabel1Id, WC_STATICW, L"Agrupar todos registros, com exceção do Registro :",
     SS_LEFT | SS_NOPREFIX, 0, kFrame2, {4080, 960, 4860, 240}},
    {kLabel2Id, WC_STATICW, L"Atualizado em 05/11/2020", SS_LEFT | SS_NOPREFIX,
     0, kWindow, {3720, 7080, 2610, 270}},
    {kImage1Id, WC_STATICW, L"", SS_BITMAP | SS_REALSIZECONTROL, 0, kWindow,
     {0, 0, 10800, 1155}},
    {kFrame1Id, WC_BUTTONW, L"1 - Arquivo Origem:",
     BS_GROUPBOX | WS_CLIPSIBLINGS, 0, kWindow, kFrame1},
    {kFrame2Id, WC_BUTTONW, L"2 - Arquivo Secundário:",
     BS_GROUPBOX | WS_CLIPSIBLINGS, 0, kWindow, kFrame2},
    {kFrame3Id, WC_BUTTONW, L"3 - Arquivo Destino:",
     BS_GROUPBOX | WS_CLIPSIBLINGS, 0, kWindow, kFrame3},
};

// Room for the ten entries when the list drops down.
constexpr int kDroppedListTwips = 10 * 240 + 120;

RECT PixelsOf(const ChildLayout& child, UINT dpi) {
  const int left = FromTwips(child.in.left + child.place.left, dpi);
  const int top = FromTwips(child.in.top + child.place.top, dpi);
  return {left, top, left + FromTwips(child.place.width, dpi),
          top + FromTwips(child.place.height, dpi)};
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
  const HDC dc = GetDC(control);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size;
}

}  // namespace

void MainWindow::CreateControls() {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  for (const ChildLayout& child : kChildren) {
    CreateWindowExW(child.extendedStyle, child.type, child.caption,
                    WS_CHILD | WS_VISIBLE | child.style, 0, 0, 0, 0, window_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)),
                    program, nullptr);
  }
  banner_ = static_cast<HBITMAP>(LoadImageW(
      program, MAKEINTRESOURCEW(IDB_BANNER), IMAGE_BITMAP, 0, 0, 0));
  SendMessageW(Child(kImage1Id), STM_SETIMAGE, IMAGE_BITMAP,
               reinterpret_cast<LPARAM>(banner_));
  SelectAllOnFocus(Control(Control::TxtNomeArqDestino));
}

void MainWindow::LayOut(UINT dpi) {
  fonts_.MakeFor(dpi);
  RECT frame{0, 0, FromTwips(kInnerSize.cx, dpi), FromTwips(kInnerSize.cy, dpi)};
  AdjustWindowRectExForDpi(&frame, GetWindowLongW(window_, GWL_STYLE), FALSE,
                           GetWindowLongW(window_, GWL_EXSTYLE), dpi);
  frameSize_ = {frame.right - frame.left, frame.bottom - frame.top};
  SetWindowPos(window_, nullptr, 0, 0, frameSize_.cx, frameSize_.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  for (const ChildLayout& child : kChildren) {
    const HWND control = Child(child.id);
    RECT place = PixelsOf(child, dpi);
    if (child.id == IdOf(Control::CboExceto))
      place.bottom += FromTwips(kDroppedListTwips, dpi);
    SetWindowPos(control, nullptr, place.left, place.top,
                 place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const HFONT font =
        child.id == kLabel2Id ? fonts_.RedLabel() : fonts_.Controls();
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  SetClosedListHeight(Control(Control::CboExceto),
                      FromTwips(kListPlace.height, dpi));
  FitLabelsToText();
}

void MainWindow::FitLabelsToText() {
  // Label1 keeps its right end beside the list, Label2 its left end.
  for (const int id : {kLabel1Id, kLabel2Id}) {
    const HWND label = Child(id);
    const SIZE text = TextExtent(
        label, id == kLabel2Id ? fonts_.RedLabel() : fonts_.Controls());
    RECT place{};
    GetWindowRect(label, &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    const int left = id == kLabel1Id ? place.right - text.cx : place.left;
    SetWindowPos(label, nullptr, left, place.top, text.cx, text.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

HBRUSH MainWindow::LabelColours(HDC dc, HWND label) {
  if (label != Child(kLabel2Id)) return nullptr;
  SetTextColor(dc, RGB(255, 0, 0));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace calvetor
