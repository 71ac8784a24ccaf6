// The report window's making and its places: the summary over the table,
// the table filling the width, the finding's place and line under it, the
// buttons at the bottom right; placed again as the window is resized.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>

#include "flow/report_texts.hpp"
#include "records/wide_text.hpp"
#include "win32/window_class.hpp"
#include "win32/report_window.hpp"

namespace calvetor {

namespace {

constexpr const wchar_t* kReportWindowClass = L"CalvetorVerificacao";

// At 96 DPI, in pixels.
constexpr SIZE kDefaultSize{1080, 620};
constexpr int kMargin = 10;
constexpr int kGap = 8;
constexpr int kButtonHeight = 28;
constexpr int kButtonWidth = 104;
constexpr int kSaveButtonWidth = 144;

// Made without place or size, which layOut gives.
HWND MakeChild(HWND parent, const wchar_t* className, const wchar_t* text,
               DWORD style, int id) {
  return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0,
                         0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

// The system's font for messages, at `dpi`.
LOGFONTW MessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  // The system reads the structure's size from here, and the call fails without it.
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics,
                             0, dpi);
  return metrics.lfMessageFont;
}

// A device context starts with the system's default font, so the window's own has to be selected
// before measuring. Being declared last, the selection ends before the context goes.
int LineHeight(HWND window, HFONT font) {
  const ScopedWindowDc dc(window);
  const ScopedSelection selected(dc.get(), font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  return metrics.tmHeight;
}

// Sizes are held at zero or more: in a very low window the space left for the list can come out
// negative.
void Place(HWND control, int left, int top, int width, int height) {
  SetWindowPos(control, nullptr, left, top, std::max(width, 0),
               std::max(height, 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Runs while the members are still being made, before the list, the line and the fonts exist, so
// it may use none of them.
HWND ReportWindow::createWindow(HWND owner) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_LISTVIEW_CLASSES};
  // Has to come before the list is made, or its window class may not be registered.
  InitCommonControlsEx(&controls);
  RegisterWindowClass(kReportWindowClass, &ReportWindow::procedure,
                      {.programIcon = true});
  const UINT dpi = owner ? GetDpiForWindow(owner) : GetDpiForSystem();
  const int width = Scaled(kDefaultSize.cx, dpi);
  const int height = Scaled(kDefaultSize.cy, dpi);
  // Centred on the owner's monitor, within its work area.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // Without an owner this gives the primary monitor.
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  // A work area of 1920 by 1040 at 96 DPI puts the window at 420, 210 from its corner. On one
  // smaller than the window the offset is 0, so the title bar stays within reach.
  const int left =
      area.left + std::max(0L, (area.right - area.left - width) / 2);
  const int top =
      area.top + std::max(0L, (area.bottom - area.top - height) / 2);
  // Owned: above the main window, and gone with it.
  return CreateWindowExW(
      0, kReportWindowClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, left,
      top, width, height, owner, nullptr, GetModuleHandleW(nullptr), this);
}

void ReportWindow::createControls() {
  // SS_NOPREFIX shows "&" as it is instead of underlining the next letter; SS_EDITCONTROL wraps
  // text as an edit control does.
  summary_ = MakeChild(window_, WC_STATICW, L"",
                       SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, kSummaryId);
  // The list was made first: Tab goes from it to the buttons.
  place_ = MakeChild(window_, WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, kPlaceId);
  // Tab follows the order of creation: repair, save, close.
  const struct {
    int id;
    std::string_view caption;
  } buttons[] = {{kRepairId, kReportRepairButton},
                 {kSaveId, kReportSaveButton},
                 {kCloseId, kReportCloseButton}};
  for (const auto& button : buttons)
    MakeChild(window_, WC_BUTTONW, Widen(button.caption).c_str(),
              WS_TABSTOP | BS_PUSHBUTTON, button.id);
  // Last, because the fonts are sent to controls that must exist by then.
  makeFonts(GetDpiForWindow(window_));
}

// Called at creation and again when the DPI changes. Both fonts come from one description and
// differ only in weight.
void ReportWindow::makeFonts(UINT dpi) {
  LOGFONTW font = MessageFont(dpi);
  text_.reset(CreateFontIndirectW(&font));
  font.lfWeight = FW_BOLD;
  emphasis_.reset(CreateFontIndirectW(&font));
  // The line view is left out: a change of DPI reaches it through setDpi.
  for (const int id : {kListId, kPlaceId, kRepairId, kSaveId, kCloseId})
    SendMessageW(child(id), WM_SETFONT, reinterpret_cast<WPARAM>(text_.get()),
                 TRUE);
  SendMessageW(summary_, WM_SETFONT, reinterpret_cast<WPARAM>(emphasis_.get()),
               TRUE);
}

// Works from the top for the summary and from the bottom for the buttons, the line and its place;
// the list gets what remains between. The heights come from the fonts, so makeFonts has to run
// first.
void ReportWindow::layOut() {
  if (!built_) return;
  const UINT dpi = GetDpiForWindow(window_);
  RECT client{};
  GetClientRect(window_, &client);
  const int margin = Scaled(kMargin, dpi);
  const int gap = Scaled(kGap, dpi);
  const int width = client.right - 2 * margin;
  const int textHeight = LineHeight(window_, text_.get());

  // The summary may take two lines: a repaired copy's names its path.
  const int summaryHeight = 2 * LineHeight(window_, emphasis_.get()) + 2;
  Place(summary_, margin, margin, width, summaryHeight);

  const int buttonHeight = Scaled(kButtonHeight, dpi);
  const int buttonsTop = client.bottom - margin - buttonHeight;
  int right = client.right - margin;
  // Placed from the right edge leftwards. At 96 DPI and 1064 wide, close starts at 1054 - 104 =
  // 950, save at 942 - 144 = 798 and repair at 790 - 104 = 686.
  for (const auto& [id, buttonWidth] :
       {std::pair{kCloseId, kButtonWidth}, std::pair{kSaveId, kSaveButtonWidth},
        std::pair{kRepairId, kButtonWidth}}) {
    const int scaledWidth = Scaled(buttonWidth, dpi);
    Place(child(id), right - scaledWidth, buttonsTop, scaledWidth,
          buttonHeight);
    right -= scaledWidth + gap;
  }

  const int lineHeight = line_.heightFor(dpi);
  // Each top is found from the one below it, so this order cannot be changed.
  const int lineTop = buttonsTop - gap - lineHeight;
  Place(line_.handle(), margin, lineTop, width, lineHeight);
  const int placeTop = lineTop - Scaled(4, dpi) - textHeight;
  Place(place_, margin, placeTop, width, textHeight);

  const int listTop = margin + summaryHeight + gap;
  Place(list_.handle(), margin, listTop, width, placeTop - gap - listTop);
  list_.fitColumns(width, dpi);
}

}  // namespace calvetor
