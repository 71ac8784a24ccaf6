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
#include "win32/file_dialogs.hpp"
#include "win32/message_boxes.hpp"
#include "win32/progress_box.hpp"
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

  HWND Handle() const { return window_; }
  HWND Child(int id) const { return GetDlgItem(window_, id); }
  HWND ProgressHandle() const { return progress_.Handle(); }
  bool BusyPointer() const { return busy_; }
  bool RunInProgress() const { return flow_ && flow_->RunInProgress(); }
  // True once the window is destroyed: "&Fechar" or the close box.
  bool Closed() const { return window_ == nullptr; }

  // Centred on its monitor, shown and active.
  void Show();
  // Enter as Tab, then the dialog keys (Tab, Alt+letter, Esc in the progress
  // box). True when the message was taken and is not to be dispatched.
  bool TranslateKeys(MSG& message);

  // WindowView, each in a few lines of Win32 (main_window_view.cpp).
  void ShowMessage(const std::string& text, MessageStyle style) override;
  bool AskYesNo(const std::string& text) override;
  void SetBusyPointer(bool busy) override;
  void EnableControl(Control control, bool enabled) override;
  void ShowControl(Control control, bool shown) override;
  void FocusControl(Control control) override;
  std::string BoxText(Control control) override;
  void SetBoxText(Control control, const std::string& text) override;
  void SelectAllInBox(Control box) override;
  void SetListEntries(Control list, const std::vector<std::string>& entries,
                      std::size_t chosen) override;
  std::optional<std::filesystem::path> PickFile(
      const std::string& title,
      const std::filesystem::path& pickedBefore) override;
  void PostToUiThread(std::function<void()> task) override;
  void RunLater(std::chrono::milliseconds delay,
                std::function<void()> task) override;
  void ShowProgress(const std::string& text, int percent) override;
  void HideProgress() override;

 private:
  // Tells the window's thread that tasks from the job's thread wait.
  static constexpr UINT kRunPostedTasks = WM_APP + 1;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id, int code);
  void RunPostedTasks();
  void RunTimer(UINT_PTR timer);

  // main_window_controls.cpp
  void CreateControls();
  void LayOut(UINT dpi);
  void FitLabelsToText();
  HBRUSH LabelColours(HDC dc, HWND label);

  HWND Control(calvetor::Control control) const;

  MessageBoxes& messages_;
  FileDialogs& dialogs_;
  std::filesystem::path dialogFolder_;
  HWND window_ = nullptr;
  ScopedBitmap banner_;
  WindowFonts fonts_;
  ProgressBox progress_;
  HWND focusBeforeDeactivation_ = nullptr;
  SIZE frameSize_{};  // the whole window's, at the current DPI
  bool busy_ = false;

  // Tasks from the job's thread, run on the window's thread.
  std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;
  std::map<UINT_PTR, std::function<void()>> timers_;
  UINT_PTR nextTimer_ = 1;

  std::unique_ptr<WindowFlow> flow_;
};

}  // namespace calvetor
