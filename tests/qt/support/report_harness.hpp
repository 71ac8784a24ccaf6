#pragma once

#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "flow/file_report.hpp"
#include "flow/report_table.hpp"
#include "recording_message_sink.hpp"
#include "scripted_file_picker.hpp"
#include "qt/line_view.hpp"
#include "qt/report_window.hpp"

namespace calvetor::testing {

// A report window on its own, shown and active, over the real check of a
// file "Março.txt" of the given lines. "Corrigir" is only recorded.
class ReportHarness {
 public:
  explicit ReportHarness(const std::vector<std::string>& lines);
  ~ReportHarness();

  QTableView* table() const;
  LineView* line() const;
  QString place() const;  // over the line
  QPushButton* button(const char* name) const;
  QString cell(int row, ReportColumn column) const;
  // The table's first row whose cell in `column` reads `text`; -1 if none.
  int rowWith(ReportColumn column, const QString& text) const;

  void clickRow(int row) const;
  void clickHeader(ReportColumn column) const;

  QTemporaryDir dir;
  QString file;
  std::shared_ptr<FileReport> report;
  RecordingMessageSink messages;
  ScriptedFilePicker picker;
  QStringList repaired;  // the files "Corrigir" was clicked for
  QPointer<ReportWindow> window;
};

}  // namespace calvetor::testing
