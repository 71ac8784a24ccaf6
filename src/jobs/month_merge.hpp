#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jobs/jobs.hpp"
#include "merge/excluded_type.hpp"
#include "merge/pair_guard.hpp"

namespace calvetor::jobs {

// What became of one company and period of a month's folders.
enum class MonthOutcome {
  Merged,
  MergedWithErrors,  // written, and its check found what the validator refuses
  MergedUnchecked,   // written, its check stopped by the user
  Unpaired,          // in one folder only: nothing to merge
  Refused,           // not merged, for a reason the files or names give
  Failed,            // a fault of the system while it was merged
  NotDone,           // the run was stopped before this pair was done
};

// One company and period: its files in each folder, and the outcome.
struct MonthRow {
  CompanyPeriod key;
  std::string companyName;  // record 10's, as people read it (UTF-8)
  // Names as listed; one in each for a pair, more when a folder holds
  // several files of the key.
  std::vector<std::string> origins;
  std::vector<std::string> secondaries;
  std::filesystem::path destination;   // empty when no pair was to be merged
  std::filesystem::path record51Copy;  // when written
  MonthOutcome outcome = MonthOutcome::NotDone;
  std::string reason;  // of a refusal or a failure, in Portuguese
  std::uint64_t linesWritten = 0;
  std::uint64_t errors = 0;  // of the check of the file written
  std::uint64_t warnings = 0;

  bool isPair() const { return origins.size() == 1 && secondaries.size() == 1; }
  // The merged file stands under its name, checked or not.
  bool written() const {
    return outcome == MonthOutcome::Merged ||
           outcome == MonthOutcome::MergedWithErrors ||
           outcome == MonthOutcome::MergedUnchecked;
  }
};

// A row's files of one folder as a person reads them: "a.txt, b.txt".
std::string MonthFileNames(const std::vector<std::string>& names);

// Which of the two folders a file is in.
enum class MonthFolder { Origins, Secondaries };

// A file that is not taken: unreadable, or without a record 10 on its
// first line.
struct UnreadFile {
  MonthFolder folder;
  std::string name;
  std::string reason;
};

// How far a month's merge has got: the pairs begun of all, and the bytes
// of their inputs gone through.
struct MonthProgress {
  std::size_t pairsBegun = 0;
  std::size_t pairs = 0;
  std::uint64_t done = 0;
  std::uint64_t total = 0;
};

struct MonthMergeRequest {
  std::filesystem::path originFolder;
  std::filesystem::path secondaryFolder;
  // Created when missing and its parent exists.
  std::filesystem::path destinationFolder;
  ExcludedType excludedType;
  bool removeRecord51 = false;
  // Pairs merged at once; 0: as the machine's cores allow.
  unsigned pairsAtOnce = 0;
  // Stops the run: the pairs not yet written are not begun, the ones
  // being written leave nothing, as a single merge stopped would.
  const std::atomic<bool>* cancelRequested = nullptr;
  // Called on any of the run's threads, one call at a time.
  std::function<void(const MonthProgress&)> onProgress;
};

struct MonthMergeOutcome {
  // A folder that could not be listed or created, in a whole sentence;
  // nothing was merged then.
  std::string folderFailure;
  std::vector<MonthRow> rows;  // sorted by CNPJ, state registration, period
  std::vector<UnreadFile> unread;
  bool stopped = false;  // the user stopped the run

  // Every pair found was merged and every file read.
  bool allMerged() const;
};

// What a row's outcome is called: "agrupado", "sem par", "recusado: …".
std::string MonthOutcomeText(const MonthRow& row);

// "Agrupando 7 de 42…": the pairs begun, of all.
std::string MonthProgressLabel(const MonthProgress& progress);

// How many pairs run at once when the request leaves it to the machine:
// each pair's check already takes two threads.
unsigned DefaultPairsAtOnce();

// Lists both folders, pairs their files by what their records 10 say,
// and merges each pair into the destination folder under the origin's
// name as RunMergeJob merges it (with its copy without type 51 when
// asked), several at once. One pair's failure never stops the others.
MonthMergeOutcome RunMonthMergeJob(const MonthMergeRequest& request,
                                   const JobSteps& steps = RealSteps());

}  // namespace calvetor::jobs
