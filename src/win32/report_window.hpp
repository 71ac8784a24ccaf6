#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "flow/report_flow.hpp"
#include "flow/report_view.hpp"
#include "win32/file_dialogs.hpp"
#include "win32/line_view.hpp"
#include "win32/message_boxes.hpp"
#include "win32/report_list.hpp"
#include "win32/scoped_gdi.hpp"

namespace calvetor {

// One file's report, in a window of its own beside the main one: the table
// of findings, the chosen finding's line, "Corrigir", "Salvar relatório…"
// and "Fechar". What each click does is its ReportFlow's; the window
// carries out its calls. Owned by the main window's, it closes with it.
class ReportWindow final : public ReportView {
 public:
  // `gone` runs once the window is destroyed, with it: the caller lets go
  // of the object there.
  ReportWindow(HWND owner, MessageBoxes& messages, FileDialogs& dialogs,
               std::function<void(ReportWindow&)> gone);
  ~ReportWindow() override;
  ReportWindow(const ReportWindow&) = delete;
  ReportWindow& operator=(const ReportWindow&) = delete;

  // Shows `report`, in place of the one shown before, and comes to the
  // front.
  void open(std::shared_ptr<const FileReport> report, ReportActions actions);
  // While its "Corrigir" works: the hourglass, and no second click on
  // "Corrigir" nor "Salvar relatório…".
  void hold(bool held);
  bool held() const { return held_; }

  HWND handle() const { return window_; }
  const std::filesystem::path& path() const { return path_; }
  // Closed by the user, about to go.
  bool closing() const { return closing_; }
  HWND list() const { return list_.handle(); }
  HWND child(int id) const { return GetDlgItem(window_, id); }
  const LineView& lineView() const { return line_; }

  // Tab between the controls, Esc. True when `message` was taken.
  bool translateKeys(MSG& message);

  // ReportView
  void setTitle(const std::string& title) override;
  void setSummary(const std::string& text) override;
  void showRows(const ReportTable& table) override;
  void selectRow(std::size_t row) override;
  void showLine(const LineDisplay& line) override;
  void enableRepair(bool enabled) override;
  std::optional<std::filesystem::path> pickSaveFile(
      const std::string& title,
      const std::filesystem::path& suggested) override;
  void showMessage(const std::string& text, MessageStyle style) override;
  void closeReport() override;

  // The children's identifiers; "Fechar" is the one Esc clicks.
  static constexpr int kSummaryId = 10;
  static constexpr int kListId = 11;
  static constexpr int kPlaceId = 12;
  static constexpr int kLineId = 13;
  static constexpr int kRepairId = 14;
  static constexpr int kSaveId = 15;
  static constexpr int kCloseId = IDCANCEL;

 private:
  // Destroys the window once the flow's call that closed it has returned.
  static constexpr UINT kDestroyNow = WM_APP + 2;

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void onCommand(int id, int code);
  // report_window_layout.cpp
  HWND createWindow(HWND owner);
  void createControls();
  void makeFonts(UINT dpi);
  void layOut();

  MessageBoxes& messages_;
  FileDialogs& dialogs_;
  std::function<void(ReportWindow&)> gone_;
  // Set once every control is made: the messages of the window's creation
  // find nothing to place yet.
  bool built_ = false;
  HWND window_ = nullptr;
  ScopedFont text_;
  ScopedFont emphasis_;
  HWND summary_ = nullptr;
  ReportList list_;
  HWND place_ = nullptr;
  LineView line_;
  HWND focusBeforeDeactivation_ = nullptr;
  std::filesystem::path path_;
  bool closing_ = false;
  bool held_ = false;
  bool repairEnabled_ = false;  // as the flow last said
  std::unique_ptr<ReportFlow> flow_;
};

}  // namespace calvetor
