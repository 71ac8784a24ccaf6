#pragma once

#include <chrono>

#include "flow/window_flow.hpp"

namespace calvetor::testing {

// A merge that reports 42% and then waits until it is cancelled, shown in a
// progress box at once: what a window does with a long run, whatever the
// machine's speed.
inline RunSetup MergeWaitingToBeCancelled() {
  RunSetup setup;
  // Whatever the files hold: the run is the test's.
  setup.steps.pairRefusal = [](const std::filesystem::path&,
                               const std::filesystem::path&,
                               bool) { return std::optional<Failure>(); };
  setup.steps.merge = [](const MergeRequest& request) {
    request.control.onProgress(42, 100);
    request.control.cancelRequested->wait(false);
    MergeOutcome outcome;
    outcome.failure = Failure{FailureKind::Cancelled, FileRole::Destination,
                              request.destinationPath};
    return outcome;
  };
  setup.progressDelay = std::chrono::milliseconds(0);
  return setup;
}

// A report's "Corrigir" that reports 42% and then waits until it is
// cancelled, as the merge above.
inline RunSetup RepairWaitingToBeCancelled() {
  RunSetup setup;
  setup.steps.repair = [](const repair::RepairRequest& request) {
    request.control.onProgress(42, 100);
    request.control.cancelRequested->wait(false);
    repair::RepairOutcome outcome;
    outcome.failure =
        Failure{FailureKind::Cancelled, FileRole::Destination, request.source};
    return outcome;
  };
  setup.progressDelay = std::chrono::milliseconds(0);
  return setup;
}

}  // namespace calvetor::testing
