#pragma once

// Points of a run where the test build lets a test act, so that what
// another program does while a run works happens at a known moment
// instead of a hoped-for one. Elsewhere they compile to nothing.
#ifdef CALVETOR_TEST_HOOKS
#include <functional>
#endif

namespace calvetor::hooks {

enum class RunPoint {
  InputsIndexed,  // the merge has read its inputs once, written nothing
  OutputCreated,  // the output exists, empty, under no final name yet
};

#ifdef CALVETOR_TEST_HOOKS
void Reach(RunPoint point);
// Whether outputs must take the way of file systems without unnamed files.
bool UnnamedFilesRefused();

void SetActionForTesting(std::function<void(RunPoint)> action);
void RefuseUnnamedFilesForTesting(bool refuse);
#else
inline void Reach(RunPoint) {}
inline bool UnnamedFilesRefused() { return false; }
#endif

}  // namespace calvetor::hooks
