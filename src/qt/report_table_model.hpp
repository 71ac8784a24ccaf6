#pragma once

#include <QAbstractTableModel>

#include "flow/report_table.hpp"

namespace calvetor {

// A report's findings as Qt's table reads them: each cell asked for when
// it is drawn, since a broken file fills the table with up to 200.000
// rows. The flow sorts the table itself; the model only shows its order.
class ReportTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The table's rows changed; `table` outlives the model's use of it.
  void showRows(const ReportTable& table);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

 private:
  const ReportTable* table_ = nullptr;
};

}  // namespace calvetor
