#pragma once

// Points of a run where the test build lets a test act, so that what
// another program does while a run works happens at a known moment
// instead of a hoped-for one. The programs link run_hooks.cpp, which does
// nothing; the test build links its own definitions in their place.
namespace calvetor::hooks {

enum class RunPoint {
  InputsIndexed,  // the merge has read its inputs once, written nothing
  OutputCreated,  // the output exists, empty, under no final name yet
  OutputSynced,   // the output is whole and on disk, under no final name
  CheckStarted,   // the output has its name; its check begins
};

void Reach(RunPoint point);
// Whether outputs must take the way of file systems without unnamed files.
bool UnnamedFilesRefused();

}  // namespace calvetor::hooks
