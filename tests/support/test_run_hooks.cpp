// The test build's run hooks. In a process of its own, the program stops
// itself (SIGSTOP) at the point named by CALVETOR_STOP_AT, so the test can
// act and then let it go on; "output-created:3" stops only the third time
// the point is reached, for a run that writes several outputs.
// CALVETOR_NO_UNNAMED_FILES makes it write as on a file system without
// unnamed files.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "support/test_run_hooks.hpp"

namespace calvetor::hooks {
namespace {

std::function<void(RunPoint)>& Action() {
  static std::function<void(RunPoint)> action;
  return action;
}

bool& Refused() {
  static bool refused = std::getenv("CALVETOR_NO_UNNAMED_FILES") != nullptr;
  return refused;
}

const char* NameOf(RunPoint point) {
  switch (point) {
    case RunPoint::InputsIndexed:
      return "inputs-indexed";
    case RunPoint::OutputCreated:
      return "output-created";
    case RunPoint::OutputSynced:
      return "output-synced";
    case RunPoint::CheckStarted:
      return "check-started";
  }
  return "";
}

}  // namespace

void Reach(RunPoint point) {
  if (Action()) {
    Action()(point);
    return;
  }
#ifdef SIGSTOP  // Windows has no stopping signal; its tests act in-process.
  const char* stopAt = std::getenv("CALVETOR_STOP_AT");
  const std::size_t named = std::strlen(NameOf(point));
  if (stopAt == nullptr || std::strncmp(stopAt, NameOf(point), named) != 0) {
    return;
  }
  if (stopAt[named] == '\0') {
    std::raise(SIGSTOP);
  } else if (stopAt[named] == ':') {
    static std::atomic<long> reached{0};
    if (++reached == std::atol(stopAt + named + 1)) std::raise(SIGSTOP);
  }
#else
  (void)NameOf;
#endif
}

bool UnnamedFilesRefused() { return Refused(); }

void SetActionForTesting(std::function<void(RunPoint)> action) {
  Action() = std::move(action);
}

void RefuseUnnamedFilesForTesting(bool refuse) { Refused() = refuse; }

}  // namespace calvetor::hooks
