/*
 * Runs the merge, removal, repair and check jobs as sequences of steps taken from a JobSteps, so
 * the order lives here and the work elsewhere. The jobs that write a file share one shape: a
 * WrittenCheck is attached to a copy of the control as output tap, the file is written, a failure
 * returns early, and otherwise the Verifying stage is entered and the same tapped control goes to
 * the verification step. The check job goes straight to its check. In repairs and checks a small
 * sink stands between the check and the front end, noting whether anything found could be mended.
 */
#include "jobs/jobs.hpp"

#include "check/check_summary.hpp"
#include "check/written_check.hpp"
#include "merge/pair_guard.hpp"
#include "records/run_hooks.hpp"
#include "repair/repair_report.hpp"

namespace calvetor::jobs {

namespace {

// Tells of every finding whether the repair may mend it, and hands it on
// to the front end's sink.
class MendableFindings final : public check::FindingSink {
 public:
  explicit MendableFindings(check::FindingSink* keep) : keep_(keep) {}

  // MayMend has to look first, because the finding is moved away to the front end's sink.
  void add(check::Finding finding) override {
    if (repair::MayMend(finding)) any_ = true;
    if (keep_ != nullptr) keep_->add(std::move(finding));
  }
  // Findings start over, so what was noted of the earlier ones must not count; the front end's
  // sink is told to do the same.
  void restart() override {
    any_ = false;
    if (keep_ != nullptr) keep_->restart();
  }
  // Given only with a front end's sink, which keeps the findings whole.
  check::FindingSink* orNull() { return keep_ != nullptr ? this : nullptr; }

  // The two halves have different sources: errors come from the tally, any from the findings that
  // passed through add. A tally with 0 mendable errors and one finding that MayMend accepts gives
  // {0, true}.
  Mendable of(const std::optional<check::Verification>& verification) const {
    return {verification ? repair::MendableErrors(verification->tally) : 0,
            any_};
  }

 private:
  check::FindingSink* keep_;
  bool any_ = false;
};

}  // namespace

// The lambdas are matched to the fields of JobSteps by position, so a step added or moved there
// must be added or moved here too.
JobSteps RealSteps() {
  return {
      [](const std::filesystem::path& destination) {
        return CheckDestinationFree(destination);
      },
      [](const std::filesystem::path& origin,
         const std::filesystem::path& secondary) {
        return HeaderDifferences(origin, secondary);
      },
      [](const std::filesystem::path& origin,
         const std::filesystem::path& secondary, bool allowDifferentHeader) {
        return MergePairRefusal(origin, secondary, allowDifferentHeader);
      },
      [](const MergeRequest& request) { return RunMerge(request); },
      [](const std::filesystem::path& merged, const RunControl& control) {
        return Record51Removal(merged, control);
      },
      [](const repair::RepairRequest& request) {
        return repair::RepairFile(request);
      },
      [](const std::filesystem::path& written, FileRole role,
         const RunControl& control, check::FindingSink* also) {
        return std::optional(
            check::VerifyWrittenFile(written, role, control, also));
      },
      [](const std::filesystem::path& file, FileRole role,
         const RunControl& control, check::FindingSink* also) {
        return check::VerifyFile(file, role, control, also);
      },
  };
}

std::string_view StageWords(JobKind kind, RunStage stage) {
  // These two stages read the same for every kind of job, so they are settled before the kind is
  // looked at.
  if (stage == RunStage::Syncing) return "Gravando no disco…";
  if (stage == RunStage::Verifying) return "Verificando…";
  switch (kind) {
    case JobKind::Merge:
      return "Agrupando…";
    case JobKind::Record51Removal:
      return "Gravando cópia sem registro 51…";
    case JobKind::Repair:
      return "Corrigindo…";
    // Falls to the last return, so a check says "Verificando…" even in the Writing stage, which
    // the window sets when it starts any run.
    case JobKind::Check:
      break;
  }
  return "Verificando…";
}

MergeJobOutcome RunMergeJob(const MergeJobRequest& request,
                            const JobSteps& steps) {
  // The check follows the writing on a second thread.
  check::WrittenCheck written(nullptr, request.merge.control.cancelRequested);
  // A copy, since the tap points to a local of this function and the caller's request must not be
  // left with a pointer to it.
  MergeRequest merge = request.merge;
  merge.control.outputTap = &written;
  MergeJobOutcome outcome;
  // The refusal takes the place of the merge's own failure, so callers test one field for both. On
  // refusal the merge step is not run.
  outcome.merge.failure = steps.pairRefusal(
      merge.originPath, merge.secondaryPath, request.mergeAnyway);
  if (outcome.merge.failure) return outcome;
  outcome.merge = steps.merge(merge);
  if (outcome.succeeded()) {
    // Announced before the check begins, so the window sets its percentage back to zero for the
    // new count.
    merge.control.enter(RunStage::Verifying);
    hooks::Reach(hooks::RunPoint::CheckStarted);
    outcome.verification = steps.verification(
        merge.destinationPath, FileRole::Destination, merge.control, nullptr);
  }
  return outcome;
}

RemovalJobOutcome RunRemovalJob(const std::filesystem::path& merged,
                                const RunControl& control,
                                const JobSteps& steps) {
  check::WrittenCheck written(nullptr, control.cancelRequested);
  // The caller's control is const and outlives the tap, so only this copy carries it.
  RunControl tapped = control;
  tapped.outputTap = &written;
  RemovalJobOutcome outcome;
  outcome.removal = steps.removeRecord51(merged, tapped);
  // A removal that failed has no copy to check, and its verification stays empty.
  if (outcome.succeeded()) {
    control.enter(RunStage::Verifying);
    hooks::Reach(hooks::RunPoint::CheckStarted);
    outcome.verification = steps.verification(
        outcome.removal.copyPath, FileRole::Record51Copy, tapped, nullptr);
  }
  return outcome;
}

RepairJobOutcome RunRepairJob(const repair::RepairRequest& given,
                              check::FindingSink* keep, const JobSteps& steps) {
  // Declared before the WrittenCheck, which may hold a pointer to it, so that it is destroyed
  // after it. With no sink given, orNull passes null and no finding is looked at.
  MendableFindings findings(keep);
  check::WrittenCheck written(findings.orNull(), given.control.cancelRequested);
  repair::RepairRequest request = given;
  request.control.outputTap = &written;
  RepairJobOutcome outcome;
  outcome.repair = steps.repair(request);
  if (!outcome.succeeded()) return outcome;
  // A dry run has no copy to verify: its check comes inside the repair's outcome and is moved to
  // where callers look for any verification. The mendable part keeps its defaults.
  if (request.dryRun) {
    outcome.verification = std::move(outcome.repair.dryRunCheck);
    return outcome;
  }
  request.control.enter(RunStage::Verifying);
  hooks::Reach(hooks::RunPoint::CheckStarted);
  outcome.verification =
      steps.verification(outcome.repair.copyPath, FileRole::Destination,
                         request.control, findings.orNull());
  // Only now, since the sink fills while the verification step runs.
  outcome.mendable = findings.of(outcome.verification);
  return outcome;
}

CheckJobOutcome RunCheckJob(const std::filesystem::path& file,
                            check::FindingSink& keep, const RunControl& control,
                            const JobSteps& steps) {
  // The front end's sink is a reference here, so every finding goes through and mendable.any can
  // be relied on to cover them all.
  MendableFindings findings(&keep);
  CheckJobOutcome outcome;
  outcome.verification =
      steps.check(file, FileRole::Checked, control, &findings);
  outcome.mendable = findings.of(outcome.verification);
  return outcome;
}

}  // namespace calvetor::jobs
