// The test build's run hooks. In a process of its own, the program stops
// itself (SIGSTOP) at the point named by CALVETOR_STOP_AT, so the test can
// act and then let it go on; CALVETOR_NO_UNNAMED_FILES makes it write as
// on a file system without unnamed files.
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
  if (stopAt != nullptr && std::strcmp(stopAt, NameOf(point)) == 0) {
    std::raise(SIGSTOP);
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
