/*
 * Connects a run's callbacks to the progress line and to the Ctrl+C handling. The control handed
 * out points back into this object, so the follower must outlive the run that uses it.
 */
#include "cli/run_follower.hpp"

#include <iostream>

#include "cli/terminal.hpp"
#include "jobs/jobs.hpp"

namespace calvetor::cli {

RunFollower::RunFollower(jobs::JobKind kind)
    : line(std::cerr, std::string(jobs::StageWords(kind, RunStage::Writing))),
      kind(kind) {}

RunControl RunFollower::control(bool quiet) {
  RunControl control;
  control.cancelRequested = &stopCheck;
  const bool shown = !quiet && StandardErrorIsTerminal();
  if (shown) {
    control.onProgress = [this](std::uint64_t done, std::uint64_t total) {
      line.show(done, total);
    };
  }
  // Set even when nothing is shown, because the change in what Ctrl+C does must happen in quiet
  // runs too.
  control.onStage = [this, shown](RunStage stage) {
    if (stage == RunStage::Verifying) {
      checkStoppable.emplace(stopCheck);
      // From here the output stands under its name.
      SayOnInterrupt(check::kCheckCancelledLine);
    }
    if (!shown) return;
    // Only the check tells how far it has got.
    line.relabel(std::string(jobs::StageWords(kind, stage)),
                 stage == RunStage::Verifying);
  };
  return control;
}

void RunFollower::finish() {
  checkStoppable.reset();
  line.clear();
}

}  // namespace calvetor::cli
