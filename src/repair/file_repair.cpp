#include "repair/file_repair.hpp"

#include <functional>
#include <optional>
#include <system_error>

#include "check/file_checker.hpp"
#include "records/copy_path.hpp"
#include "records/output_file.hpp"
#include "records/record_lines.hpp"
#include "records/run_progress.hpp"
#include "repair/line_order.hpp"
#include "repair/line_repair.hpp"
#include "repair/line_sorter.hpp"
#include "repair/repair_plan.hpp"
#include "repair/totals_repair.hpp"

namespace calvetor::repair {
namespace {

class WriterSink : public LineSink {
 public:
  explicit WriterSink(LineWriter& writer) : writer_(writer) {}
  void write(std::string_view line) override { writer_.writeLine(line); }

 private:
  LineWriter& writer_;
};

// Passes lines straight to a checker, each said to end in CR LF, so that a dry run needs no file.
class CheckingSink : public LineSink {
 public:
  explicit CheckingSink(check::FindingSink& findings) : checker_(findings) {}
  void write(std::string_view line) override {
    checker_.addLine(line, check::LineBreak::CrLf);
  }
  void finish() { checker_.finish(); }

 private:
  check::FileChecker checker_;
};

// Runs before the commit, so a count that does not fit stops the copy from taking the
// destination's place.
void CloseWithTotals(TotalsWriter& totals, RepairPlan& plan,
                     const std::filesystem::path& copyPath) {
  if (!totals.finish(plan, plan.report)) {
    Fail(FailureKind::CountTooLarge, FileRole::Destination, copyPath);
  }
}

// The second reading: the lines repaired again, those the plan leaves out
// left out, in order, then the type-90 lines.
void WriteRepaired(SourceLines& source, RepairPlan& plan,
                   const RepairRequest& request,
                   const std::filesystem::path& copyPath, LineSink& out) {
  source.rewind();
  TotalsWriter totals(out);
  LineSorter sorter(copyPath, request.sortBudget);
  LineRepair repair;
  LineOrder order;
  const std::vector<CharacterSwap> none;
  SourceLine line;
  while (source.next(line)) {
    const std::string_view text = repair.repair(line, none, nullptr);
    const LineClass kind = RouteOf(text).lineClass;
    // Only a sort needs the keys, which every line in order would pay for.
    const std::string_view key =
        plan.needsSort ? order.keyOf(text) : std::string_view();
    // The skips come after keyOf, so in a sort `order` is given the left-out lines too. Old
    // type-90 lines go because `totals` writes new ones.
    if (kind == LineClass::Totals90 || plan.drops(line.number)) continue;
    // Empty and unknown lines are left out only after the totals; elsewhere they stay in the copy.
    if ((kind == LineClass::Empty || kind == LineClass::Unknown) &&
        plan.isAfterTotals(line.number)) {
      continue;
    }
    if (plan.needsSort) {
      sorter.add(key, text);
    } else {
      totals.write(text);
    }
  }
  // Sorted lines reach `totals` only here, and must do so before it is closed, since the type-90
  // lines come last.
  if (plan.needsSort) sorter.finish(totals);
  CloseWithTotals(totals, plan, copyPath);
}

// Where the copy's lines go, made anew for the second reading when the
// first could not write them in passing.
using FreshSink = std::function<LineSink&()>;

// Reads the source once, writing the copy in passing when it can, and a
// second time when it must.
RepairPlan WriteCopy(SourceLines& source, const RepairRequest& request,
                     const std::filesystem::path& copyPath,
                     const FreshSink& fresh) {
  // Each reading takes half: a copy written in passing jumps to the end.
  const std::uint64_t size = source.stampAtOpen().size;
  RunProgress progress(request.control, 2 * size, FileRole::Destination,
                       copyPath);
  source.setMeter(&progress);
  progress.startPass(size, size);
  RepairPlan plan;
  {
    // The block ends this writer before fresh() is called again, which destroys the sink it refers
    // to.
    TotalsWriter totals(fresh());
    plan = PlanRepair(source, &totals);
    if (plan.writtenInPassing) {
      CloseWithTotals(totals, plan, copyPath);
      // The source outlives `progress`, a local, so the pointer is taken back before returning.
      source.setMeter(nullptr);
      progress.finish();
      return plan;
    }
  }
  progress.startPass(size, size);
  WriteRepaired(source, plan, request, copyPath, fresh());
  source.setMeter(nullptr);
  progress.finish();
  return plan;
}

// The copy must not be the file read, under another name.
void RefuseSourceAsCopy(const SourceLines& source,
                        const std::filesystem::path& copyPath) {
  NativeFile existing;
  FileStamp stamp;
  // A destination that cannot be opened, as when there is none yet, has no stamp to compare and is
  // let through.
  if (existing.openForReading(copyPath) != 0 || existing.stamp(stamp) != 0) {
    return;
  }
  if (stamp.sameFileAs(source.stampAtOpen())) {
    Failure failure{FailureKind::SameFile, FileRole::Checked, source.path()};
    failure.otherRole = FileRole::Destination;
    failure.otherPath = copyPath;
    throw FailureError(failure);
  }
}

// Of a file of data, or of text of another kind, a copy would be its
// bytes with their breaks rewritten. A UTF-16 file is judged by the text
// it holds.
void RefuseWhatIsNotSintegra(SourceLines& source) {
  RecordLineSearch search;
  SourceLine line;
  while (source.next(line) && search.see(line.text)) {
  }
  source.rewind();
  switch (search.answer()) {
    case RecordLines::NoRecords:
      Fail(FailureKind::NothingToRepair, FileRole::Checked, source.path());
    case RecordLines::Binary:
      Fail(FailureKind::BinaryData, FileRole::Checked, source.path());
    default:
      return;
  }
}

void RepairInto(const RepairRequest& request, RepairOutcome& outcome) {
  SourceLines source(request.source);
  source.open();
  RefuseWhatIsNotSintegra(source);
  if (request.dryRun) {
    std::optional<check::Verification> verification;
    std::optional<check::VerificationSink> findings;
    std::optional<CheckingSink> checking;
    const FreshSink fresh = [&]() -> LineSink& {
      checking.reset();
      findings.reset();
      findings.emplace(verification.emplace());
      return checking.emplace(*findings);
    };
    RepairPlan plan = WriteCopy(source, request, outcome.copyPath, fresh);
    checking->finish();
    findings->keepFirst();
    outcome.dryRunCheck = std::move(verification);
    outcome.report = std::move(plan.report);
    return;
  }
  std::error_code error;
  if (std::filesystem::is_directory(outcome.copyPath, error)) {
    Fail(FailureKind::IsDirectory, FileRole::Destination, outcome.copyPath);
  }
  RefuseSourceAsCopy(source, outcome.copyPath);
  std::optional<OutputFile> copy;
  std::optional<WriterSink> writing;
  // A copy begun in passing and left is removed before the second starts.
  const FreshSink fresh = [&]() -> LineSink& {
    writing.reset();
    copy.reset();
    copy.emplace(FileRole::Destination, outcome.copyPath,
                 OutputFile::Placement::ReplaceExisting);
    copy->create(request.control.outputTap);
    return writing.emplace(copy->writer());
  };
  RepairPlan plan = WriteCopy(source, request, outcome.copyPath, fresh);
  outcome.linesWritten = copy->writer().linesWritten();
  source.checkUnchanged();
  request.control.enter(RunStage::Syncing);
  copy->sync();
  if (request.control.stopRequested()) {
    Fail(FailureKind::Cancelled, FileRole::Destination, outcome.copyPath);
  }
  copy->commit();
  outcome.report = std::move(plan.report);
}

}  // namespace

std::filesystem::path RepairedCopyPath(const std::filesystem::path& source) {
  return CopyPathBeside(source, " Corrigido.txt");
}

RepairOutcome RepairFile(const RepairRequest& request) {
  RepairOutcome outcome;
  // Set before the work starts, so the outcome names the path after a failure too.
  outcome.copyPath = request.destination.empty()
                         ? RepairedCopyPath(request.source)
                         : request.destination;
  outcome.failure = CaptureFailure([&] { RepairInto(request, outcome); },
                                   FileRole::Checked, request.source);
  return outcome;
}

}  // namespace calvetor::repair
