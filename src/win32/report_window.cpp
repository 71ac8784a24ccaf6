#include "win32/report_window.hpp"

#include <utility>

#include "records/wide_text.hpp"

namespace calvetor {

// Members are made in the order the class declares them, and it matters: built_ comes before
// window_, because creating the window already sends messages that read it, and window_ comes
// before list_ and line_, which are its children.
ReportWindow::ReportWindow(HWND owner, MessageBoxes& messages,
                           FileDialogs& dialogs,
                           std::function<void(ReportWindow&)> gone)
    : messages_(messages),
      dialogs_(dialogs),
      gone_(std::move(gone)),
      window_(createWindow(owner)),
      list_(window_, kListId,
            {[this](std::size_t row) {
               // There is no flow until the first open.
               if (flow_) flow_->chooseRow(row);
             },
             [this](ReportColumn column) {
               if (flow_) flow_->sortBy(column);
             }}),
      line_(window_, kLineId) {
  createControls();
  // Set before layOut, which does nothing while it is false.
  built_ = true;
  layOut();
}

ReportWindow::~ReportWindow() {
  // Gone by the owner's will: nothing is to be told.
  gone_ = nullptr;
  list_.show(nullptr);
  // Null when the window went first, as when the holder deletes the object from the gone callback.
  if (window_) DestroyWindow(window_);
}

void ReportWindow::open(std::shared_ptr<const FileReport> report,
                        ReportActions actions) {
  // Read before the report is moved into the flow below.
  path_ = report->path;
  // The list reads the old table until it is told of the new one.
  list_.show(nullptr);
  flow_ = std::make_unique<ReportFlow>(*this, std::move(report),
                                       std::move(actions));
  flow_->open();
  // SW_SHOW alone would leave a minimised window minimised.
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
  SetFocus(list_.handle());
}

// IsDialogMessageW moves the focus on Tab and turns Esc into a WM_COMMAND with IDCANCEL, which is
// kCloseId.
bool ReportWindow::translateKeys(MSG& message) {
  if (!window_ || closing_) return false;
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  return IsDialogMessageW(window_, &message);
}

LRESULT CALLBACK ReportWindow::procedure(HWND window, UINT message,
                                         WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ReportWindow*>(
        reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    // CreateWindowExW has not returned yet, so the member would otherwise still be unset for the
    // messages that follow.
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self =
      reinterpret_cast<ReportWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The last message: whoever holds the object lets it go here, so
    // nothing of it is touched after `gone`.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    // Moved to a local, since the call may delete the object and its gone_ while the function is
    // still running.
    const std::function<void(ReportWindow&)> gone = std::move(self->gone_);
    const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
    if (gone) gone(*self);
    return result;
  }
  // During creation the list, the line and the flow are not constructed yet, so handle must not
  // run.
  if (!self->built_) return DefWindowProcW(window, message, wParam, lParam);
  return self->handle(message, wParam, lParam);
}

LRESULT ReportWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (list_.notify(*reinterpret_cast<NMHDR*>(lParam), result))
        return result;
      break;
    }
    case WM_CLOSE:
      if (flow_) flow_->close();
      return 0;
    case kDestroyNow:
      // Nothing of the object may be used after this: it goes with the
      // window.
      DestroyWindow(window_);
      return 0;
    case WM_ACTIVATE:
      // The focus goes back where it was when the user comes back, and to
      // the table the first time, so that the keys work at once.
      if (LOWORD(wParam) == WA_INACTIVE) {
        focusBeforeDeactivation_ = GetFocus();
      } else {
        SetFocus(focusBeforeDeactivation_ &&
                         IsChild(window_, focusBeforeDeactivation_)
                     ? focusBeforeDeactivation_
                     : list_.handle());
        return 0;
      }
      break;
    case WM_SETCURSOR:
      if (held_) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_SIZE:
      layOut();
      return 0;
    case WM_GETMINMAXINFO: {
      const UINT dpi = GetDpiForWindow(window_);
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = {MulDiv(640, static_cast<int>(dpi), 96),
                                MulDiv(420, static_cast<int>(dpi), 96)};
      return 0;
    }
    case WM_DPICHANGED: {
      makeFonts(HIWORD(wParam));
      line_.setDpi(HIWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left,
                   suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      layOut();
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void ReportWindow::onCommand(int id, int code) {
  if (code != BN_CLICKED || !flow_ || closing_) return;
  switch (id) {
    case kRepairId:
      flow_->repair();
      break;
    case kSaveId:
      flow_->saveReport();
      break;
    case kCloseId:
      flow_->close();
      break;
    default:
      break;
  }
}

void ReportWindow::setTitle(const std::string& title) {
  SetWindowTextW(window_, Widen(title).c_str());
}

void ReportWindow::setSummary(const std::string& text) {
  SetWindowTextW(summary_, Widen(text).c_str());
}

// The list keeps the address, so the table must live until other rows, or none, are shown.
void ReportWindow::showRows(const ReportTable& table) { list_.show(&table); }

void ReportWindow::selectRow(std::size_t row) { list_.select(row); }

void ReportWindow::showLine(const LineDisplay& line) {
  SetWindowTextW(place_, Widen(line.place).c_str());
  line_.show(line);
}

void ReportWindow::enableRepair(bool enabled) {
  repairEnabled_ = enabled;
  EnableWindow(child(kRepairId), enabled && !held_);
}

void ReportWindow::hold(bool held) {
  held_ = held;
  EnableWindow(child(kRepairId), repairEnabled_ && !held);
  EnableWindow(child(kSaveId), !held);
  POINT at{};
  GetCursorPos(&at);
  const HWND under = WindowFromPoint(at);
  if (under == window_ || IsChild(window_, under))
    SetCursor(LoadCursorW(nullptr, held ? IDC_WAIT : IDC_ARROW));
}

std::optional<std::filesystem::path> ReportWindow::pickSaveFile(
    const std::string& title, const std::filesystem::path& suggested) {
  return dialogs_.chooseFileToSave(window_, {Widen(title), suggested});
}

void ReportWindow::showMessage(const std::string& text, MessageStyle style) {
  messages_.show(window_, Widen(text), style);
}

void ReportWindow::closeReport() {
  // Destroying the window here could delete the flow while its own method is still running, so the
  // rest is left to a posted message.
  closing_ = true;
  ShowWindow(window_, SW_HIDE);
  PostMessageW(window_, kDestroyNow, 0, 0);
}

}  // namespace calvetor
