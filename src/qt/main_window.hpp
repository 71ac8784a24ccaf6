#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "flow/window_flow.hpp"
#include "flow/window_view.hpp"
#include "qt/browser.hpp"
#include "qt/file_picker.hpp"
#include "qt/message_sink.hpp"

class QAbstractButton;
class QAction;
class QMenuBar;

namespace calvetor {

class MonthWindow;
class ProgressBox;
class ReportWindow;

// The program's one window, as Qt draws it: its controls, their keys, the
// dialogs and boxes. What a click does and what the window shows at each
// step is the flow's (WindowFlow); the window carries out its calls.
class MainWindow : public QWidget, public WindowView {
  Q_OBJECT

 public:
  MainWindow(MessageSink& messages, FilePicker& picker,
             const QString& dialogFolder, RunSetup setup = {},
             QWidget* parent = nullptr);
  // Stops a run still working before the controls it reports to go.
  ~MainWindow() override;

  const MergeRunState& runState() const { return flow_->runState(); }
  bool runInProgress() const { return flow_->runInProgress(); }
  // The browser that opens the manual, the desktop's unless told.
  void setBrowser(Browser& browser) { browser_ = &browser; }
  // The menu bar above the form, and the area of the form below it.
  QMenuBar* menuBar() const { return menuBar_; }
  QWidget* form() const { return form_; }
  QAction* menuAction(MenuCommand command) const;
  // The "Agrupar pastas" window while it is open.
  MonthWindow* monthWindow() const;

  // WindowView, each in a few lines of Qt (main_window_view.cpp).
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

 protected:
  // Sees each key before the control with the focus: Enter moves on like Tab.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Refused while a run works: it would be cut off half way. The report
  // windows close with the window.
  void closeEvent(QCloseEvent* event) override;
  // A file dropped anywhere on the window is checked and its report opens.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildControls();
  void buildMenu();
  void chooseFromMenu(MenuCommand command);
  void setUpKeyboard();
  void centreOnScreen();
  void connectHandlers();
  QWidget* widget(Control control) const;
  QAbstractButton* button(Control button) const;

  MessageSink& messages_;
  FilePicker& picker_;
  QString dialogFolder_;
  DesktopBrowser desktopBrowser_;
  Browser* browser_ = &desktopBrowser_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* form_ = nullptr;
  std::map<MenuCommand, QAction*> menuActions_;

  // The flow's controls, in the order of Control.
  std::array<QWidget*, kControlNames.size()> controls_{};
  // Made on the first long run, and again when it is to stand over
  // another window.
  QPointer<ProgressBox> progress_;
  QPointer<ReportWindow> heldReport_;
  // The report windows open, by their file's path: one window a file.
  QHash<QString, QPointer<ReportWindow>> reports_;
  QPointer<MonthWindow> month_;
  // The month's merge runs with the same steps as the window's runs.
  jobs::JobSteps monthSteps_;

  std::unique_ptr<WindowFlow> flow_;
};

}  // namespace calvetor
