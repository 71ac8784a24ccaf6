#pragma once

#include <windows.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "flow/window_flow.hpp"
#include "flow/window_view.hpp"
#include "win32/month_window.hpp"
#include "win32/browser.hpp"
#include "win32/file_dialogs.hpp"
#include "win32/message_boxes.hpp"
#include "win32/progress_box.hpp"
#include "win32/report_windows.hpp"
#include "win32/scoped_gdi.hpp"
#include "win32/window_fonts.hpp"

namespace calvetor {

// The program's one window, as Win32 draws it: its controls, their keys,
// the dialogs and boxes. What a click does and what the window shows at
// each step is the flow's (WindowFlow); the window carries out its calls.
class MainWindow final : public WindowView {
 public:
  MainWindow(MessageBoxes& messages, FileDialogs& dialogs,
             std::filesystem::path dialogFolder, RunSetup setup = {});
  // Stops a run still working before the controls it reports to go.
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND handle() const { return window_; }
  HWND child(int id) const { return GetDlgItem(window_, id); }
  HWND progressHandle() const { return progress_.handle(); }
  bool busyPointer() const { return busy_; }
  bool runInProgress() const { return flow_ && flow_->runInProgress(); }
  // True once the window is destroyed: "&Fechar" or the close box.
  bool closed() const { return window_ == nullptr; }
  // The open report window of `path`, or null; how many are open.
  ReportWindow* reportWindow(const std::filesystem::path& path) const {
    return reports_.find(path);
  }
  std::size_t reportWindowCount() const { return reports_.count(); }
  // The "Agrupar pastas" window while it is shown, or null.
  MonthWindow* monthWindow() const {
    return month_ && month_->shown() ? month_.get() : nullptr;
  }
  // The browser that opens the manual, the system's unless told.
  void setBrowser(Browser& browser) { browser_ = &browser; }

  // Centred on its monitor, shown and active.
  void show();
  // A report window's keys; then the menu's (Ctrl+K, F1), Enter as Tab, the
  // dialog keys (Tab, Alt+letter, Esc in the progress box). True when the
  // message was taken and is not to be dispatched.
  bool translateKeys(MSG& message);

  // WindowView, each in a few lines of Win32 (main_window_view.cpp).
  void showMessage(const std::string& text, MessageStyle style) override;
  bool showMessageOfferingReport(const std::string& text,
                                 MessageStyle style) override;
  void showReport(std::shared_ptr<const FileReport> report,
                  ReportActions actions) override;
  void showMonthWindow(ReportActionsFor actionsFor) override;
  bool askYesNo(const std::string& text) override;
  void setBusyPointer(bool busy) override;
  void holdReport(const std::filesystem::path& reportFile, bool held) override;
  void enableControl(Control control, bool enabled) override;
  void showControl(Control control, bool shown) override;
  void focusControl(Control control) override;
  std::string boxText(Control control) override;
  void setBoxText(Control control, const std::string& text) override;
  void selectAllInBox(Control box) override;
  void setListEntries(Control list, const std::vector<std::string>& entries,
                      std::size_t chosen) override;
  std::optional<std::filesystem::path> pickFile(
      const std::string& title, const std::filesystem::path& nearby) override;
  void rememberDialogFolder(const std::filesystem::path& folder) override;
  void postToUiThread(std::function<void()> task) override;
  void runLater(std::chrono::milliseconds delay,
                std::function<void()> task) override;
  void showProgress(const std::string& text, int percent) override;
  void hideProgress() override;
  // main_window_menu.cpp
  void enableMenuEntry(MenuCommand command, bool enabled) override;
  std::filesystem::path programFolder() override;
  bool openInBrowser(const std::filesystem::path& file) override;

 private:
  // Tells the window's thread that tasks from the job's thread wait.
  static constexpr UINT kRunPostedTasks = WM_APP + 1;

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void onCommand(int id, int code);
  void onDrop(HDROP drop);
  void runPostedTasks();
  void runTimer(UINT_PTR timer);

  // main_window_menu.cpp
  void createMenu();
  bool translateMenuKeys(MSG& message);
  void chooseFromMenu(MenuCommand command);

  // main_window_controls.cpp
  void createControls();
  void layOut(UINT dpi);
  void fitLabelsToText();
  HBRUSH labelColours(HDC dc, HWND label);

  HWND handleOf(calvetor::Control control) const;

  MessageBoxes& messages_;
  FileDialogs& dialogs_;
  std::filesystem::path dialogFolder_;
  ShellBrowser shellBrowser_;
  Browser* browser_ = &shellBrowser_;
  ScopedAccelerators accelerators_;
  HWND window_ = nullptr;
  ScopedBitmap banner_;
  WindowFonts fonts_;
  ProgressBox progress_;
  ReportWindows reports_;
  std::unique_ptr<MonthWindow> month_;
  // The month's merge runs with the same steps as the window's runs.
  jobs::JobSteps monthSteps_;
  HWND focusBeforeDeactivation_ = nullptr;
  SIZE frameSize_{};  // the whole window's, at the current DPI
  bool busy_ = false;
  // The report whose "Corrigir" runs: the progress box stands over it.
  std::filesystem::path heldReport_;

  // Tasks from the job's thread, run on the window's thread.
  std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;
  std::map<UINT_PTR, std::function<void()>> timers_;
  UINT_PTR nextTimer_ = 1;

  std::unique_ptr<WindowFlow> flow_;
};

}  // namespace calvetor
