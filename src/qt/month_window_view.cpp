// The month flow's calls, carried out with Qt's widgets.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QTableWidget>

#include "qt/month_window.hpp"
#include "qt/path_conversion.hpp"
#include "qt/progress_box.hpp"

namespace calvetor {

std::string MonthWindow::folderText(MonthFolderBox box) {
  // Spaces around a typed or pasted folder are dropped, so a box holding only blanks reads as
  // empty.
  return folderBox(box)->text().trimmed().toStdString();
}

void MonthWindow::setFolderText(MonthFolderBox box, const std::string& text) {
  folderBox(box)->setText(QString::fromStdString(text));
}

void MonthWindow::setExcludedEntries(const std::vector<std::string>& entries,
                                     std::size_t chosen) {
  // Clearing also drops the selection, so the chosen index, counted from zero in the new entries,
  // is set last.
  excluded_->clear();
  for (const std::string& entry : entries)
    excluded_->addItem(QString::fromStdString(entry));
  excluded_->setCurrentIndex(static_cast<int>(chosen));
}

std::string MonthWindow::excludedEntry() {
  return excluded_->currentText().toStdString();
}

bool MonthWindow::record51CopyWanted() { return record51_->isChecked(); }

void MonthWindow::enableControl(MonthControl which, bool enabled) {
  control(which)->setEnabled(enabled);
}

void MonthWindow::setBusyPointer(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

void MonthWindow::showRows(const std::vector<MonthCells>& rows) {
  // Clearing and refilling would otherwise emit itemSelectionChanged and call the flow's chooseRow
  // while the flow is still handing over its rows. The flow therefore gets no notice that the old
  // selection is gone.
  const QSignalBlocker quiet(table_);
  table_->clearSelection();
  // The row count comes first because setItem needs an existing cell. A shorter list removes the
  // surplus rows with their items.
  table_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < kMonthColumnCount; ++column) {
      // The table takes ownership of the new item and deletes the one it replaces.
      table_->setItem(
          static_cast<int>(row), static_cast<int>(column),
          new QTableWidgetItem(QString::fromStdString(rows[row][column])));
    }
  }
  table_->resizeColumnsToContents();
}

void MonthWindow::setSummary(const std::string& text) {
  summary_->setText(QString::fromStdString(text));
}

std::optional<std::filesystem::path> MonthWindow::pickFolder(
    const std::string& title, const std::filesystem::path& start) {
  const QString chosen = picker_.chooseFolder(
      this, QString::fromStdString(title), ToQString(start));
  // An empty answer means no folder was chosen. It becomes nullopt, so the flow never receives an
  // empty path as a choice.
  if (chosen.isEmpty()) return std::nullopt;
  return ToFsPath(chosen);
}

std::optional<std::filesystem::path> MonthWindow::pickSaveFile(
    const std::string& title, const std::filesystem::path& suggested) {
  const QString chosen = picker_.chooseFileToSave(
      this, {QString::fromStdString(title), ToQString(suggested),
             QStringLiteral("Planilha CSV (*.csv)")});
  if (chosen.isEmpty()) return std::nullopt;
  return ToFsPath(chosen);
}

void MonthWindow::showMessage(const std::string& text, MessageStyle style) {
  // Shown over this window, since the main one may be behind it.
  messages_.showOver(this, QString::fromStdString(text), style);
}

void MonthWindow::showReport(std::shared_ptr<const FileReport> report,
                             ReportActions actions) {
  openReport_(std::move(report), std::move(actions));
}

void MonthWindow::showProgress(const std::string& text, int percent) {
  // Built on the first report and reused after hideProgress, so the cancel signal is connected
  // once per box. A cancel only asks the flow to stop; the box stays up until hideProgress is
  // called.
  if (!progress_) {
    progress_ = new ProgressBox(this);
    connect(progress_, &ProgressBox::cancelRequested, this,
            [this] { flow_->cancelRun(); });
  }
  progress_->showProgress(QString::fromStdString(text), percent);
}

void MonthWindow::hideProgress() {
  if (progress_) progress_->hide();
}

void MonthWindow::postToUiThread(std::function<void()> task) {
  // Queued in the window's own event loop; dropped if the window is gone.
  QMetaObject::invokeMethod(
      this, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

// Goes through closeEvent, so it is refused during a run. Qt deletes a window closed this way
// later, from the event loop, which lets a flow method that called this return before the flow is
// destroyed.
void MonthWindow::closeMonth() { close(); }

}  // namespace calvetor
