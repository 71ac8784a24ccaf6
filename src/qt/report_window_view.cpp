// A report flow's calls, carried out with Qt's widgets. UTF-8 texts and
// paths become QString here.

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include "qt/line_view.hpp"
#include "qt/path_conversion.hpp"
#include "qt/report_table_model.hpp"
#include "qt/report_window.hpp"

namespace calvetor {

namespace {

// Offered in the save dialog; the flow writes a CSV for a ".csv" name and
// the check's text for any other.
const QString kReportFileFilter =
    QStringLiteral("Planilha CSV (*.csv);;Texto (*.txt)");

}  // namespace

void ReportWindow::setTitle(const std::string& title) {
  setWindowTitle(QString::fromUtf8(title));
}

void ReportWindow::setSummary(const std::string& text) {
  summary_->setText(QString::fromUtf8(text));
}

void ReportWindow::showRows(const ReportTable& table) {
  model_->showRows(table);
  QHeaderView* header = table_->horizontalHeader();
  if (table.sortedByDefault()) {
    header->setSortIndicator(-1, Qt::AscendingOrder);
  } else {
    header->setSortIndicator(
        static_cast<int>(table.sortColumn()),
        table.descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
}

void ReportWindow::selectRow(std::size_t row) {
  selectingForFlow_ = true;
  const int shown = static_cast<int>(row);
  table_->selectRow(shown);
  table_->scrollTo(model_->index(shown, 0));
  selectingForFlow_ = false;
}

void ReportWindow::showLine(const LineDisplay& line) {
  place_->setText(QString::fromUtf8(line.place));
  line_->showLine(line);
  const bool field = line.known && line.firstColumn > 0;
  fieldFirst_ = field ? line.firstColumn : 0;
  fieldLast_ = field ? line.lastColumn : 0;
  bringFieldIntoSight();
}

void ReportWindow::bringFieldIntoSight() {
  if (fieldFirst_ == 0) {
    lineArea_->ensureVisible(0, 0, 0, 0);
    return;
  }
  // The field with a few columns either side, and the line's start when
  // both fit.
  lineArea_->horizontalScrollBar()->setValue(0);
  const QRect first = line_->columnRect(fieldFirst_);
  const QRect last = line_->columnRect(fieldLast_);
  lineArea_->ensureVisible(
      (first.left() + last.right()) / 2, first.center().y(),
      (last.right() - first.left()) / 2 + 5 * first.width(), 0);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineArea_->viewport() && event->type() == QEvent::Resize)
    bringFieldIntoSight();
  return QWidget::eventFilter(watched, event);
}

void ReportWindow::enableRepair(bool enabled) {
  repairEnabled_ = enabled;
  repair_->setEnabled(enabled);
}

void ReportWindow::hold(bool held) {
  repair_->setEnabled(!held && repairEnabled_);
  save_->setEnabled(!held);
  if (held)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

std::optional<std::filesystem::path> ReportWindow::pickSaveFile(
    const std::string& title, const std::filesystem::path& suggested) {
  const QString chosen = picker_.chooseFileToSave(
      this,
      {QString::fromUtf8(title), QDir::toNativeSeparators(ToQString(suggested)),
       kReportFileFilter});
  if (chosen.isEmpty()) return std::nullopt;
  return ToFsPath(chosen);
}

void ReportWindow::showMessage(const std::string& text, MessageStyle style) {
  messages_.showOver(this, QString::fromUtf8(text), style);
}

void ReportWindow::closeReport() {
  // Deleted once back in the event loop, after the flow's call returns.
  close();
}

}  // namespace calvetor
