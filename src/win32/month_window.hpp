/*
 * Joins a native window to the flow that decides for it: the object owns both, and is itself the
 * view the flow draws on. Input travels from `procedure` through `handle` and `onCommand` to the
 * flow, and results come back through the MonthView overrides. Controls are found by identifier,
 * so the numbering here binds the code that creates them to the code that answers them. The task
 * queue is the state guarded for use from other threads.
 */
#pragma once

#include <windows.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "flow/month_flow.hpp"
#include "flow/month_view.hpp"
#include "win32/file_dialogs.hpp"
#include "win32/message_boxes.hpp"
#include "win32/progress_box.hpp"

namespace calvetor {

// The "Agrupar pastas" window, drawn with Win32: a MonthView whose every
// decision is its MonthFlow's. Owned by the main window, above it; "Fechar"
// hides it, and the main window makes a new one the next time.
class MonthWindow final : public MonthView {
 public:
  using OpenReport =
      std::function<void(std::shared_ptr<const FileReport>, ReportActions)>;

  // Leaves the window made and its flow opened, but hidden until `bringForward`. `messages`,
  // `dialogs` and `font` are borrowed and must outlive the window.
  MonthWindow(HWND owner, HFONT font, MessageBoxes& messages,
              FileDialogs& dialogs, OpenReport openReport,
              ReportActionsFor actionsFor, RunSetup setup);
  ~MonthWindow() override;
  // The native window and the progress box's callback hold this object's address, so it cannot be
  // copied.
  MonthWindow(const MonthWindow&) = delete;
  MonthWindow& operator=(const MonthWindow&) = delete;

  void bringForward();
  // Still true when minimised; false once hidden or destroyed.
  bool shown() const { return window_ && IsWindowVisible(window_); }
  bool runInProgress() const { return flow_->runInProgress(); }
  HWND handle() const { return window_; }
  // Null when no child has the number. The captions all share -1, so they cannot be told apart
  // here.
  HWND child(int id) const { return GetDlgItem(window_, id); }
  // Tab between the controls. True when `message` was taken.
  bool translateKeys(MSG& message);

  // MonthView
  std::string folderText(MonthFolderBox box) override;
  void setFolderText(MonthFolderBox box, const std::string& text) override;
  void setExcludedEntries(const std::vector<std::string>& entries,
                          std::size_t chosen) override;
  std::string excludedEntry() override;
  bool record51CopyWanted() override;
  void enableControl(MonthControl control, bool enabled) override;
  void setBusyPointer(bool busy) override;
  void showRows(const std::vector<MonthCells>& rows) override;
  void setSummary(const std::string& text) override;
  std::optional<std::filesystem::path> pickFolder(
      const std::string& title, const std::filesystem::path& start) override;
  std::optional<std::filesystem::path> pickSaveFile(
      const std::string& title,
      const std::filesystem::path& suggested) override;
  void showMessage(const std::string& text, MessageStyle style) override;
  void showReport(std::shared_ptr<const FileReport> report,
                  ReportActions actions) override;
  void showProgress(const std::string& text, int percent) override;
  void hideProgress() override;
  void postToUiThread(std::function<void()> task) override;
  void closeMonth() override;

  // The children's identifiers: a control's is kFirstControlId plus its
  // MonthControl; "Fechar" is the one Esc clicks.
  static constexpr int kFirstControlId = 100;
  // This and the summary's number stay below kFirstControlId, clear of what `IdOf` gives.
  static constexpr int kTableId = 20;
  static constexpr int kSummaryId = 21;
  // A control of value 3 gets 103, but Close gets IDCANCEL, which is 2, whatever its own value; a
  // range of identifiers must therefore not count on including it.
  static int IdOf(MonthControl control) {
    return control == MonthControl::Close
               ? IDCANCEL
               : kFirstControlId + static_cast<int>(control);
  }

 private:
  static constexpr UINT kRunPostedTasks = WM_APP + 1;

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void onCommand(int id, int code);
  // month_window_layout.cpp
  HWND createWindow(HWND owner);
  void createControls();

  MessageBoxes& messages_;
  FileDialogs& dialogs_;
  OpenReport openReport_;
  HFONT font_;
  // Set while the window is being created, and null again once it is destroyed, even if its owner
  // caused that.
  HWND window_ = nullptr;
  HWND table_ = nullptr;
  bool busy_ = false;
  ProgressBox progress_;
  // Guards `posted_` alone, and is not held while tasks run.
  std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;
  // Declared last, so that it is destroyed before the members it works with if the constructor
  // throws.
  std::unique_ptr<MonthFlow> flow_;
};

}  // namespace calvetor
