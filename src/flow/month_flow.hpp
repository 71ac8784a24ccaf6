#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/job_runner.hpp"
#include "flow/month_table.hpp"
#include "flow/month_view.hpp"
#include "flow/report_flow.hpp"

namespace calvetor {

// What the "Agrupar pastas" window decides, with no toolkit: the pairs its
// folders hold before anything is written, the month's merge on the
// runner's thread with its progress and cancelling, the outcomes, the
// report of a merged file and the month's table saved as CSV.
class MonthFlow {
 public:
  // `reportActions` are the main window's: a report's "Corrigir" runs
  // there.
  MonthFlow(MonthView& view, ReportActionsFor reportActions,
            RunSetup setup = {});
  // Stops a run still working and waits for it.
  ~MonthFlow();
  MonthFlow(const MonthFlow&) = delete;
  MonthFlow& operator=(const MonthFlow&) = delete;

  // The list's entries, the buttons, the empty table.
  void open();
  // A folder's box was edited, or its dialog chose a folder.
  void folderChanged();
  void browse(MonthFolderBox box);  // "Procurar"
  void execute();                   // "Executar"
  void cancelRun();                 // the progress box's "Cancelar"
  // The user chose a row, or none.
  void chooseRow(std::optional<std::size_t> row);
  void showReport();  // "Ver relatório"
  void saveReport();  // "Salvar relatório…"
  void close();       // "Fechar"

  bool runInProgress() const { return running_; }
  const std::vector<MonthLine>& lines() const { return lines_; }

 private:
  std::filesystem::path folder(MonthFolderBox box);
  void showLines(std::vector<MonthLine> lines, const std::string& summary);
  void applyControls();
  void startRun(std::function<std::function<void()>(
                    const std::atomic<bool>& cancel,
                    const std::function<void(const std::string&, int)>& tell)>
                    work);
  void endRun();
  void finishMonth(const jobs::MonthMergeOutcome& outcome);

  MonthView& view_;
  ReportActionsFor reportActions_;
  jobs::JobSteps steps_;
  std::vector<MonthLine> lines_;
  std::optional<std::size_t> chosen_;
  bool running_ = false;
  // Set after a run: the table shows outcomes until a folder changes.
  bool showingOutcomes_ = false;
  std::atomic<bool> cancelRequested_{false};
  std::shared_ptr<MonthFlow*> alive_ = std::make_shared<MonthFlow*>(this);
  // Last, so that a job still working is waited for first.
  std::shared_ptr<JobRunner> runner_;
};

}  // namespace calvetor
