#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/run_program.hpp"

namespace calvetor::testing {

// What the command-line program runs under, as an office machine could
// impose it. SIGXFSZ keeps its default action: the program itself must
// turn a file-size limit into a failed write instead of being killed.
struct ChildLimits {
  std::optional<std::uint64_t> fileSizeBytes;      // RLIMIT_FSIZE
  std::optional<std::uint64_t> addressSpaceBytes;  // RLIMIT_AS
  bool asNobody = false;  // run as user nobody, group nogroup, no others
};

// False in sanitizer builds: their shadow memory needs terabytes of
// address space, so an address-space limit there says nothing.
bool AddressSpaceLimitUsable();

// calvetor-cli running in a child process. A CPU-time limit stops a
// program that would loop forever, so a fault shows as a signal instead
// of a hanging test.
class CliChild {
 public:
  CliChild(const std::vector<std::string>& arguments, const ChildLimits& limits = {});
  ~CliChild();
  CliChild(const CliChild&) = delete;
  CliChild& operator=(const CliChild&) = delete;

  // A descriptor that becomes readable when the child has ended.
  int endedDescriptor() const { return pidDescriptor_; }
  bool hasEnded() const;
  // Waits for the end; the exit code is 128 + the signal when one ended it.
  ProgramResult wait();

 private:
  pid_t pid_ = -1;
  int pidDescriptor_ = -1;
  int outDescriptor_ = -1;
  int errDescriptor_ = -1;
  std::optional<ProgramResult> result_;
};

ProgramResult RunCli(const std::vector<std::string>& arguments,
                     const ChildLimits& limits = {});

// The user id and group id of "nobody", for files the child must reach.
uid_t NobodyUser();
gid_t NobodyGroup();

}  // namespace calvetor::testing
