/*
 * Serves Qt's table view from a ReportTable that it reads through a pointer and does not copy.
 * showRows swaps the pointer inside a model reset; after that rowCount and data answer each
 * request from the table as it then stands. Before the first showRows there are no rows, yet the
 * columns and their titles already exist, so the header can be sized early.
 */
#include "qt/report_table_model.hpp"

#include <QBrush>
#include <QColor>

namespace calvetor {

namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The cast holds only while ReportColumn's values count up from 0 in the order of Qt's sections,
// which headerData also uses to index the titles.
ReportColumn ColumnOf(int section) {
  return static_cast<ReportColumn>(section);
}

// Long texts are cut at the column's edge; the tip shows them whole.
bool MayBeCut(ReportColumn column) {
  return column == ReportColumn::Message || column == ReportColumn::Found ||
         column == ReportColumn::Expected || column == ReportColumn::Field;
}

// Numbers line up on the right, as in a spreadsheet.
bool IsNumber(ReportColumn column) {
  return column == ReportColumn::Line || column == ReportColumn::Columns;
}

}  // namespace

// The reset makes the view forget its selection and current row, so a caller that wants a row
// marked must select it again afterwards.
void ReportTableModel::showRows(const ReportTable& table) {
  beginResetModel();
  table_ = &table;
  endResetModel();
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent asks for a cell's children, and a flat table has none.
  if (parent.isValid() || !table_) return 0;
  return static_cast<int>(table_->rowCount());
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kReportColumnCount);
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
  if (!table_ || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const ReportColumn column = ColumnOf(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return Text(table_->cellText(row, column));
    case Qt::ToolTipRole:
      if (!MayBeCut(column)) return {};
      return Text(table_->cellText(row, column));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(
          Qt::AlignVCenter |
          (IsNumber(column) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole:
      // An error stands out from the warnings at a glance.
      if (column != ReportColumn::Severity) return {};
      return QBrush(table_->finding(row).severity() == check::Severity::Error
                        ? QColor(176, 0, 0)
                        : QColor(150, 90, 0));
    default:
      return {};
  }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation,
                                      int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= static_cast<int>(kReportColumnCount))
    return {};
  return Text(kReportColumnTitles[static_cast<std::size_t>(section)]);
}

}  // namespace calvetor
