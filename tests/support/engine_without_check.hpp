#pragma once

#include <optional>

#include "jobs/jobs.hpp"
#include "flow/window_flow.hpp"

namespace calvetor::testing {

// The real engine without the check that ends each success message, for
// tests of what a window does, which compare the fixed texts. The check's
// paragraph has tests of its own.
inline jobs::JobSteps EngineWithoutCheck(
    jobs::JobSteps engine = jobs::RealSteps()) {
  engine.verification = [](const std::filesystem::path&, FileRole,
                           const RunControl&, check::FindingSink*) {
    return std::optional<check::Verification>();
  };
  return engine;
}

inline RunSetup WithoutCheck(RunSetup setup) {
  setup.steps = EngineWithoutCheck(std::move(setup.steps));
  return setup;
}

}  // namespace calvetor::testing
