// The flow's calls, carried out with Win32's controls. UTF-8 texts become
// UTF-16 here and nowhere else.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "flow/dialog_start.hpp"
#include "records/wide_text.hpp"
#include "win32/control_text.hpp"
#include "win32/main_window.hpp"
#include "win32/user_folders.hpp"

namespace calvetor {

void MainWindow::showMessage(const std::string& text, MessageStyle style) {
  messages_.show(window_, Widen(text), style);
}

// False also when the box could not open: SystemMessageBoxes gives that the same answer as OK.
bool MainWindow::showMessageOfferingReport(const std::string& text,
                                           MessageStyle style) {
  return messages_.offerReport(window_, Widen(text), style);
}

void MainWindow::showReport(std::shared_ptr<const FileReport> report,
                            ReportActions actions) {
  reports_.show(window_, std::move(report), std::move(actions));
}

void MainWindow::showMonthWindow(ReportActionsFor actionsFor) {
  // A window closed by "Fechar" gives way to a new one, with empty folders.
  if (month_ && !month_->shown()) month_.reset();
  // `actionsFor` is used only when a window is made; one still open keeps the actions it has and
  // just comes forward. The callback goes through this window, so a report opened from the month
  // window is owned by the main window.
  if (!month_) {
    month_ = std::make_unique<MonthWindow>(
        window_, fonts_.controls(), messages_, dialogs_,
        [this](std::shared_ptr<const FileReport> report,
               ReportActions actions) {
          showReport(std::move(report), std::move(actions));
        },
        std::move(actionsFor), RunSetup{monthSteps_});
  }
  month_->bringForward();
}

// SystemMessageBoxes answers a box that fails to open with false, the same as "Não".
bool MainWindow::askYesNo(const std::string& text) {
  return messages_.ask(window_, Widen(text));
}

void MainWindow::setBusyPointer(bool busy) {
  busy_ = busy;
  // The pointer changes at once when it stands over the window, not only
  // when it next moves.
  POINT at{};
  GetCursorPos(&at);
  // Over any other window the pointer is not this window's to set, so it is left alone.
  const HWND under = WindowFromPoint(at);
  if (under == window_ || IsChild(window_, under))
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void MainWindow::enableControl(calvetor::Control control, bool enabled) {
  EnableWindow(handleOf(control), enabled);
}

void MainWindow::showControl(calvetor::Control control, bool shown) {
  ShowWindow(handleOf(control), shown ? SW_SHOW : SW_HIDE);
}

void MainWindow::focusControl(calvetor::Control control) {
  SetFocus(handleOf(control));
}

std::string MainWindow::boxText(calvetor::Control control) {
  return Narrow(ControlText(handleOf(control)));
}

void MainWindow::setBoxText(calvetor::Control control,
                            const std::string& text) {
  const HWND box = handleOf(control);
  const std::wstring wide = Widen(text);
  // A list takes only what it already holds: the search starts at the top (-1), picks the first
  // entry that begins with the text, whatever its case, and leaves the choice as it was when none
  // does.
  if (IsList(box))
    SendMessageW(box, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(wide.c_str()));
  else
    SetWindowTextW(box, wide.c_str());
}

void MainWindow::selectAllInBox(calvetor::Control box) {
  SendMessageW(handleOf(box), EM_SETSEL, 0, -1);
}

void MainWindow::setListEntries(calvetor::Control list,
                                const std::vector<std::string>& entries,
                                std::size_t chosen) {
  const HWND box = handleOf(list);
  SendMessageW(box, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : entries)
    SendMessageW(box, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Widen(entry).c_str()));
  // Counts within the entries just added, from 0; an index past the end leaves nothing chosen.
  SendMessageW(box, CB_SETCURSEL, chosen, 0);
}

std::optional<std::filesystem::path> MainWindow::pickFile(
    const std::string& title, const std::filesystem::path& nearby) {
  return dialogs_.chooseFileToOpen(
      window_,
      {Widen(title), DialogStartAt(nearby, dialogFolder_, UserHomeFolder())});
}

void MainWindow::rememberDialogFolder(const std::filesystem::path& folder) {
  RememberDialogFolder(folder);
}

void MainWindow::postToUiThread(std::function<void()> task) {
  {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
  }
  // Posted after the push, so that the message cannot arrive ahead of its task. It does not wait
  // for the task to run.
  PostMessageW(window_, kRunPostedTasks, 0, 0);
}

void MainWindow::runLater(std::chrono::milliseconds delay,
                          std::function<void()> task) {
  // Each call takes a new number, since SetTimer with a number in use replaces that timer. With
  // the counter at 7, the task is stored under 7 before the timer starts, and WM_TIMER brings 7
  // back in its wParam.
  const UINT_PTR timer = nextTimer_++;
  timers_.emplace(timer, std::move(task));
  SetTimer(window_, timer, static_cast<UINT>(delay.count()), nullptr);
}

// The path is noted even when no window shows that report, and releasing clears the note whichever
// file is named.
void MainWindow::holdReport(const std::filesystem::path& reportFile,
                            bool held) {
  if (ReportWindow* report = reports_.find(reportFile)) report->hold(held);
  heldReport_ = held ? reportFile : std::filesystem::path();
}

void MainWindow::showProgress(const std::string& text, int percent) {
  // Looked up by path at each call, so that a report closed meanwhile gives null and the box goes
  // over the main window. The DPI is the owner's, as the two windows can stand on different
  // monitors.
  const ReportWindow* held =
      heldReport_.empty() ? nullptr : reports_.find(heldReport_);
  const HWND owner = held ? held->handle() : window_;
  progress_.show(owner, fonts_.controls(), GetDpiForWindow(owner), Widen(text),
                 percent);
}

void MainWindow::hideProgress() { progress_.hide(); }

}  // namespace calvetor
