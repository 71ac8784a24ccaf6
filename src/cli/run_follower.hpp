#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "cli/progress_line.hpp"
#include "jobs/jobs.hpp"
#include "records/interrupt_cleanup.hpp"
#include "records/run_control.hpp"

namespace calvetor::cli {

// How a run is followed and stopped from the command line.
struct RunFollower {
  ProgressLine line;
  // Until the output has its name, Ctrl+C ends the program and leaves
  // nothing; once it is named, Ctrl+C stops only its check.
  std::atomic<bool> stopCheck{false};
  std::optional<StopOnInterrupt> checkStoppable;
  jobs::JobKind kind;

  explicit RunFollower(jobs::JobKind kind);

  // Reports progress to `line` when a person watches standard error and
  // did not ask for quiet.
  RunControl control(bool quiet);
  // Ends the following: Ctrl+C ends the program again, the line is gone.
  void finish();
};

}  // namespace calvetor::cli
