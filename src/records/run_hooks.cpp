// The programs' run hooks: nothing happens at any point. This file is
// alone in its object so that the test build's definitions, linked before
// the library, take its place.
#include "records/run_hooks.hpp"

namespace calvetor::hooks {

void Reach(RunPoint) {}

bool UnnamedFilesRefused() { return false; }

}  // namespace calvetor::hooks
