#include "win32/message_boxes.hpp"

#include <commctrl.h>

#include <algorithm>

#include "flow/report_texts.hpp"
#include "records/wide_text.hpp"
#include "win32/window_texts_win32.hpp"

namespace calvetor {

namespace {

// The style numbers users know the messages by are the system's own icons.
UINT IconOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Critical:
      return MB_ICONHAND;
    case MessageStyle::Warning:
      return MB_ICONEXCLAMATION;
    case MessageStyle::Information:
      return MB_ICONASTERISK;
    case MessageStyle::Plain:
      break;
  }
  return 0;
}

// The task dialog's icons for the same styles.
PCWSTR TaskIconOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Critical:
      return TD_ERROR_ICON;
    case MessageStyle::Warning:
      return TD_WARNING_ICON;
    case MessageStyle::Information:
      return TD_INFORMATION_ICON;
    case MessageStyle::Plain:
      break;
  }
  return nullptr;
}

// The button's number, away from the system's IDOK and IDCANCEL.
constexpr int kViewReportButton = 100;

// MessageBoxW places its box on the monitor, wherever its owner stands; a
// hook of the calling thread sees the box activated before it is first
// drawn and moves it over the owner's centre. One box at a time per
// thread, as the box is modal.
thread_local HHOOK centringHook = nullptr;
thread_local HWND centringOwner = nullptr;

void CentreOver(HWND owner, HWND box) {
  RECT over{};
  RECT rect{};
  if (!GetWindowRect(owner, &over) || !GetWindowRect(box, &rect)) return;
  const LONG width = rect.right - rect.left;
  const LONG height = rect.bottom - rect.top;
  LONG left = over.left + (over.right - over.left - width) / 2;
  LONG top = over.top + (over.bottom - over.top - height) / 2;
  // A box over an owner half off the screen stays whole on it.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST),
                      &monitor)) {
    const RECT& work = monitor.rcWork;
    left = std::max(work.left, std::min(left, work.right - width));
    top = std::max(work.top, std::min(top, work.bottom - height));
  }
  SetWindowPos(box, nullptr, left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CentreOnActivation(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = centringHook;
  if (code == HCBT_ACTIVATE) {
    CentreOver(centringOwner, reinterpret_cast<HWND>(wParam));
    UnhookWindowsHookEx(hook);
    centringHook = nullptr;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

// Some systems put a task dialog at its owner's corner, whatever
// TDF_POSITION_RELATIVE_TO_WINDOW asks, and it takes its final size only
// once created: it is centred then.
HRESULT CALLBACK CentreWhenCreated(HWND dialog, UINT notification, WPARAM,
                                   LPARAM, LONG_PTR owner) {
  if (notification == TDN_CREATED && owner != 0) {
    CentreOver(reinterpret_cast<HWND>(owner), dialog);
  }
  return S_OK;
}

void CentreOverOwner(TASKDIALOGCONFIG& dialog) {
  dialog.pfCallback = CentreWhenCreated;
  dialog.lpCallbackData = reinterpret_cast<LONG_PTR>(dialog.hwndParent);
}

// Centres the next window activated on this thread over `owner`.
class CentredOverOwner {
 public:
  explicit CentredOverOwner(HWND owner) {
    if (owner == nullptr || centringHook != nullptr) return;
    centringOwner = owner;
    centringHook = SetWindowsHookExW(WH_CBT, CentreOnActivation, nullptr,
                                     GetCurrentThreadId());
    installed_ = centringHook != nullptr;
  }
  // A box that failed to open leaves no hook behind.
  ~CentredOverOwner() {
    if (!installed_ || centringHook == nullptr) return;
    UnhookWindowsHookEx(centringHook);
    centringHook = nullptr;
  }
  CentredOverOwner(const CentredOverOwner&) = delete;
  CentredOverOwner& operator=(const CentredOverOwner&) = delete;

 private:
  bool installed_ = false;
};

}  // namespace

bool SystemMessageBoxes::offerReport(HWND owner, const std::wstring& text,
                                     MessageStyle style) {
  const std::wstring viewReport = Widen(kOpenReportButton);
  const TASKDIALOG_BUTTON buttons[] = {{IDOK, L"OK"},
                                       {kViewReportButton, viewReport.c_str()}};
  TASKDIALOGCONFIG dialog{};
  dialog.cbSize = sizeof dialog;
  dialog.hwndParent = owner;
  dialog.dwFlags =
      TDF_POSITION_RELATIVE_TO_WINDOW | TDF_ALLOW_DIALOG_CANCELLATION;
  dialog.pszWindowTitle = kProgramTitle;
  dialog.pszMainIcon = TaskIconOf(style);
  dialog.pszContent = text.c_str();
  dialog.cButtons = 2;
  dialog.pButtons = buttons;
  dialog.nDefaultButton = IDOK;
  CentreOverOwner(dialog);
  int answer = IDOK;
  if (FAILED(TaskDialogIndirect(&dialog, &answer, nullptr, nullptr)))
    return false;
  return answer == kViewReportButton;
}

bool SystemMessageBoxes::ask(HWND owner, const std::wstring& question) {
  const TASKDIALOG_BUTTON buttons[] = {{IDYES, L"Sim"}, {IDNO, L"Não"}};
  TASKDIALOGCONFIG dialog{};
  dialog.cbSize = sizeof dialog;
  dialog.hwndParent = owner;
  dialog.dwFlags = TDF_POSITION_RELATIVE_TO_WINDOW;
  dialog.pszWindowTitle = kProgramTitle;
  dialog.pszMainIcon = TD_WARNING_ICON;
  dialog.pszContent = question.c_str();
  dialog.cButtons = 2;
  dialog.pButtons = buttons;
  dialog.nDefaultButton = IDNO;
  CentreOverOwner(dialog);
  int answer = IDNO;
  if (FAILED(TaskDialogIndirect(&dialog, &answer, nullptr, nullptr)))
    return false;
  return answer == IDYES;
}

void SystemMessageBoxes::show(HWND owner, const std::wstring& text,
                              MessageStyle style) {
  const CentredOverOwner centred(owner);
  MessageBoxW(owner, text.c_str(), kProgramTitle, MB_OK | IconOf(style));
}

}  // namespace calvetor
