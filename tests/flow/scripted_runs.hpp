#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "jobs/jobs.hpp"
#include "support/engine_without_check.hpp"

namespace calvetor::testing {

// An engine whose runs do, while they work, what the test says: `during`
// runs inside the job, where the test plays the window's thread meanwhile.
// A merge or a removal then ends as `ending` says. Both are set once the run to
// watch has started, so that a merge made before a removal is left alone.
struct ScriptedRuns {
  std::function<void(const RunControl&)> during = [](const RunControl&) {};
  std::optional<Failure> ending;

  jobs::JobSteps engine() {
    jobs::JobSteps engine = EngineWithoutCheck();
    engine.merge = [this](const MergeRequest& request) {
      during(request.control);
      MergeOutcome outcome;
      outcome.failure = ending;
      return outcome;
    };
    engine.removeRecord51 = [this](const std::filesystem::path&,
                                   const RunControl& control) {
      during(control);
      RemovalOutcome outcome;
      outcome.failure = ending;
      return outcome;
    };
    // The repair is the real one once `during` is done: a cancel there
    // stops it before it writes anything.
    engine.repair = [this](const repair::RepairRequest& request) {
      during(request.control);
      return repair::RepairFile(request);
    };
    return engine;
  }
};

}  // namespace calvetor::testing
