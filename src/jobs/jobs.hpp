#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "check/check_summary.hpp"
#include "merge/merge_request.hpp"
#include "merge/pair_guard.hpp"
#include "merge/record51_removal.hpp"
#include "records/failure.hpp"
#include "records/run_control.hpp"
#include "repair/file_repair.hpp"

namespace calvetor::jobs {

// The steps a job is made of, and the questions a front end asks before
// one. The front ends use the real ones; the window's tests put in their
// place a run that stops at a chosen point or ends in a chosen way.
struct JobSteps {
  // The refusal a merge would give a destination taken or not to be
  // used, before anything is read.
  std::function<std::optional<Failure>(const std::filesystem::path&)>
      destinationRefusal;
  // What differs between the type-10 records of the origin and the
  // secondary; only their first lines are read. The window asks about it
  // before the run.
  std::function<HeaderComparison(const std::filesystem::path&,
                                 const std::filesystem::path&)>
      headerDifferences;
  // Refuses a pair of files not to be merged (records 10 that differ,
  // unless the user allowed them, or a secondary without any record). It
  // may read the whole secondary.
  std::function<std::optional<Failure>(const std::filesystem::path& origin,
                                       const std::filesystem::path& secondary,
                                       bool allowDifferentHeader)>
      pairRefusal;
  std::function<MergeOutcome(const MergeRequest&)> merge;
  std::function<RemovalOutcome(const std::filesystem::path&, const RunControl&)>
      removeRecord51;
  std::function<repair::RepairOutcome(const repair::RepairRequest&)> repair;
  // The check of a file just written; a stop requested through the
  // control ends only the check. Every finding goes on to the sink, when
  // given. None when the file is not checked.
  std::function<std::optional<check::Verification>(const std::filesystem::path&,
                                                   FileRole, const RunControl&,
                                                   check::FindingSink*)>
      verification;
  // The check of a file as it stands on the disk, as verification.
  std::function<check::Verification(const std::filesystem::path&, FileRole,
                                    const RunControl&, check::FindingSink*)>
      check;
};

JobSteps RealSteps();

// The jobs a front end runs, each naming what it does at each stage.
enum class JobKind { Merge, Record51Removal, Check, Repair };

// What a job is doing in a stage, as both front ends say it:
// "Agrupando…", "Gravando no disco…", "Verificando…". A check is all
// verifying.
std::string_view StageWords(JobKind kind, RunStage stage);

struct MergeJobRequest {
  MergeRequest merge;
  // The user agreed to merge files whose records 10 differ.
  bool mergeAnyway = false;
};

struct MergeJobOutcome {
  // Its failure is the pair's refusal or the merge's own.
  MergeOutcome merge;
  // The check of the destination; none unless the merge succeeded.
  std::optional<check::Verification> verification;

  bool succeeded() const { return merge.succeeded(); }
};

struct RemovalJobOutcome {
  RemovalOutcome removal;
  // The check of the copy; none unless the copy was written.
  std::optional<check::Verification> verification;

  bool succeeded() const { return removal.succeeded(); }
};

// Guards the pair, merges it, and checks the file written. The request's
// control hears of each stage.
MergeJobOutcome RunMergeJob(const MergeJobRequest& request,
                            const JobSteps& steps = RealSteps());

// Writes the merged file's copy without its type-51 records, and checks it.
RemovalJobOutcome RunRemovalJob(const std::filesystem::path& merged,
                                const RunControl& control,
                                const JobSteps& steps = RealSteps());

// What a check found that the repair can do something about.
struct Mendable {
  // The errors the repair mends whatever the line.
  std::uint64_t errors = 0;
  // Whether the repair may mend any finding at all; known only of the
  // findings handed to a front end's sink.
  bool any = false;
};

struct RepairJobOutcome {
  repair::RepairOutcome repair;
  // The check of the copy written, or of the lines a dry run would write.
  std::optional<check::Verification> verification;
  Mendable mendable;  // of the copy's findings

  bool succeeded() const { return repair.succeeded(); }
};

// Writes the repaired copy and checks it as it is written; a dry run
// checks the lines the copy would hold, without writing. Every finding of
// the copy's check goes on to `keep`, when given.
RepairJobOutcome RunRepairJob(const repair::RepairRequest& request,
                              check::FindingSink* keep = nullptr,
                              const JobSteps& steps = RealSteps());

struct CheckJobOutcome {
  check::Verification verification;
  Mendable mendable;
};

// Checks a file as it stands, every finding going on to `keep`, which
// keeps what its front end shows.
CheckJobOutcome RunCheckJob(const std::filesystem::path& file,
                            check::FindingSink& keep, const RunControl& control,
                            const JobSteps& steps = RealSteps());

}  // namespace calvetor::jobs
