#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "merge/merge_request.hpp"
#include "merge/record51_removal.hpp"
#include "merge/run_control.hpp"

namespace calvetor {

// What the window asks of the engine. The flow holds them as values so that
// tests can put in their place a run that stops at a chosen point or ends
// in a chosen way; the program always uses the real engine.
struct EngineCalls {
  std::function<std::optional<Failure>(const std::filesystem::path&)>
      checkDestinationFree;
  std::function<MergeOutcome(const MergeRequest&)> merge;
  std::function<RemovalOutcome(const std::filesystem::path&, const RunControl&)>
      removeRecord51;
};

EngineCalls RealEngine();

}  // namespace calvetor
