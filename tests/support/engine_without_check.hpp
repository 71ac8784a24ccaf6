#pragma once

#include <optional>

#include "flow/engine_calls.hpp"
#include "flow/window_flow.hpp"

namespace calvetor::testing {

// The real engine without the check that ends each success message, for
// tests of what a window does, which compare the fixed texts. The check's
// paragraph has tests of its own.
inline EngineCalls EngineWithoutCheck(EngineCalls engine = RealEngine()) {
  engine.steps.verification = [](const std::filesystem::path&, FileRole,
                                 const RunControl&) {
    return std::optional<check::Verification>();
  };
  return engine;
}

inline RunSetup WithoutCheck(RunSetup setup) {
  setup.engine = EngineWithoutCheck(std::move(setup.engine));
  return setup;
}

}  // namespace calvetor::testing
