/*
 * Decides whether a merge was given files or folders, refuses mixed forms, and runs the merge of
 * folders. The caller asks MergeFormError first and goes on to RunMonthMerge when its sentence is
 * empty. The run shares a stop flag with the Ctrl+C handling and feeds a progress line on the
 * error stream, while the report goes to standard output.
 */
#include "cli/month_command.hpp"

#include <atomic>
#include <iostream>

#include "cli/argument_path.hpp"
#include "cli/month_report.hpp"
#include "cli/progress_line.hpp"
#include "cli/terminal.hpp"
#include "jobs/folder_files.hpp"
#include "jobs/month_merge.hpp"
#include "records/interrupt_cleanup.hpp"

namespace calvetor::cli {
namespace {

constexpr int kMerged = 0;
constexpr int kNotAllMerged = 1;
// What shells give a program stopped by Ctrl+C; the pairs done stay.
constexpr int kInterrupted = 130;

bool IsFolderArgument(const std::string& argument) {
  return jobs::IsFolder(ArgumentPath(argument));
}

// A path that does not exist gives false, which lets DESTINO be a folder still to be created. An
// error while asking also gives false instead of throwing.
bool ExistsAsNoFolder(const std::string& argument) {
  std::error_code ignored;
  return std::filesystem::exists(ArgumentPath(argument), ignored) &&
         !IsFolderArgument(argument);
}

// "Agrupando 7 de 42… 63%": the pairs begun, and the bytes of all.
class MonthFollower {
 public:
  explicit MonthFollower(bool shown)
      : line_(std::cerr, "Agrupando…"), shown_(shown) {}

  void tell(const jobs::MonthProgress& progress) {
    if (!shown_) return;
    // The label changes only when another pair begins; calls in between just update the bytes. As
    // labelled_ starts at 0, the opening text stays until the first pair.
    if (progress.pairsBegun != labelled_) {
      labelled_ = progress.pairsBegun;
      line_.relabel(jobs::MonthProgressLabel(progress), true);
    }
    line_.show(progress.done, progress.total);
  }
  void finish() { line_.clear(); }

 private:
  ProgressLine line_;
  bool shown_;
  std::size_t labelled_ = 0;
};

}  // namespace

bool GivenFolders(const std::string& origin, const std::string& secondary) {
  return IsFolderArgument(origin) || IsFolderArgument(secondary);
}

std::string MergeFormError(const std::string& origin,
                           const std::string& secondary,
                           const std::string& destination, bool folderOptions,
                           bool allowDifferentHeader) {
  if (!GivenFolders(origin, secondary)) {
    // The header option is not looked at for files, where it is valid.
    if (!folderOptions) return {};
    return "--remove-51 e --format valem só para o agrupamento de pastas "
           "(ORIGENS, SECUNDÁRIOS e DESTINO pastas).";
  }
  // With ORIGEM a folder and SECUNDÁRIO a file, GivenFolders is true but this test fails the form.
  if (!IsFolderArgument(origin) || !IsFolderArgument(secondary) ||
      ExistsAsNoFolder(destination)) {
    return "Quando ORIGEM ou SECUNDÁRIO é uma pasta, ORIGEM, SECUNDÁRIO e "
           "DESTINO devem ser pastas (DESTINO é criada se não existir).";
  }
  if (allowDifferentHeader) {
    return "--allow-different-header não vale para pastas: os arquivos são "
           "agrupados por empresa e período.";
  }
  return {};
}

int RunMonthMerge(const MonthArguments& arguments) {
  // Redirected error output gets no progress line, even without --quiet.
  MonthFollower follower(!arguments.quiet && StandardErrorIsTerminal());
  // The request keeps a pointer to this flag, so it must outlive the job.
  std::atomic<bool> stop{false};
  jobs::MonthMergeRequest request;
  request.originFolder = ArgumentPath(arguments.origins);
  request.secondaryFolder = ArgumentPath(arguments.secondaries);
  request.destinationFolder = ArgumentPath(arguments.destination);
  request.excludedType = arguments.excluded;
  request.removeRecord51 = arguments.removeRecord51;
  request.cancelRequested = &stop;
  request.onProgress = [&follower](const jobs::MonthProgress& progress) {
    follower.tell(progress);
  };
  jobs::MonthMergeOutcome outcome;
  {
    // Ctrl+C stops the pairs under way, which leave nothing, and the
    // report still tells what was done.
    const StopOnInterrupt stoppable(stop);
    outcome = jobs::RunMonthMergeJob(request);
  }
  follower.finish();
  // A folder that could not be used ends the run without a report.
  if (!outcome.folderFailure.empty()) {
    std::cerr << outcome.folderFailure << "\n";
    return kNotAllMerged;
  }
  std::cout << (arguments.format == "json" ? MonthReportJson(outcome)
                                           : MonthReportText(outcome));
  // Comes before allMerged, so an interrupted run gives 130 even if some pair was refused.
  if (outcome.stopped) return kInterrupted;
  return outcome.allMerged() ? kMerged : kNotAllMerged;
}

}  // namespace calvetor::cli
