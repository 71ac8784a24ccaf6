// The order of a job's steps, whatever front end runs it: the pair is
// guarded unless the user allowed different records 10, nothing is merged
// after a refusal, and only a file written is checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/jobs.hpp"

namespace calvetor::jobs {
namespace {

// Steps that record what the job asked of them and end as the case says.
struct RecordedSteps {
  // Set these before the job runs: the steps read them through `this` when they are called, not
  // when `steps()` builds them.
  bool refuse = false;
  bool mergeFails = false;
  bool removalFails = false;
  // Steps and stage reports go into the same list, so their order relative to one another can be
  // compared.
  std::vector<std::string> calls;

  // Starts from the real steps and replaces four of them; any other step remains real. The lambdas
  // hold `this`, so the object must stay alive and in place while the job runs.
  JobSteps steps() {
    JobSteps steps = RealSteps();
    steps.pairRefusal = [this](const std::filesystem::path&,
                               const std::filesystem::path&,
                               bool allowDifferentHeader) {
      calls.push_back(allowDifferentHeader ? "guard, different allowed"
                                           : "guard");
      // An empty optional lets the pair through; a failure in it must end the job before the
      // merge.
      return refuse ? std::optional(Failure(FailureKind::NotRecordFile,
                                            FileRole::Secondary, "s.txt"))
                    : std::nullopt;
    };
    steps.merge = [this](const MergeRequest&) {
      calls.push_back("merge");
      MergeOutcome outcome;
      if (mergeFails)
        outcome.failure =
            Failure(FailureKind::Cancelled, FileRole::Destination, "d.txt");
      return outcome;
    };
    steps.removeRecord51 = [this](const std::filesystem::path&,
                                  const RunControl&) {
      calls.push_back("removal");
      RemovalOutcome outcome;
      // Set even when the removal fails, so a job that went on to check the copy regardless would
      // leave a "check" entry in `calls`.
      outcome.copyPath = "d Sem Registro 51.txt";
      if (removalFails)
        outcome.failure =
            Failure(FailureKind::Cancelled, FileRole::Record51Copy, "");
      return outcome;
    };
    steps.verification = [this](const std::filesystem::path& file, FileRole,
                                const RunControl& control,
                                check::FindingSink*) {
      calls.push_back("check " + file.string());
      check::Verification verification;
      verification.cancelled = control.stopRequested();
      // Always holds a value, so an outcome without a verification means that this step was not
      // asked.
      return std::optional(verification);
    };
    return steps;
  }

  // The control a front end passes: it hears of the stages.
  RunControl control() {
    RunControl control;
    control.onStage = [this](RunStage stage) {
      // No row expects "other", so a stage besides verifying reported by the job itself would fail
      // the comparison.
      calls.push_back(stage == RunStage::Verifying ? "verifying" : "other");
    };
    return control;
  }
};

struct MergeCase {
  const char* name;
  bool mergeAnyway;
  bool refuse;
  bool mergeFails;
  std::vector<std::string> calls;
  // Left as `{}` in the rows that succeed, where it is not read.
  FailureKind failure;  // when the job does not succeed
};

class MergeJob : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeJob, GuardsMergesAndChecksInThatOrder) {
  const MergeCase& c = GetParam();
  RecordedSteps recorded;
  recorded.refuse = c.refuse;
  recorded.mergeFails = c.mergeFails;
  MergeJobRequest request;
  // The one path set: the replaced steps open no file, and the name returns in "check d.txt",
  // which proves that the check was given the destination.
  request.merge.destinationPath = "d.txt";
  request.mergeAnyway = c.mergeAnyway;
  request.merge.control = recorded.control();

  const MergeJobOutcome outcome = RunMergeJob(request, recorded.steps());

  // Compares the full list, so a step too many, one missing or two swapped fails alike.
  EXPECT_EQ(recorded.calls, c.calls);
  const bool succeeds = !c.refuse && !c.mergeFails;
  ASSERT_EQ(outcome.succeeded(), succeeds);
  EXPECT_EQ(outcome.verification.has_value(), succeeds);
  if (!succeeds) {
    // A refusal of the pair arrives in the same place as a failure of the merge: "refused" finds
    // NotRecordFile here, "failed" finds Cancelled.
    EXPECT_EQ(outcome.merge.failure->kind, c.failure);
  }
}

// `mergeAnyway` changes what the guard is told and does not skip it: "refused" sets it and still
// stops after the guard. "failed" passes the guard and stops after the merge, without "verifying".
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeJob,
    ::testing::Values(MergeCase{"merged",
                                false,
                                false,
                                false,
                                {"guard", "merge", "verifying", "check d.txt"},
                                {}},
                      MergeCase{"mergedAnyway",
                                true,
                                false,
                                false,
                                {"guard, different allowed", "merge",
                                 "verifying", "check d.txt"},
                                {}},
                      MergeCase{"refused",
                                true,
                                true,
                                false,
                                {"guard, different allowed"},
                                FailureKind::NotRecordFile},
                      MergeCase{"failed",
                                false,
                                false,
                                true,
                                {"guard", "merge"},
                                FailureKind::Cancelled}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemovalJob, ChecksTheCopyOnlyWhenItWasWritten) {
  for (const bool fails : {false, true}) {
    RecordedSteps recorded;
    recorded.removalFails = fails;
    const RemovalJobOutcome outcome =
        RunRemovalJob("d.txt", recorded.control(), recorded.steps());
    EXPECT_EQ(outcome.succeeded(), !fails);
    // A failed removal ends the list at once. A written copy is checked under the path that the
    // removal returned, not under the "d.txt" the job was given.
    const std::vector<std::string> calls =
        fails ? std::vector<std::string>{"removal"}
              : std::vector<std::string>{"removal", "verifying",
                                         "check d Sem Registro 51.txt"};
    EXPECT_EQ(recorded.calls, calls);
    EXPECT_EQ(outcome.verification.has_value(), !fails);
  }
}

}  // namespace
}  // namespace calvetor::jobs
