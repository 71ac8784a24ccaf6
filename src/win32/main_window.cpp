#include "win32/main_window.hpp"

#include <windowsx.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "flow/form_layout.hpp"
#include "records/wide_text.hpp"
#include "win32/control_ids.hpp"
#include "win32/window_class.hpp"
#include "win32/window_keys.hpp"
#include "win32/window_texts_win32.hpp"

namespace calvetor {

MainWindow::MainWindow(MessageBoxes& messages, FileDialogs& dialogs,
                       std::filesystem::path dialogFolder, RunSetup setup)
    : messages_(messages),
      dialogs_(dialogs),
      dialogFolder_(std::move(dialogFolder)),
      progress_([this] {
        if (flow_) flow_->cancelRun();
      }),
      reports_(messages, dialogs),
      monthSteps_(setup.steps) {
  RegisterWindowClass(kMainWindowClass, &MainWindow::procedure,
                      {.programIcon = true});
  // No minimise or maximise box, no resizing border; the close box stays.
  // A file dropped on it is checked.
  CreateWindowExW(
      WS_EX_ACCEPTFILES, kMainWindowClass, Widen(kFormCaption).c_str(),
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT, 0,
      0, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  createMenu();
  createControls();
  layOut(GetDpiForWindow(window_));
  flow_ = std::make_unique<WindowFlow>(*this, std::move(setup));
}

MainWindow::~MainWindow() {
  flow_.reset();
  month_.reset();
  if (window_) DestroyWindow(window_);
}

void MainWindow::show() {
  RECT frame{};
  GetWindowRect(window_, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY),
                  &monitor);
  const RECT& area = monitor.rcWork;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // The frame, title bar included, is what stands centred.
  SetWindowPos(window_, nullptr,
               area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  // Once shown: the focus it gives goes to a window that can take it.
  flow_->open();
}

bool MainWindow::translateKeys(MSG& message) {
  if (progress_.shown()) return IsDialogMessageW(progress_.handle(), &message);
  if (reports_.translateKeys(message)) return true;
  if (month_ && month_->translateKeys(message)) return true;
  if (!window_) return false;
  if (flow_ && translateMenuKeys(message)) return true;
  return EnterMovesOn(window_, message) || IsDialogMessageW(window_, &message);
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The window's first message that carries the creator's `this`.
    auto* self = static_cast<MainWindow*>(
        reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self =
      reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self || message == WM_NCDESTROY) {
    // The last message: the handle goes, and `this` with it.
    if (self) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->handle(message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      // Refused while a run works: it would be cut off half way.
      if (runInProgress() || (month_ && month_->runInProgress())) return 0;
      DestroyWindow(window_);
      return 0;
    case WM_ENDSESSION:
      // Windows ends the program once this returns: a run still working is
      // stopped and waited for, so that it takes its unfinished file away.
      if (wParam) flow_.reset();
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    case WM_ACTIVATE:
      // The focus goes back where it was when the user comes back.
      if (LOWORD(wParam) == WA_INACTIVE) {
        focusBeforeDeactivation_ = GetFocus();
      } else if (focusBeforeDeactivation_ &&
                 IsChild(window_, focusBeforeDeactivation_)) {
        SetFocus(focusBeforeDeactivation_);
        return 0;
      }
      break;
    case WM_SETCURSOR:
      if (busy_) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_CTLCOLORSTATIC:
      if (HBRUSH brush = labelColours(reinterpret_cast<HDC>(wParam),
                                      reinterpret_cast<HWND>(lParam)))
        return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_DPICHANGED: {
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left,
                   suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      layOut(HIWORD(wParam));
      return 0;
    }
    case WM_GETMINMAXINFO:
      // The layout's size, even where the screen is smaller: the system
      // would otherwise cut the window to the screen and the controls at
      // its bottom with it.
      if (frameSize_.cx > 0) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {frameSize_.cx, frameSize_.cy};
        limits->ptMaxTrackSize = {frameSize_.cx, frameSize_.cy};
        return 0;
      }
      break;
    case WM_DROPFILES:
      onDrop(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_TIMER:
      runTimer(wParam);
      return 0;
    case kRunPostedTasks:
      runPostedTasks();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::onCommand(int id, int code) {
  if (!flow_) return;
  // Chosen in the menu (0) or by its key (1).
  if (const auto command = MenuCommandOf(id); command && code <= 1) {
    chooseFromMenu(*command);
    return;
  }
  if (code != BN_CLICKED) return;
  switch (id) {
    case IdOf(Control::CmdProcurar1):
      flow_->pickOrigin();
      break;
    case IdOf(Control::CmdProcurar2):
      flow_->pickSecondary();
      break;
    case IdOf(Control::CmdExecutar):
      flow_->execute();
      break;
    case IdOf(Control::CmdExcluir):
      flow_->removeRecord51();
      break;
    case IdOf(Control::CmdNovo):
      flow_->reset();
      break;
    case IdOf(Control::CmdFechar):
      PostMessageW(window_, WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

void MainWindow::onDrop(HDROP drop) {
  // The first file only: a report window shows one file.
  const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
  std::wstring path(length, L'\0');
  if (length > 0) DragQueryFileW(drop, 0, path.data(), length + 1);
  DragFinish(drop);
  if (length > 0 && flow_) flow_->checkDroppedFile(path);
}

void MainWindow::runPostedTasks() {
  std::deque<std::function<void()>> tasks;
  {
    const std::lock_guard lock(postedMutex_);
    tasks.swap(posted_);
  }
  for (auto& task : tasks) task();
}

void MainWindow::runTimer(UINT_PTR timer) {
  KillTimer(window_, timer);
  const auto found = timers_.find(timer);
  if (found == timers_.end()) return;
  const std::function<void()> task = std::move(found->second);
  timers_.erase(found);
  task();
}

HWND MainWindow::handleOf(calvetor::Control control) const {
  return GetDlgItem(window_, IdOf(control));
}

}  // namespace calvetor
