#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace calvetor {

// How a caller follows and stops a long run from another thread. Both are
// looked at between blocks of about a megabyte, never per line.
struct RunControl {
  // Bytes of the inputs gone through so far, of `total`; called on the
  // running thread, never backwards, last with done == total on success.
  std::function<void(std::uint64_t done, std::uint64_t total)> onProgress;
  // Set by the caller to stop the run: it ends as a failure of kind
  // FailureKind::Cancelled and, like any failure, leaves nothing behind.
  const std::atomic<bool>* cancelRequested = nullptr;
};

}  // namespace calvetor
