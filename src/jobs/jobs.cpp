#include "jobs/jobs.hpp"

#include "check/check_summary.hpp"
#include "merge/pair_guard.hpp"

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
      [](const std::filesystem::path& written, FileRole role) {
        return check::VerificationText(check::VerifyFile(written, role));
      },
  };
}

MergeJobOutcome RunMergeJob(const MergeJobRequest& request,
                            const JobSteps& steps) {
  const MergeRequest& merge = request.merge;
  MergeJobOutcome outcome;
  outcome.merge.failure = steps.pairRefusal(
      merge.originPath, merge.secondaryPath, request.mergeAnyway);
  if (outcome.merge.failure) return outcome;
  outcome.merge = steps.merge(merge);
  if (outcome.succeeded()) {
    outcome.verification =
        steps.verification(merge.destinationPath, FileRole::Destination);
  }
  return outcome;
}

RemovalJobOutcome RunRemovalJob(const std::filesystem::path& merged,
                                const RunControl& control,
                                const JobSteps& steps) {
  RemovalJobOutcome outcome;
  outcome.removal = steps.removeRecord51(merged, control);
  if (outcome.succeeded()) {
    outcome.verification =
        steps.verification(outcome.removal.copyPath, FileRole::Record51Copy);
  }
  return outcome;
}

}  // namespace calvetor::jobs
