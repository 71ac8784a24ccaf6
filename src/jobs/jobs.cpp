/*
 * Runs a merge, a removal of type-51 records or a repair, then has the written file checked. Each
 * job points the output tap of its own copy of the control at a local check, does its work, and
 * enters the Verifying stage only once that work succeeded. A failed job returns with no
 * verification.
 */
#include "jobs/jobs.hpp"

#include "check/check_summary.hpp"
#include "check/written_check.hpp"
#include "merge/pair_guard.hpp"
#include "records/run_hooks.hpp"

namespace calvetor::jobs {

JobSteps RealSteps() {
  return {
      [](const std::filesystem::path& origin,
         const std::filesystem::path& secondary, bool allowDifferentHeader) {
        return MergePairRefusal(origin, secondary, allowDifferentHeader);
      },
      [](const MergeRequest& request) { return RunMerge(request); },
      [](const std::filesystem::path& merged, const RunControl& control) {
        return Record51Removal(merged, control);
      },
      [](const std::filesystem::path& written, FileRole role,
         const RunControl& control) {
        return std::optional(check::VerifyWrittenFile(written, role, control));
      },
  };
}

// Every stage but Syncing gets the checking words, so this suits only the stages after the
// writing.
std::string_view StageWords(RunStage stage) {
  return stage == RunStage::Syncing ? "Gravando no disco…" : "Verificando…";
}

MergeJobOutcome RunMergeJob(const MergeJobRequest& request,
                            const JobSteps& steps) {
  // The check follows the writing on a second thread.
  check::WrittenCheck written;
  // A copy, so that the tap, a pointer to a local, never lands in the caller's request.
  MergeRequest merge = request.merge;
  merge.control.outputTap = &written;
  MergeJobOutcome outcome;
  outcome.merge.failure = steps.pairRefusal(
      merge.originPath, merge.secondaryPath, request.mergeAnyway);
  // A refused pair ends here, before the merge step runs, with the refusal standing as the merge's
  // own failure.
  if (outcome.merge.failure) return outcome;
  outcome.merge = steps.merge(merge);
  if (outcome.succeeded()) {
    merge.control.enter(RunStage::Verifying);
    hooks::Reach(hooks::RunPoint::CheckStarted);
    outcome.verification = steps.verification(
        merge.destinationPath, FileRole::Destination, merge.control);
  }
  return outcome;
}

RemovalJobOutcome RunRemovalJob(const std::filesystem::path& merged,
                                const RunControl& control,
                                const JobSteps& steps) {
  check::WrittenCheck written;
  RunControl tapped = control;
  tapped.outputTap = &written;
  RemovalJobOutcome outcome;
  outcome.removal = steps.removeRecord51(merged, tapped);
  if (outcome.succeeded()) {
    control.enter(RunStage::Verifying);
    hooks::Reach(hooks::RunPoint::CheckStarted);
    outcome.verification = steps.verification(outcome.removal.copyPath,
                                              FileRole::Record51Copy, tapped);
  }
  return outcome;
}

RepairJobOutcome RunRepairJob(const repair::RepairRequest& given,
                              const JobSteps& steps) {
  check::WrittenCheck written;
  repair::RepairRequest request = given;
  request.control.outputTap = &written;
  RepairJobOutcome outcome;
  // Called directly rather than through the steps: replacing the steps changes only the check of a
  // repair.
  outcome.repair = repair::RepairFile(request);
  if (!outcome.succeeded()) return outcome;
  // A dry run's check was already made during the repair, so it is handed over and the Verifying
  // stage is not entered.
  if (request.dryRun) {
    outcome.verification = std::move(outcome.repair.dryRunCheck);
    return outcome;
  }
  request.control.enter(RunStage::Verifying);
  hooks::Reach(hooks::RunPoint::CheckStarted);
  outcome.verification = steps.verification(
      outcome.repair.copyPath, FileRole::Destination, request.control);
  return outcome;
}

}  // namespace calvetor::jobs
