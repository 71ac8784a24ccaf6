#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "check/pair_guard.hpp"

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
  // What differs between the type-10 records of the origin and the
  // secondary; only their first lines are read.
  std::function<std::vector<check::HeaderDifference>(
      const std::filesystem::path&, const std::filesystem::path&)>
      headerDifferences;
  // Refuses a secondary in which no line is a record of the layout. It may
  // read the whole file: called on the job's thread.
  std::function<std::optional<Failure>(const std::filesystem::path&,
                                       const std::filesystem::path&)>
      pairRefusal;
  // The check of a file just written, as one paragraph ("Verificação: ...").
  std::function<std::string(const std::filesystem::path&, FileRole)>
      verification;
};

EngineCalls RealEngine();

}  // namespace calvetor
