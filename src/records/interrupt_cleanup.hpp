#pragma once

#include <atomic>
#include <filesystem>

#include "records/native_file.hpp"

namespace calvetor {

// Ctrl+C or a request to end the program while an output is being written
// under a temporary name: the name is removed and the program ends at once
// with 128 + the signal's number, the status shells give an interrupted
// program, never with a message of success. Programs call it at start-up.
void EndCleanlyOnInterrupt();

// Called first by each thread the program starts besides its main one.
// An interrupt is then handled by the main thread, at the step where it
// stands, and not on a worker while the main thread goes on: a resumed
// program could otherwise name its output between the interrupt and the
// removal of its temporary name. (Windows calls its handler on a thread
// of its own whatever the other threads do.)
void KeepInterruptsOffThisThread();

// The sentence, with its line break, that an interrupt which ends the
// program writes on standard error first, for a program that says what
// the interrupt did (the command line). The text must live as long as the
// program; null says nothing.
void SayOnInterrupt(const char* sentence);

// Whether a line without its break stands on standard error, as a
// progress line does: an interrupt then ends that line first, so that
// what the shell writes next starts on a line of its own.
void SetTerminalLineOpen(bool open);

// While it lives, an interrupt sets `stop` instead of ending the program,
// for a stage that can end early and still leave everything in place (the
// check of a file already named). A second interrupt ends it as usual.
class StopOnInterrupt {
 public:
  explicit StopOnInterrupt(std::atomic<bool>& stop);
  ~StopOnInterrupt();
  StopOnInterrupt(const StopOnInterrupt&) = delete;
  StopOnInterrupt& operator=(const StopOnInterrupt&) = delete;
};

// While it lives, `name` in `folder` is removed if the program is
// interrupted. Outputs hold one for their temporary name.
class RemovedOnInterrupt {
 public:
  RemovedOnInterrupt(const NativeFolder& folder,
                     const std::filesystem::path& name);
  ~RemovedOnInterrupt();
  RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
  RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

 private:
  int slot_ = -1;  // -1 when no slot was free: nothing is removed then
};

}  // namespace calvetor
