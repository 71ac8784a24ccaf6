// The reports: the offer after a written file, a file checked without
// merging (Ctrl+K or dropped), and a report's "Corrigir".

#include <utility>

#include "flow/dialog_start.hpp"
#include "flow/report_texts.hpp"
#include "flow/window_flow.hpp"

namespace calvetor {

bool WindowFlow::showWritten(
    const WrittenMessage& message,
    const std::optional<check::Verification>& verification) {
  // A check that is absent, cancelled or failed offers no report, even if its tally already
  // counted something. Warnings alone are enough for the offer.
  const bool hasFindings =
      verification && !verification->cancelled && !verification->failure &&
      verification->tally.errors() + verification->tally.warnings() > 0;
  if (!hasFindings) {
    view_.showMessage(message.text, message.style);
    return false;
  }
  return view_.showMessageOfferingReport(message.text, message.style);
}

void WindowFlow::checkFile() {
  if (running_) return;
  const auto chosen = view_.pickFile(std::string(kCheckFileTitle),
                                     DialogStartNear(pickedToCheck_, {}));
  if (!chosen) return;
  // Kept before the check starts, so the next check or repair dialog begins from this file even if
  // the check fails.
  pickedToCheck_ = *chosen;
  view_.rememberDialogFolder(chosen->parent_path());
  startCheck(*chosen);
}

void WindowFlow::checkDroppedFile(const std::filesystem::path& file) {
  if (running_) return;
  pickedToCheck_ = file;
  startCheck(file);
}

// Does not test running_ itself: checkFile and checkDroppedFile do so before calling it.
void WindowFlow::startCheck(const std::filesystem::path& file) {
  // The window's state stays; only the pointer shows the work, and the
  // clicks wait for its end.
  view_.setBusyPointer(true);
  // The outer function works on the runner's thread and leaves the view alone; the function it
  // returns runs on the window's thread. The path is captured by copy because the caller's
  // reference may be gone by then.
  startRun(RunKind::Check, [this, file](const RunControl& control) {
    // The check is the run's only stage: its progress counts from the
    // start.
    FileReportOutcome outcome = BuildFileReport(file, control, steps_);
    return std::function<void()>(
        [this, outcome = std::move(outcome)] { finishCheck(outcome); });
  });
}

void WindowFlow::finishCheck(const FileReportOutcome& outcome) {
  // Entering the same state again applies its row once more, which puts back the pointer and the
  // menu before any message or report shows.
  enter(state_);
  if (outcome.failure) {
    view_.showMessage(outcome.failure->kind == FailureKind::Cancelled
                          ? std::string(kCheckCancelledMessage)
                          : DescribeFailure(*outcome.failure),
                      outcome.failure->kind == FailureKind::Cancelled
                          ? MessageStyle::Information
                          : MessageStyle::Plain);
    return;
  }
  openReport(outcome.report);
}

// The action may be called after the flow is gone, so it touches `this` only once the weak
// reference locks. It captures the error count by value and needs no hold on the report.
ReportActions WindowFlow::reportActions(const FileReport& report) {
  const std::weak_ptr<WindowFlow*> alive = alive_;
  ReportActions actions;
  actions.repair = [this, alive, errors = report.tally.errors()](
                       const std::filesystem::path& file) {
    if (alive.lock()) repairFile(file, errors);
  };
  return actions;
}

void WindowFlow::openReport(std::shared_ptr<FileReport> report) {
  // Built before the call below, which moves the report pointer away.
  ReportActions actions = reportActions(*report);
  view_.showReport(std::move(report), std::move(actions));
}

void WindowFlow::repairFile(const std::filesystem::path& file,
                            std::uint64_t errorsBefore) {
  if (running_) return;
  view_.setBusyPointer(true);
  // The path is held even when the file came from the dialog and no report started the repair.
  heldReport_ = file;
  view_.holdReport(file, true);
  startRun(
      RunKind::Repair, [this, file, errorsBefore](const RunControl& control) {
        repair::RepairRequest request;
        request.source = file;
        request.control = control;
        // The copy is checked as it is written, its findings kept for its
        // report.
        auto report = std::make_shared<FileReport>();
        // The sink fills the FileReport itself, so moving the shared pointer later does not
        // disturb what was gathered. That move waits until the job has ended.
        ReportSink sink(*report);
        jobs::RepairJobOutcome job = jobs::RunRepairJob(request, &sink, steps_);
        FileReportOutcome checked;
        // When the repair fails neither branch runs and `checked` stays as constructed;
        // finishRepair returns on the repair's failure before looking at it.
        if (job.succeeded() && job.verification) {
          report->path = job.repair.copyPath;
          checked = CompleteFileReport(std::move(report), *job.verification,
                                       job.mendable);
        } else if (job.succeeded()) {
          // Steps that check nothing as they write: the copy as it stands.
          checked = BuildFileReport(job.repair.copyPath, control, steps_);
        }
        return std::function<void()>([this, file, errorsBefore,
                                      repaired = std::move(job.repair),
                                      checked = std::move(checked)] {
          finishRepair(file, errorsBefore, repaired, checked);
        });
      });
}

void WindowFlow::finishRepair(const std::filesystem::path& source,
                              std::uint64_t errorsBefore,
                              const repair::RepairOutcome& repaired,
                              const FileReportOutcome& checked) {
  enter(state_);
  // The repair's failure comes first: past this point a copy exists, and every message names it or
  // opens its report.
  if (const auto& failure = repaired.failure) {
    view_.showMessage(failure->kind == FailureKind::Cancelled
                          ? std::string(kRunCancelledMessage)
                          : DescribeFailure(*failure),
                      failure->kind == FailureKind::Cancelled
                          ? MessageStyle::Information
                          : MessageStyle::Plain);
    return;
  }
  const std::uint64_t repairs = repaired.report.changes();
  if (const auto& failure = checked.failure) {
    // The copy is written and named; only its check did not end.
    view_.showMessage(
        RepairUncheckedMessage(repaired.copyPath, repairs,
                               failure->kind == FailureKind::Cancelled
                                   ? std::string(kCheckCancelledMessage)
                                   : DescribeFailure(*failure)),
        MessageStyle::Information);
    return;
  }
  // A copy with no findings gets a message instead of an empty table; a single warning is enough
  // to open the report.
  if (checked.report->findingCount() == 0) {
    view_.showMessage(
        RepairCleanMessage(repaired.copyPath, repairs, errorsBefore),
        MessageStyle::Information);
    return;
  }
  // Set before the report opens, since ReportSummary reads all three. A non-empty repairedFrom
  // makes it start with the copy's sentence: errorsBefore 5 with 2 errors left reads "3 dos 5
  // erros foram corrigidos". `checked` is const, but the report it points to is not.
  checked.report->repairedFrom = source;
  checked.report->repairs = repairs;
  checked.report->errorsBefore = errorsBefore;
  openReport(checked.report);
}

}  // namespace calvetor
