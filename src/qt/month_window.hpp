/*
 * Declares a separate window that collects three folders and two options, lists the month's rows
 * and hands what the user does to a MonthFlow. Control runs both ways: widget signals call the
 * flow, and the flow answers through the MonthView overrides, which read or change the widgets.
 * Messages, file dialogs and report windows come from objects the creator passes in. The controls
 * are built before the flow, and the flow is destroyed before them.
 */
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "flow/month_flow.hpp"
#include "flow/month_view.hpp"
#include "qt/file_picker.hpp"
#include "qt/message_sink.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace calvetor {

class ProgressBox;

// The "Agrupar pastas" window, as Qt draws it: a MonthView whose every
// decision is its MonthFlow's. Its reports open as the main window's do,
// through `openReport`.
class MonthWindow : public QWidget, public MonthView {
  Q_OBJECT

 public:
  using OpenReport =
      std::function<void(std::shared_ptr<const FileReport>, ReportActions)>;

  // The message sink and the file picker are kept by reference, so both must outlive the window.
  MonthWindow(QWidget* owner, MessageSink& messages, FilePicker& picker,
              OpenReport openReport, ReportActionsFor actionsFor,
              RunSetup setup);
  ~MonthWindow() override;

  // Usable once the constructor has finished, since flow_ is empty until the controls are built.
  MonthFlow& flow() { return *flow_; }
  QLineEdit* folderBox(MonthFolderBox box) const;
  QTableWidget* table() const { return table_; }
  QWidget* control(MonthControl control) const;

  // MonthView (month_window_view.cpp).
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
  // Gives nullopt when the user chooses nothing, as pickSaveFile does.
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

 protected:
  // Refused while the month's merge works.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs once, from the constructor, and fills the widget pointers below that the overrides use
  // without testing.
  void buildControls();

  MessageSink& messages_;
  FilePicker& picker_;
  OpenReport openReport_;
  // Indexed by MonthFolderBox. The window owns these widgets as their Qt parent, so the pointers
  // are never deleted here.
  std::array<QLineEdit*, 3> folders_{};
  QComboBox* excluded_ = nullptr;
  QCheckBox* record51_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* summary_ = nullptr;
  // Indexed by MonthControl, so that enableControl can reach a widget without knowing its type.
  // The folder boxes appear here as well.
  std::array<QWidget*, kMonthControlCount> controls_{};
  // Null until the first progress report, and null again if the box is destroyed.
  QPointer<ProgressBox> progress_;
  std::unique_ptr<MonthFlow> flow_;
};

}  // namespace calvetor
