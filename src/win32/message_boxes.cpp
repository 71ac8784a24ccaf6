/*
 * Shows the program's messages and turns the button pressed into a plain answer. Simple messages
 * go through MessageBoxW; the two that need button captions of their own go through a task dialog,
 * which blocks until it is closed and hands back the button's number. Anything but the affirmative
 * button, a dialog that fails to open included, comes back as false.
 */
#include "win32/message_boxes.hpp"

#include <commctrl.h>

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

}  // namespace

bool SystemMessageBoxes::offerReport(HWND owner, const std::wstring& text,
                                     MessageStyle style) {
  // Named rather than used as a temporary: `buttons` keeps only a pointer into it, which must stay
  // valid until the dialog closes.
  const std::wstring viewReport = Widen(kOpenReportButton);
  const TASKDIALOG_BUTTON buttons[] = {{IDOK, L"OK"},
                                       {kViewReportButton, viewReport.c_str()}};
  TASKDIALOGCONFIG dialog{};
  dialog.cbSize = sizeof dialog;
  dialog.hwndParent = owner;
  // Esc and the close box work too; they give IDCANCEL, so the result is false, the same as for
  // OK.
  dialog.dwFlags =
      TDF_POSITION_RELATIVE_TO_WINDOW | TDF_ALLOW_DIALOG_CANCELLATION;
  dialog.pszWindowTitle = kProgramTitle;
  dialog.pszMainIcon = TaskIconOf(style);
  dialog.pszContent = text.c_str();
  dialog.cButtons = 2;
  dialog.pButtons = buttons;
  dialog.nDefaultButton = IDOK;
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
  // With no cancellation flag and no cancel button, Esc and the close box don't end it: one of the
  // two answers must be chosen, and pressing Enter at once means IDNO.
  dialog.dwFlags = TDF_POSITION_RELATIVE_TO_WINDOW;
  dialog.pszWindowTitle = kProgramTitle;
  dialog.pszMainIcon = TD_WARNING_ICON;
  dialog.pszContent = question.c_str();
  dialog.cButtons = 2;
  dialog.pButtons = buttons;
  dialog.nDefaultButton = IDNO;
  int answer = IDNO;
  if (FAILED(TaskDialogIndirect(&dialog, &answer, nullptr, nullptr)))
    return false;
  return answer == IDYES;
}

void SystemMessageBoxes::show(HWND owner, const std::wstring& text,
                              MessageStyle style) {
  MessageBoxW(owner, text.c_str(), kProgramTitle, MB_OK | IconOf(style));
}

}  // namespace calvetor
