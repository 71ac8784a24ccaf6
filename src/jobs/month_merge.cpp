/*
 * Merges a month's pairs of files on several threads. RunMonthMergeJob takes the plan from
 * PlanMonth, makes the destination folder if there are pairs, and starts workers that claim pairs
 * through an atomic counter. A worker runs MergePair, which writes its result into the pair's own
 * row and reports bytes through a PairMeter to the shared ProgressBoard, whose mutex lets one
 * progress call through at a time. The rows need no lock, as no two pairs share one and the vector
 * does not grow while workers run.
 */
#include "jobs/month_merge.hpp"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

#include "jobs/folder_files.hpp"
#include "jobs/month_plan.hpp"
#include "records/interrupt_cleanup.hpp"

namespace calvetor::jobs {
namespace {

// Those the files or the names give, which no second try would change.
bool IsRefusal(FailureKind kind) {
  switch (kind) {
    case FailureKind::AlreadyExists:
    case FailureKind::EmptyFile:
    case FailureKind::MissingHeader:
    case FailureKind::LineTooLong:
    case FailureKind::CountTooLarge:
    case FailureKind::InputChanged:
    case FailureKind::SameFile:
    case FailureKind::NotRecordFile:
    case FailureKind::DifferentCompany:
    case FailureKind::Utf16Text:
    case FailureKind::BinaryData:
      return true;
    // A kind not listed counts as Failed, so a new kind that the inputs cause needs its own case.
    // MergePair deals with Cancelled before it asks.
    default:
      return false;
  }
}

std::string ReasonOf(const Failure& failure) {
  return RoleName(failure.role) + ": " + FailureReason(failure);
}

// The month's progress, told one call at a time from the pairs' threads.
class ProgressBoard {
 public:
  ProgressBoard(const MonthMergeRequest& request, const MonthPlan& plan)
      : onProgress_(request.onProgress) {
    progress_.pairs = plan.pairs.size();
    for (const MonthPair& pair : plan.pairs) progress_.total += pair.bytes;
  }

  void begin() {
    const std::lock_guard lock(mutex_);
    ++progress_.pairsBegun;
    tell();
  }
  void add(std::uint64_t bytes) {
    if (bytes == 0) return;
    const std::lock_guard lock(mutex_);
    progress_.done += bytes;
    tell();
  }

 private:
  // Call with mutex_ held, so that the callback sees counts that agree with each other. While it
  // runs, other workers wait in begin() and add(), so a slow callback slows the merges.
  void tell() {
    if (onProgress_) onProgress_(progress_);
  }

  // A reference, not a copy: the request must outlive the board.
  const std::function<void(const MonthProgress&)>& onProgress_;
  std::mutex mutex_;
  MonthProgress progress_;
};

// One pair's share of the month's bytes: its inputs' bytes, told as its
// merge goes through them (the check and the copy are not counted).
class PairMeter {
 public:
  PairMeter(ProgressBoard& board, std::uint64_t bytes)
      : board_(board), bytes_(bytes) {}
  // Tells whatever share is left, however the pair ended, so a failed or cancelled pair still
  // brings `done` up by its full bytes. With 1000 bytes and 333 told, it adds 667.
  ~PairMeter() { board_.add(bytes_ - told_); }

  void atMerge(std::uint64_t done, std::uint64_t total) {
    if (!merging_ || total == 0) return;
    // Scales the merge's own count to the pair's bytes: for 1000 bytes, 1 done of 3 gives 333.
    // Floating point keeps the product from overflowing 64 bits.
    const std::uint64_t now = static_cast<std::uint64_t>(
        static_cast<long double>(bytes_) * done / total);
    // The subtraction below is unsigned and would wrap to a huge number if the count ever fell.
    if (now <= told_) return;
    board_.add(now - told_);
    told_ = now;
  }
  void mergeEnded() { merging_ = false; }

