#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>

#include "flow/report_table.hpp"
#include "flow/report_view.hpp"

namespace calvetor {

// What a report asks of the main window: "Corrigir" runs there, on its
// worker, with its progress box.
struct ReportActions {
  std::function<void(const std::filesystem::path& file)> repair;
};

// The actions of the report window of `report`.
using ReportActionsFor = std::function<ReportActions(const FileReport& report)>;

// What a report window decides, with no toolkit: what it shows of the
// report, which finding's line is drawn, the sort, what "Corrigir",
// "Salvar relatório…" and "Fechar" do.
class ReportFlow {
 public:
  ReportFlow(ReportView& view, std::shared_ptr<const FileReport> report,
             ReportActions actions);

  // Title, summary, rows, "Corrigir"; the first row chosen.
  void open();
  // The user chose a row of the table.
  void chooseRow(std::size_t row);
  // A column's header was clicked.
  void sortBy(ReportColumn column);
  void repair();      // "Corrigir"
  void saveReport();  // "Salvar relatório…"
  void close();       // "Fechar", Esc

  const ReportTable& table() const { return table_; }

 private:
  void showChosenLine();

  ReportView& view_;
  ReportTable table_;
  ReportActions actions_;
  // The finding chosen, by its place in the report, so that a sort keeps it.
  const check::Finding* chosen_ = nullptr;
};

}  // namespace calvetor
