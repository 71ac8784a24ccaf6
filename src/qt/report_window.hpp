#pragma once

#include <QWidget>
#include <memory>

#include "flow/report_flow.hpp"
#include "flow/report_view.hpp"
#include "qt/file_picker.hpp"
#include "qt/message_sink.hpp"

class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;

namespace calvetor {

class LineView;
class ReportTableModel;

// The report of one checked file, beside the main window: a summary, the
// table of findings, the chosen finding's line with its field marked, and
// "Corrigir", "Salvar relatório…", "Fechar". Modeless; it goes with the
// window that owns it, and deletes itself once closed. What it shows and
// what its buttons do are its ReportFlow's.
class ReportWindow : public QWidget, public ReportView {
  Q_OBJECT

 public:
  ReportWindow(QWidget* owner, MessageSink& messages, FilePicker& picker);
  ~ReportWindow() override;

  // Shows `report` with a flow of its own, in place of any shown before,
  // and brings the window to the front.
  void showReport(std::shared_ptr<const FileReport> report,
                  ReportActions actions);
  // While its "Corrigir" works: the hourglass, and no second click on
  // "Corrigir" nor "Salvar relatório…".
  void hold(bool held);

  // ReportView, in a few lines of Qt each (report_window_view.cpp).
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

 protected:
  // Keeps the field at fault in sight when the line's area changes size.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void sizeColumns();
  void connectHandlers();
  void bringFieldIntoSight();

  MessageSink& messages_;
  FilePicker& picker_;

  QLabel* summary_ = nullptr;
  QTableView* table_ = nullptr;
  ReportTableModel* model_ = nullptr;
  QLabel* place_ = nullptr;
  QScrollArea* lineArea_ = nullptr;
  LineView* line_ = nullptr;
  QPushButton* repair_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* close_ = nullptr;

  // Set while the flow marks a row itself, so that the mark is not told
  // back to it as the user's choice.
  bool selectingForFlow_ = false;
  bool repairEnabled_ = false;  // as the flow last said
  // The columns of the field shown at fault; 0 when none.
  int fieldFirst_ = 0;
  int fieldLast_ = 0;
  std::unique_ptr<ReportFlow> flow_;
};

}  // namespace calvetor