 private:
  ProgressBoard& board_;
  std::uint64_t bytes_;
  std::uint64_t told_ = 0;
  bool merging_ = true;
};

void MergePair(const MonthMergeRequest& request, const MonthPair& pair,
               MonthRow& row, ProgressBoard& board, const JobSteps& steps) {
  PairMeter meter(board, pair.bytes);
  RunControl control;
  control.cancelRequested = request.cancelRequested;
  control.onProgress = [&meter](std::uint64_t done, std::uint64_t total) {
    meter.atMerge(done, total);
  };
  // The first stage told ends the counting, so that progress from later stages, which comes
  // through the same callback, is not taken for more merging.
  control.onStage = [&meter](RunStage) { meter.mergeEnded(); };
  const MergeJobRequest merge{{pair.origin, pair.secondary, row.destination,
                               request.excludedType, control},
                              false};
  const MergeJobOutcome merged = RunMergeJob(merge, steps);
  // Needed also when no stage was told: the removal below gets the same control, and its progress
  // must not count.
  meter.mergeEnded();
  if (!merged.succeeded()) {
    const Failure& failure = *merged.merge.failure;
    // The plan filled this in ahead; a pair that was not merged shows no destination.
    row.destination.clear();
    if (failure.kind == FailureKind::Cancelled) return;  // stays NotDone
    row.outcome =
        IsRefusal(failure.kind) ? MonthOutcome::Refused : MonthOutcome::Failed;
    row.reason = ReasonOf(failure);
    return;
  }
  row.linesWritten = merged.merge.written.totalLines;
  if (merged.verification) {
    row.errors = merged.verification->tally.errors();
    row.warnings = merged.verification->tally.warnings();
  }
  if (merged.verification && merged.verification->cancelled) {
    row.outcome = MonthOutcome::MergedUnchecked;
    return;
  }
  row.outcome =
      row.errors > 0 ? MonthOutcome::MergedWithErrors : MonthOutcome::Merged;
  if (!request.removeRecord51) return;
  const RemovalJobOutcome removed =
      RunRemovalJob(row.destination, control, steps);
  if (!removed.succeeded()) {
    row.outcome = MonthOutcome::Failed;
    row.reason = ReasonOf(*removed.removal.failure);
    return;
  }
  row.record51Copy = removed.removal.copyPath;
}

// The destination folder, made when missing; the sentence of why it
// cannot be used, or nothing.
std::string PrepareDestination(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return {};
  std::filesystem::create_directory(folder, error);
  if (!error) return {};
  // The default condition turns the platform's own error code into the errno value that
  // FolderErrorReason compares with.
  return "Erro na pasta DESTINO \"" + PathText(folder) +
         "\": " + FolderErrorReason(error.default_error_condition().value()) +
         ".";
}

}  // namespace

bool MonthMergeOutcome::allMerged() const {
  if (!folderFailure.empty() || !unread.empty()) return false;
  return std::all_of(rows.begin(), rows.end(), [](const MonthRow& row) {
    // Unpaired rows do not count against the month, while MergedUnchecked, Refused, Failed and
    // NotDone do. With no rows at all the answer is true.
    return row.outcome == MonthOutcome::Merged ||
           row.outcome == MonthOutcome::MergedWithErrors ||
           row.outcome == MonthOutcome::Unpaired;
  });
}

std::string MonthFileNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

std::string MonthOutcomeText(const MonthRow& row) {
  switch (row.outcome) {
    case MonthOutcome::Merged:
      return "agrupado";
    case MonthOutcome::MergedWithErrors:
      return "agrupado, recusado pelo validador";
    case MonthOutcome::MergedUnchecked:
      return "agrupado, verificação cancelada";
    case MonthOutcome::Unpaired:
      return "sem par";
    case MonthOutcome::Refused:
      return "recusado: " + row.reason;
    case MonthOutcome::Failed:
      return "falhou: " + row.reason;
    case MonthOutcome::NotDone:
      break;
  }
  return "não feito: interrompido";
}

std::string MonthProgressLabel(const MonthProgress& progress) {
  return "Agrupando " + std::to_string(progress.pairsBegun) + " de " +
         std::to_string(progress.pairs) + "…";
}

unsigned DefaultPairsAtOnce() {
  // hardware_concurrency may give 0 when it cannot tell, and one core halves to 0; both become 1,
  // while 8 cores give 4.
  return std::max(1u, std::thread::hardware_concurrency() / 2);
}

MonthMergeOutcome RunMonthMergeJob(const MonthMergeRequest& request,
                                   const JobSteps& steps) {
  MonthPlan plan = PlanMonth(request);
  MonthMergeOutcome& outcome = plan.outcome;
  if (!outcome.folderFailure.empty()) return std::move(outcome);
  if (!plan.pairs.empty()) {
    outcome.folderFailure = PrepareDestination(request.destinationFolder);
    if (!outcome.folderFailure.empty()) return std::move(outcome);
  }
  const auto stopped = [&] {
    return request.cancelRequested != nullptr &&
           request.cancelRequested->load(std::memory_order_relaxed);
  };
  ProgressBoard board(request, plan);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    KeepInterruptsOffThisThread();
    while (!stopped()) {
      // Each index goes to one worker only. With 3 pairs, a worker that draws 3 or more finds
      // nothing left and ends.
      const std::size_t index = next.fetch_add(1);
      if (index >= plan.pairs.size()) return;
      const MonthPair& pair = plan.pairs[index];
      board.begin();
      MergePair(request, pair, outcome.rows[pair.row], board, steps);
    }
  };
  const unsigned wanted =
      request.pairsAtOnce > 0 ? request.pairsAtOnce : DefaultPairsAtOnce();
  // No more threads than pairs: 8 wanted for 3 pairs starts 3, and no pairs starts none.
  const std::size_t count = std::min<std::size_t>(wanted, plan.pairs.size());
  {
    // A jthread joins when destroyed, so the end of this block waits for the workers. The rows
    // must not be read or moved before that.
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i < count; ++i) workers.emplace_back(work);
  }
  outcome.stopped = stopped();
  return std::move(outcome);
}

}  // namespace calvetor::jobs
