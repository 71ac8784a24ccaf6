#pragma once

#include <future>
#include <memory>
#include <system_error>
#include <utility>

#include "records/interrupt_cleanup.hpp"

namespace calvetor {

// Starts `work` on a thread of its own, beside the caller, and gives the
// future of its result. When the system gives no thread (a process at its
// limit of memory or threads), the work is done by whoever first waits
// for it: slower, never wrong.
template <typename Work>
auto WorkBeside(Work work) -> std::future<decltype(work())> {
  const auto shared = std::make_shared<Work>(std::move(work));
  try {
    return std::async(std::launch::async, [shared] {
      KeepInterruptsOffThisThread();
      return (*shared)();
    });
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, [shared] { return (*shared)(); });
  }
}

}  // namespace calvetor
