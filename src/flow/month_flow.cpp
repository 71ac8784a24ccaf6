/*
 * Runs the month window: reads the folder boxes, plans the pairs they hold, merges them in a job
 * and shows each outcome as a table row. Everything on screen goes through the view. startRun is
 * the one way onto the runner's thread; the work done there returns a closure, which is posted
 * back to the window's thread to show the result. running_ blocks the other actions meanwhile,
 * cancelRequested_ is the flag the job reads, and alive_ lets posted tasks notice that the flow is
 * gone. lines_ and chosen_ change together, since the chosen row indexes the lines.
 */
#include "flow/month_flow.hpp"

#include <string_view>
#include <utility>

#include "flow/excluded_type_choices.hpp"
#include "flow/file_report.hpp"
#include "flow/report_export.hpp"
#include "flow/report_texts.hpp"
#include "flow/window_texts.hpp"
#include "jobs/folder_files.hpp"
#include "records/progress_percent.hpp"

namespace calvetor {
namespace {

// The percent of the month's bytes gone through; none counted yet, none.
int Percent(std::uint64_t done, std::uint64_t total) {
  return total == 0 ? 0 : ProgressPercent(done, total);
}

constexpr std::string_view kSaveTitle = "Salvar relatório";
constexpr std::string_view kSuggestedName = "agrupamento.csv";
constexpr std::string_view kNoPairMessage =
    " Nenhum par pronto para agrupar nas pastas escolhidas. ";
constexpr std::string_view kMonthCancelledMessage =
    " Processamento cancelado. Os pares já agrupados ficaram na pasta de "
    "destino; o que estava sendo gravado não foi gravado. ";

// " Escolha a pasta de destino. ": the box's label, within a sentence.
std::string MissingFolderMessage(MonthFolderBox box) {
  std::string label(kMonthFolderLabels[static_cast<std::size_t>(box)]);
  // Each label starts with the one-byte letter 'P', so one byte can be replaced; a label starting
  // with another letter would come out misspelt.
  label[0] = 'p';
  return " Escolha a " + label + ". ";
}

}  // namespace

MonthFlow::MonthFlow(MonthView& view, ReportActionsFor reportActions,
                     RunSetup setup)
    : view_(view),
      reportActions_(std::move(reportActions)),
      steps_(std::move(setup.steps)),
      runner_(std::move(setup.runner)) {}

// The flag is raised in the body because the members go afterwards, runner_ first: a job still
// working then sees the cancel while the flag and steps_ still exist.
MonthFlow::~MonthFlow() {
  cancelRequested_ = true;
  cancelRequested_.notify_all();
}

void MonthFlow::open() {
  const std::vector<std::string> entries(kWindowExcludedTypes.begin(),
                                         kWindowExcludedTypes.end());
  view_.setExcludedEntries(entries, kChoiceOnOpen);
  showLines({}, "Escolha as pastas dos arquivos origem e secundários.");
}

// The box is read anew on each call, so the flow keeps no folder of its own that could differ from
// what is on screen.
std::filesystem::path MonthFlow::folder(MonthFolderBox box) {
  return jobs::TextPath(view_.folderText(box));
}

void MonthFlow::folderChanged() {
  // During a run the table stays as it is; finishMonth replaces it with the outcomes.
  if (running_) return;
  const std::filesystem::path origins = folder(MonthFolderBox::Origins);
  const std::filesystem::path secondaries = folder(MonthFolderBox::Secondaries);
  // The destination may be empty here: it only serves to mark pairs whose file already exists.
  // execute is what insists on it.
  if (origins.empty() || secondaries.empty()) {
    showLines({}, "Escolha as pastas dos arquivos origem e secundários.");
    return;
  }
  jobs::MonthMergeRequest request;
  request.originFolder = origins;
  request.secondaryFolder = secondaries;
  request.destinationFolder = folder(MonthFolderBox::Destination);
  const jobs::MonthPlan plan = jobs::PlanMonth(request);
  if (!plan.outcome.folderFailure.empty()) {
    // A folder that fails leaves no rows, so ReadyPairs gives 0 and execute goes no further.
    showLines({}, plan.outcome.folderFailure);
    return;
  }
  std::vector<MonthLine> lines = PlannedLines(plan, request.destinationFolder);
  // Made before the call below, which moves the lines away.
  const std::string summary = PlannedSummary(lines);
  showLines(std::move(lines), summary);
}

void MonthFlow::browse(MonthFolderBox box) {
  if (running_) return;
  const std::filesystem::path current = folder(box);
  // The secondaries most often lie beside the origins.
  const std::filesystem::path start =
      !current.empty() ? current : folder(MonthFolderBox::Origins);
  const auto chosen = view_.pickFolder(
      std::string(kMonthFolderLabels[static_cast<std::size_t>(box)]), start);
  if (!chosen) return;
  // The text goes into the box first, because folderChanged reads the boxes and not the chosen
  // path.
  view_.setFolderText(box, PathText(*chosen));
  folderChanged();
}

void MonthFlow::showLines(std::vector<MonthLine> lines,
                          const std::string& summary) {
  lines_ = std::move(lines);
  // The old choice could point past the end of the new lines, and applyControls below indexes
  // lines_ with it.
  chosen_.reset();
  std::vector<MonthCells> rows;
  rows.reserve(lines_.size());
  for (const MonthLine& line : lines_) rows.push_back(line.cells);
  view_.showRows(rows);
  view_.setSummary(summary);
  applyControls();
}

void MonthFlow::applyControls() {
  // Sets every control by running_ alone; the two calls after it then narrow "Ver relatório" and
  // "Salvar relatório…". The loop casts 0 to 11 to MonthControl, so kMonthControlCount has to
  // follow the enum.
  for (std::size_t i = 0; i < kMonthControlCount; ++i)
    view_.enableControl(static_cast<MonthControl>(i), !running_);
  view_.enableControl(
      MonthControl::ShowReport,
      !running_ && chosen_ && !lines_[*chosen_].withFindings.empty());
  view_.enableControl(MonthControl::SaveReport, !running_ && !lines_.empty());
}

void MonthFlow::chooseRow(std::optional<std::size_t> row) {
  // A row outside the table counts as none, which keeps the rule that chosen_, when set, is a
  // valid index into lines_.
  chosen_ = row && *row < lines_.size() ? row : std::nullopt;
  applyControls();
}

void MonthFlow::execute() {
  if (running_) return;
  for (const MonthFolderBox box :
       {MonthFolderBox::Origins, MonthFolderBox::Secondaries,
        MonthFolderBox::Destination}) {
    // Stops at the first empty box from top to bottom, so the user gets one message at a time.
    if (folder(box).empty()) {
      view_.showMessage(MissingFolderMessage(box), MessageStyle::Information);
      return;
    }
  }
  // Plans again just before the run, so files added, removed or already written since the last
  // edit are counted as they are now.
  folderChanged();
  if (ReadyPairs(lines_) == 0) {
    view_.showMessage(std::string(kNoPairMessage), MessageStyle::Information);
    return;
  }
  jobs::MonthMergeRequest request;
  request.originFolder = folder(MonthFolderBox::Origins);
  request.secondaryFolder = folder(MonthFolderBox::Secondaries);
  request.destinationFolder = folder(MonthFolderBox::Destination);
  // The list takes no typing: its text is always one of its entries.
  request.excludedType =
      ParseExcludedType(view_.excludedEntry()).value_or(ExcludedType{});
  request.removeRecord51 = view_.record51CopyWanted();
  // The boxes were read above, on the window's thread; the job gets its own copy of the request.
  // The lambda is mutable because it fills in the cancel flag and the progress call, which refer
  // to startRun's objects and hold only while the job runs.
  startRun([this, request](const std::atomic<bool>& cancel,
                           const auto& tell) mutable {
    request.cancelRequested = &cancel;
    request.onProgress = [&tell](const jobs::MonthProgress& progress) {
      const int percent = Percent(progress.done, progress.total);
      tell(jobs::MonthProgressLabel(progress) + " " + std::to_string(percent) +
               "%",
           percent);
    };
    jobs::MonthMergeOutcome outcome = jobs::RunMonthMergeJob(request, steps_);
    // Nothing is shown from here: the outcome travels inside the closure and finishMonth runs on
    // the window's thread.
    return std::function<void()>(
        [this, outcome = std::move(outcome)] { finishMonth(outcome); });
  });
}

// Runs after endRun, so showLines enables the controls again for the new rows. A folder failure
// takes precedence over a cancel, and at most one message appears.
void MonthFlow::finishMonth(const jobs::MonthMergeOutcome& outcome) {
  showLines(OutcomeLines(outcome), OutcomeSummary(outcome));
  if (!outcome.folderFailure.empty())
    view_.showMessage(outcome.folderFailure, MessageStyle::Plain);
  else if (outcome.stopped)
    view_.showMessage(std::string(kMonthCancelledMessage),
                      MessageStyle::Information);
}

void MonthFlow::showReport() {
  if (running_ || !chosen_ || lines_[*chosen_].withFindings.empty()) return;
  // The path is copied, so the job's thread doesn't read lines_.
  const std::filesystem::path file = lines_[*chosen_].withFindings;
  startRun([this, file](const std::atomic<bool>& cancel, const auto& tell) {
    RunControl control;
    control.cancelRequested = &cancel;
    control.onProgress = [&tell](std::uint64_t done, std::uint64_t total) {
      const int percent = Percent(done, total);
      tell(ProgressText(RunKind::Check, RunStage::Verifying, percent), percent);
    };
    FileReportOutcome outcome = BuildFileReport(file, control, steps_);
    return std::function<void()>([this, outcome = std::move(outcome)] {
      if (outcome.failure) {
        view_.showMessage(outcome.failure->kind == FailureKind::Cancelled
                              ? std::string(kCheckCancelledMessage)
                              : DescribeFailure(*outcome.failure),
                          MessageStyle::Information);
        return;
      }
      // Reached only without a failure; the actions are built from the report itself, which is
      // dereferenced here.
      view_.showReport(outcome.report, reportActions_(*outcome.report));
    });
  });
}

void MonthFlow::saveReport() {
  if (running_ || lines_.empty()) return;
  // With no destination folder the suggestion is the bare file name.
  const auto chosen = view_.pickSaveFile(
      std::string(kSaveTitle), folder(MonthFolderBox::Destination) /
                                   jobs::TextPath(std::string(kSuggestedName)));
  if (!chosen) return;
  if (const auto failure = SaveLines(MonthCsvLines(lines_), *chosen))
    view_.showMessage(DescribeFailure(*failure), MessageStyle::Plain);
}

void MonthFlow::close() {
  // closeMonth comes last, as the flow is gone after it.
  if (!running_) view_.closeMonth();
}

void MonthFlow::cancelRun() {
  if (!running_) return;
  // Only asks: running_ stays true until the job returns and endRun runs. The notify wakes a
  // thread waiting on the flag.
  cancelRequested_ = true;
  cancelRequested_.notify_all();
}

void MonthFlow::startRun(
    std::function<std::function<void()>(
        const std::atomic<bool>& cancel,
        const std::function<void(const std::string&, int)>& tell)>
        work) {
  running_ = true;
  // Cleared before the job starts, or a cancel from the previous run would stop this one at once.
  cancelRequested_ = false;
  applyControls();
  view_.setBusyPointer(true);
  view_.showProgress(ProgressText(RunKind::Merge, RunStage::Writing, 0), 0);
  // A weak reference, so a waiting task doesn't keep the flow alive; it expires with the flow, and
  // tasks test it before they touch a member.
  const std::weak_ptr<MonthFlow*> alive = alive_;
  runner_->start([this, alive, work = std::move(work)] {
    // The job tells about every megabyte; the window hears of each new
    // text once.
    std::string lastTold;
    // Lives on the job's stack and refers to lastTold there, so the work must not keep it after
    // returning.
    const std::function<void(const std::string&, int)> tell =
        [&](const std::string& text, int percent) {
          if (text == lastTold) return;
          lastTold = text;
          view_.postToUiThread([this, alive, text, percent] {
            // Without the test of running_, a progress text handled after endRun would bring the
            // progress box back.
            if (alive.lock() && running_) view_.showProgress(text, percent);
          });
        };
    std::function<void()> finish = work(cancelRequested_, tell);
    view_.postToUiThread([this, alive, finish = std::move(finish)] {
      if (!alive.lock()) return;
      // Ends the run first, so that finish shows its message or report with the progress box gone
      // and running_ false.
      endRun();
      finish();
    });
  });
}

void MonthFlow::endRun() {
  // Cleared before applyControls, which reads it.
  running_ = false;
  view_.hideProgress();
  view_.setBusyPointer(false);
  applyControls();
}

}  // namespace calvetor
