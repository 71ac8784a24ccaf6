#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "records/output_tap.hpp"

namespace calvetor {

// What a run is doing, for the words its progress is shown with.
enum class RunStage {
  Writing,    // reading the inputs and writing the output
  Syncing,    // forcing the output to disk before it takes its name
  Verifying,  // checking the file written
};

// How a caller follows and stops a long run from another thread. Both are
// looked at between blocks of about a megabyte, never per line.
struct RunControl {
  // Bytes of the inputs gone through so far, of `total`; called on the
  // running thread, never backwards, last with done == total on success.
  // A new stage counts from zero again.
  std::function<void(std::uint64_t done, std::uint64_t total)> onProgress;
  // Called on the running thread as the run enters a stage other than the
  // first, Writing.
  std::function<void(RunStage)> onStage;
  // Set by the caller to stop the run: it ends as a failure of kind
  // FailureKind::Cancelled and, like any failure, leaves nothing behind.
  // Once the output has its name, a stop ends only the check of it.
  const std::atomic<bool>* cancelRequested = nullptr;
  // Hears of the output's bytes as they are written. Null: nobody reads
  // them as they go.
  OutputTap* outputTap = nullptr;

  void enter(RunStage stage) const {
    if (onStage) onStage(stage);
  }
  bool stopRequested() const {
    return cancelRequested && cancelRequested->load(std::memory_order_relaxed);
  }
};

}  // namespace calvetor
