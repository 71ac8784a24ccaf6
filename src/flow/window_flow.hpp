#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "flow/file_report.hpp"
#include "jobs/jobs.hpp"
#include "flow/job_runner.hpp"
#include "flow/menu_command.hpp"
#include "flow/window_state.hpp"
#include "flow/window_texts.hpp"
#include "flow/window_view.hpp"

namespace calvetor {

// The paths of the last merge request; the record-51 removal works on the
// destination the last run wrote, whatever the boxes show by then.
struct MergeRunState {
  std::filesystem::path originPath;
  std::filesystem::path secondaryPath;
  std::filesystem::path destinationPath;
};

// What the window decides, with no toolkit: each click's steps, the checks
// and their messages, where the merged file goes, the pointer and which
// controls take clicks at each step, and what each run's outcome says. The
// merge and the removal work on the runner's thread; their outcome comes
// back through the view to the window's thread, where the flow decides.
class WindowFlow {
 public:
  explicit WindowFlow(WindowView& view, RunSetup setup = {});
  // Stops a run still working and waits for it.
  ~WindowFlow();
  WindowFlow(const WindowFlow&) = delete;
  WindowFlow& operator=(const WindowFlow&) = delete;

  // The window as it opens: the list's entries, the buttons, the focus.
  void open();

  // The clicks, each named by its control.
  void pickOrigin();      // CmdProcurar1
  void pickSecondary();   // CmdProcurar2
  void execute();         // CmdExecutar
  void removeRecord51();  // CmdExcluir
  void reset();           // CmdNovo
  // Ctrl+K: the file picked in the "Verificar arquivo" dialog is checked
  // and its report opens; so does a file dropped on the window.
  void checkFile();
  void checkDroppedFile(const std::filesystem::path& file);
  // A report's "Corrigir": writes the file's repaired copy and opens the
  // copy's report, which tells how many of the `errorsBefore` the file's
  // report counted are gone.
  void repairFile(const std::filesystem::path& file,
                  std::uint64_t errorsBefore);
  // A menu entry chosen, or its key pressed; "Sair" is the window's, as
  // "&Fechar" is. Nothing while a run works.
  void choose(MenuCommand command);
  // The progress box's "Cancelar": the run stops and writes nothing.
  void cancelRun();

  // A merge or a removal is working; the window must not close meanwhile.
  bool runInProgress() const { return running_; }
  const MergeRunState& runState() const { return runState_; }

 private:
  enum Input { kOrigin, kSecondary };

  void enter(WindowState state);
  // The menu's entries as the state and the run allow (window_flow_menu.cpp).
  void applyMenu();
  // "Corrigir arquivo…": the file picked in its dialog is repaired.
  void repairPickedFile();
  // "Agrupar pastas…": its window, whose reports' "Corrigir" runs here.
  void openMonthWindow();
  void openManual();
  void showAbout();
  void pick(Input input);
  bool checkRequiredInputs(WindowState whenMissing);
  void refuseDestination(const Failure& refusal);
  // False when the records 10 differ and the user chose not to go on.
  bool confirmDifferentHeaders();
  void finishMerge(const jobs::MergeJobOutcome& outcome,
                   const std::string& typedName);
  void finishRemoval(const jobs::RemovalJobOutcome& outcome);
  // Shows a written file's message; when its check found problems, it
  // offers the report, and is true when the user asked for it.
  bool showWritten(const WrittenMessage& message,
                   const std::optional<check::Verification>& verification);
  // Checks the file on the worker and opens its report.
  void startCheck(const std::filesystem::path& file);
  void finishCheck(const FileReportOutcome& outcome);
  void finishRepair(const std::filesystem::path& source,
                    std::uint64_t errorsBefore,
                    const repair::RepairOutcome& repaired,
                    const FileReportOutcome& checked);
  void openReport(std::shared_ptr<FileReport> report);
  // What the report window of `report` asks of this one, wherever it was
  // opened from.
  ReportActions reportActions(const FileReport& report);

  // What a run does on the job's thread: given the control to pass to the
  // engine, it works and returns what the window's thread is to do with
  // the outcome.
  using RunWork =
      std::function<std::function<void()>(const RunControl& control)>;
  void startRun(RunKind kind, RunWork work);
  void endRun();
  void onProgress(unsigned run, int percent);
  void onStage(unsigned run, RunStage stage);
  void onProgressDelayOver(unsigned run);

  WindowView& view_;
  jobs::JobSteps steps_;
  std::chrono::milliseconds progressDelay_;

  WindowState state_ = WindowState::Ready;
  MergeRunState runState_;
  // What each dialog holds: cancelling it gives back the file picked last.
  std::array<std::filesystem::path, 2> picked_;
  std::filesystem::path pickedToCheck_;

  bool running_ = false;
  RunKind runKind_ = RunKind::Merge;
  unsigned runNumber_ = 0;  // tells a late timer or report of an older run
  RunStage stage_ = RunStage::Writing;
  int percent_ = 0;
  bool progressShown_ = false;
  // The report whose "Corrigir" started the run; empty for the others.
  std::filesystem::path heldReport_;
  std::atomic<bool> cancelRequested_{false};

  // Tasks the view runs later hold a weak reference: a task left over after
  // the flow is gone does nothing.
  std::shared_ptr<WindowFlow*> alive_ = std::make_shared<WindowFlow*>(this);
  // Last, so that it is the first to go: a job still working is waited for
  // while everything it uses is still there.
  std::shared_ptr<JobRunner> runner_;
};

}  // namespace calvetor
