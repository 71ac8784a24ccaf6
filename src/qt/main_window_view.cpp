// The flow's calls, carried out with Qt's widgets. UTF-8 texts and paths
// become QString here and nowhere else.

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QSettings>
#include <QTimer>

#include "qt/main_window.hpp"
#include "qt/month_window.hpp"
#include "qt/dialog_folder_setting.hpp"
#include "qt/open_file_dialog.hpp"
#include "qt/path_conversion.hpp"
#include "qt/progress_box.hpp"
#include "qt/report_window.hpp"

namespace calvetor {

void MainWindow::showMessage(const std::string& text, MessageStyle style) {
  messages_.show(QString::fromUtf8(text), style);
}

bool MainWindow::showMessageOfferingReport(const std::string& text,
                                           MessageStyle style) {
  return messages_.offerReport(QString::fromUtf8(text), style);
}

void MainWindow::showReport(std::shared_ptr<const FileReport> report,
                            ReportActions actions) {
  // A ReportWindow that has been destroyed leaves a null pointer under its path, so such entries
  // are dropped first and the map holds only windows that still exist.
  reports_.removeIf([](const auto& open) { return open.value().isNull(); });
  // Indexing by path inserts a null entry the first time a path is seen, so a second report for
  // the same file reuses its open window instead of adding another. The path is read here, before
  // the report is moved from below.
  QPointer<ReportWindow>& window = reports_[ToQString(report->path)];
  if (!window) window = new ReportWindow(this, messages_, picker_);
  window->showReport(std::move(report), std::move(actions));
}

void MainWindow::showMonthWindow(ReportActionsFor actionsFor) {
  // The actionsFor argument matters only when a window is created. If one is already open, the
  // argument is dropped and that window is brought forward.
  if (!month_) {
    month_ = new MonthWindow(
        this, messages_, picker_,
        [this](std::shared_ptr<const FileReport> report,
               ReportActions actions) {
          // Reports opened from the month window go through the same per-path map, so a file has
          // one report window whichever side opened it.
          showReport(std::move(report), std::move(actions));
        },
        std::move(actionsFor), RunSetup{monthSteps_});
  }
  month_->show();
  month_->raise();
  month_->activateWindow();
}

bool MainWindow::askYesNo(const std::string& text) {
  return messages_.ask(QString::fromUtf8(text));
}

void MainWindow::setBusyPointer(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

void MainWindow::holdReport(const std::filesystem::path& reportFile,
                            bool held) {
  // value() looks the path up without adding an entry, unlike the indexing in showReport. An
  // unknown path gives a null pointer, and then nothing is held.
  const QPointer<ReportWindow> window = reports_.value(ToQString(reportFile));
  if (window) window->hold(held);
  // showProgress reads this to choose the window its box belongs to. Releasing the hold, or
  // holding a path with no window, sends the box back to the main window.
  heldReport_ = held ? window : nullptr;
}

void MainWindow::enableControl(Control control, bool enabled) {
  widget(control)->setEnabled(enabled);
}

void MainWindow::showControl(Control control, bool shown) {
  widget(control)->setVisible(shown);
}

void MainWindow::focusControl(Control control) { widget(control)->setFocus(); }

std::string MainWindow::boxText(Control control) {
  QWidget* box = widget(control);
  // The control must be a combo box or a line edit. The second cast is used without a null test,
  // so a new kind of box needs its own branch here and in setBoxText.
  if (auto* list = qobject_cast<QComboBox*>(box))
    return list->currentText().toStdString();
  return qobject_cast<QLineEdit*>(box)->text().toStdString();
}

void MainWindow::setBoxText(Control control, const std::string& text) {
  QWidget* box = widget(control);
  if (auto* list = qobject_cast<QComboBox*>(box))
    list->setCurrentText(QString::fromUtf8(text));
  else
    qobject_cast<QLineEdit*>(box)->setText(QString::fromUtf8(text));
}

void MainWindow::selectAllInBox(Control box) {
  qobject_cast<QLineEdit*>(widget(box))->selectAll();
}

void MainWindow::setListEntries(Control list,
                                const std::vector<std::string>& entries,
                                std::size_t chosen) {
  auto* box = qobject_cast<QComboBox*>(widget(list));
  box->clear();
  for (const std::string& entry : entries)
    box->addItem(QString::fromUtf8(entry));
  // The index counts from zero in the entries just added, so with three entries a chosen of 2
  // selects the last. It has to be set after the filling, since clear() drops the earlier
  // selection.
  box->setCurrentIndex(static_cast<int>(chosen));
}

std::optional<std::filesystem::path> MainWindow::pickFile(
    const std::string& title, const std::filesystem::path& nearby) {
  const QString chosen = picker_.chooseFileToOpen(
      this, OpenFileRequestFor(QString::fromUtf8(title), ToQString(nearby),
                               dialogFolder_));
  // An empty answer means that no file was chosen, and the caller sees that as nullopt rather than
  // as an empty path.
  if (chosen.isEmpty()) return std::nullopt;
  return ToFsPath(chosen);
}

void MainWindow::rememberDialogFolder(const std::filesystem::path& folder) {
  QSettings settings;
  RememberDialogFolder(settings, ToQString(folder));
}

void MainWindow::postToUiThread(std::function<void()> task) {
  // Queued in the window's own event loop; dropped if the window is gone.
  QMetaObject::invokeMethod(
      this, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

void MainWindow::runLater(std::chrono::milliseconds delay,
                          std::function<void()> task) {
  // Passing this window as the context drops the task if the window is destroyed before the delay
  // runs out.
  QTimer::singleShot(delay, this, [task = std::move(task)] { task(); });
}

void MainWindow::showProgress(const std::string& text, int percent) {
  // The box is window-modal, so its parent decides which window is blocked: the held report's when
  // there is one, otherwise this one.
  QWidget* owner = heldReport_ ? static_cast<QWidget*>(heldReport_) : this;
  // A box built for another owner is discarded instead of moved. The next test builds its
  // replacement only if the pointer reads null after the delete.
  if (progress_ && progress_->parentWidget() != owner) delete progress_;
  if (!progress_) {
    progress_ = new ProgressBox(owner);
    // The lambda keeps the plain pointer taken here, so this flow must stay in place for as long
    // as the box can send a cancel.
    WindowFlow* flow = flow_.get();
    connect(progress_, &ProgressBox::cancelRequested, this,
            [flow] { flow->cancelRun(); });
  }
  progress_->showProgress(QString::fromUtf8(text), percent);
}

void MainWindow::hideProgress() {
  // The box is hidden, not destroyed, so the next run with the same owner reuses it along with its
  // cancel connection.
  if (progress_) progress_->hide();
}

}  // namespace calvetor
