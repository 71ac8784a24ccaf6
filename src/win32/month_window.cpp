/*
 * Turns the messages of a native window into calls of a MonthFlow, and the flow's answers into
 * changes of the controls. The static procedure finds the object behind the window and hands it
 * the message; clicks, boxes losing focus and the table's selection then go to the flow, which
 * acts back through the view's methods. Tasks from other threads wait in a locked queue until a
 * posted message has them run on the window's own thread. The window and its controls must exist
 * before the flow opens, and the flow must go before the window does.
 */
#include "win32/month_window.hpp"

#include <commctrl.h>

#include <utility>

#include "records/wide_text.hpp"
#include "win32/control_text.hpp"

namespace calvetor {

MonthWindow::MonthWindow(HWND owner, HFONT font, MessageBoxes& messages,
                         FileDialogs& dialogs, OpenReport openReport,
                         ReportActionsFor actionsFor, RunSetup setup)
    : messages_(messages),
      dialogs_(dialogs),
      openReport_(std::move(openReport)),
      font_(font),
      progress_([this] {
        // The box is made before the flow and outlives it, so there may be no flow to cancel.
        if (flow_) flow_->cancelRun();
      }) {
  window_ = createWindow(owner);
  createControls();
  flow_ = std::make_unique<MonthFlow>(*this, std::move(actionsFor),
                                      std::move(setup));
  // Opened only once `flow_` holds it: the procedure passes notifications on through that pointer,
  // and what the flow sets may raise some.
  flow_->open();
}

MonthWindow::~MonthWindow() {
  // The run is waited for while the window it reports to is still there.
  flow_.reset();
  // Null when the owner's end has already taken this window along; see WM_NCDESTROY below.
  if (window_) DestroyWindow(window_);
}

void MonthWindow::bringForward() {
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
}

// True means that IsDialogMessageW has already handled the message, so the caller must not
// dispatch it again. While the progress box is up, its keys are the ones that count, and this
// window's controls get no Tab or Esc from here.
bool MonthWindow::translateKeys(MSG& message) {
  if (!shown()) return false;
  if (progress_.shown()) return IsDialogMessageW(progress_.handle(), &message);
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  return IsDialogMessageW(window_, &message);
}

LRESULT CALLBACK MonthWindow::procedure(HWND window, UINT message,
                                        WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The pointer is the last argument `createWindow` gives to CreateWindowExW. It is stored at
    // this early message so that the later ones can find the object.
    auto* self = static_cast<MonthWindow*>(
        reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self =
      reinterpret_cast<MonthWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The last message a window gets: both links are cut, so that neither side keeps a dead pointer.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (self) self->window_ = nullptr;
  }
  // Messages also come while the window is being made and while the flow is being destroyed; with
  // no flow to ask, the system's handling is enough.
  if (!self || !self->flow_)
    return DefWindowProcW(window, message, wParam, lParam);
  return self->handle(message, wParam, lParam);
}

LRESULT MonthWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->idFrom == kTableId && header->code == LVN_ITEMCHANGED) {
        // The notification comes for each row that changes, so going from row 2 to row 5 reports
        // both. The table is asked for its selection instead of trusting the row reported; -1, no
        // row selected, becomes nullopt.
        const int chosen = ListView_GetNextItem(table_, -1, LVNI_SELECTED);
        flow_->chooseRow(chosen < 0 ? std::nullopt
                                    : std::optional<std::size_t>(chosen));
      }
      break;
    }
    case WM_CLOSE:
      // Returning 0 keeps the system from destroying the window, its usual answer to WM_CLOSE; the
      // flow decides.
      flow_->close();
      return 0;
    case WM_SETCURSOR:
      if (busy_) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        // TRUE ends the search for a pointer. Child controls ask their parent first, so the
        // hourglass holds over them too.
        return TRUE;
      }
      break;
    case kRunPostedTasks: {
      // Swapped out under the lock and run without it, so that a task may post another without a
      // deadlock. When two tasks are posted before the first message is handled, that message runs
      // both, in order, and the second finds the queue empty.
      std::deque<std::function<void()>> tasks;
      {
        const std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
      }
      for (auto& task : tasks) task();
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void MonthWindow::onCommand(int id, int code) {
  // These range tests need the three boxes, and likewise the three "Procurar" buttons, to stay
  // consecutive in MonthControl.
  if (id >= IdOf(MonthControl::OriginsBox) &&
      id <= IdOf(MonthControl::DestinationBox)) {
    // The flow hears of a folder once the user leaves the box, not at each letter typed.
    if (code == EN_KILLFOCUS) flow_->folderChanged();
    return;
  }
  if (code != BN_CLICKED) return;
  if (id >= IdOf(MonthControl::BrowseOrigins) &&
      id <= IdOf(MonthControl::BrowseDestination)) {
    // The distance from the first button is the box's number: the second "Procurar" gives 1, so
    // MonthFolderBox must keep the buttons' order.
    flow_->browse(
        static_cast<MonthFolderBox>(id - IdOf(MonthControl::BrowseOrigins)));
    return;
  }
  if (id == IdOf(MonthControl::Execute)) flow_->execute();
  if (id == IdOf(MonthControl::ShowReport)) flow_->showReport();
  if (id == IdOf(MonthControl::SaveReport)) flow_->saveReport();
  if (id == IdOf(MonthControl::Close)) flow_->close();
}

std::string MonthWindow::folderText(MonthFolderBox box) {
  // Adds the box's number to the first box's identifier, so MonthFolderBox must follow the order
  // of the boxes in MonthControl too.
  const int first = IdOf(MonthControl::OriginsBox);
  return Narrow(ControlText(child(first + static_cast<int>(box))));
}

void MonthWindow::setFolderText(MonthFolderBox box, const std::string& text) {
  const int first = IdOf(MonthControl::OriginsBox);
  SetWindowTextW(child(first + static_cast<int>(box)), Widen(text).c_str());
}

void MonthWindow::setExcludedEntries(const std::vector<std::string>& entries,
                                     std::size_t chosen) {
  const HWND list = child(IdOf(MonthControl::ExcludedList));
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : entries) {
    const std::wstring wide = Widen(entry);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
  // The list is made without CBS_SORT, so its indexes are those of `entries`.
  SendMessageW(list, CB_SETCURSEL, chosen, 0);
}

std::string MonthWindow::excludedEntry() {
  return Narrow(ControlText(child(IdOf(MonthControl::ExcludedList))));
}

bool MonthWindow::record51CopyWanted() {
  // The box ticks and unticks itself (BS_AUTOCHECKBOX), so its state is only read here.
  return SendMessageW(child(IdOf(MonthControl::Record51Box)), BM_GETCHECK, 0,
                      0) == BST_CHECKED;
}

void MonthWindow::enableControl(MonthControl control, bool enabled) {
  EnableWindow(child(IdOf(control)), enabled);
}

void MonthWindow::setBusyPointer(bool busy) {
  busy_ = busy;
  // Changes the pointer now; `busy_` keeps it so at the next WM_SETCURSOR.
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void MonthWindow::showRows(const std::vector<MonthCells>& rows) {
  ListView_DeleteAllItems(table_);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < kMonthColumnCount; ++column) {
      std::wstring text = Widen(rows[row][column]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(row);
      item.iSubItem = static_cast<int>(column);
      item.pszText = text.data();
      // Column 0 creates the row and the others fill it in, so it must come first.
      if (column == 0)
        ListView_InsertItem(table_, &item);
      else
        ListView_SetItem(table_, &item);
    }
  }
  // Measured after the rows are in, since the width fits the wider of the title and the cells
  // present.
  for (std::size_t column = 0; column < kMonthColumnCount; ++column)
    ListView_SetColumnWidth(table_, static_cast<int>(column),
                            LVSCW_AUTOSIZE_USEHEADER);
}

void MonthWindow::setSummary(const std::string& text) {
  SetWindowTextW(child(kSummaryId), Widen(text).c_str());
}

std::optional<std::filesystem::path> MonthWindow::pickFolder(
    const std::string& title, const std::filesystem::path& start) {
  return dialogs_.chooseFolder(window_, Widen(title), start);
}

std::optional<std::filesystem::path> MonthWindow::pickSaveFile(
    const std::string& title, const std::filesystem::path& suggested) {
  return dialogs_.chooseFileToSave(window_, {Widen(title), suggested});
}

void MonthWindow::showMessage(const std::string& text, MessageStyle style) {
  messages_.show(window_, Widen(text), style);
}

void MonthWindow::showReport(std::shared_ptr<const FileReport> report,
                             ReportActions actions) {
  openReport_(std::move(report), std::move(actions));
}

void MonthWindow::showProgress(const std::string& text, int percent) {
  progress_.show(window_, font_, GetDpiForWindow(window_), Widen(text),
                 percent);
}

void MonthWindow::hideProgress() { progress_.hide(); }

void MonthWindow::postToUiThread(std::function<void()> task) {
  {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
  }
  PostMessageW(window_, kRunPostedTasks, 0, 0);
}

// Hidden, not destroyed: the flow makes this call, and destroying the MonthWindow here would
// delete that flow while its code is still running. `MainWindow::showMonthWindow` discards the
// hidden window later.
void MonthWindow::closeMonth() { ShowWindow(window_, SW_HIDE); }

}  // namespace calvetor
