#pragma once

#include <functional>

#include "records/run_hooks.hpp"

// What the tests do at the run points; defined in test_run_hooks.cpp, which
// the test build links in place of the programs' hooks.
namespace calvetor::hooks {

void SetActionForTesting(std::function<void(RunPoint)> action);
void RefuseUnnamedFilesForTesting(bool refuse);

}  // namespace calvetor::hooks
