#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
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
  // The test build of the program, whose run hooks the environment below
  // can set (CALVETOR_STOP_AT=..., CALVETOR_NO_UNNAMED_FILES=1).
  bool hooked = false;
  std::vector<std::string> environment;  // NAME=value, added to the test's
};

// Why the program cannot run under these limits, or nothing when it can.
// The build's own copy may sit in a folder the user nobody cannot enter
// (a checkout in root's home or in a mode-700 folder): that user runs a
// copy made in a folder open to it, tried once as that user. A test skips
// when this says why: a fault of the setup is not a fault of the product.
std::optional<std::string> WhyTheCliCannotRun(const ChildLimits& limits);

// False in sanitizer builds: their shadow memory needs terabytes of
// address space, so an address-space limit there says nothing.
bool AddressSpaceLimitUsable();

// False under ThreadSanitizer: its runtime writes a file of its own into
// the temporary folder before main, which a file-size limit of 0 bytes
// ends with SIGXFSZ before the program can choose to run on.
bool ZeroFileSizeLimitUsable();

// calvetor-cli running in a child process. A CPU-time limit stops a
// program that would loop forever, so a fault shows as a signal instead
// of a hanging test.
class CliChild {
 public:
  // Throws when WhyTheCliCannotRun(limits) says why.
  CliChild(const std::vector<std::string>& arguments,
           const ChildLimits& limits = {});
  ~CliChild();
  CliChild(const CliChild&) = delete;
  CliChild& operator=(const CliChild&) = delete;

  // A descriptor that becomes readable when the child has ended.
  int endedDescriptor() const { return pidDescriptor_; }
  bool hasEnded() const;
  // Waits for the end; the exit code is 128 + the signal when one ended it.
  ProgramResult wait();

  // Waits until the hooked program stops itself at its CALVETOR_STOP_AT
  // point (true) or ends without stopping (false).
  bool waitUntilStopped();
  void sendSignal(int signal);
  // Lets a stopped program go on.
  void resume();

 private:
  CliChild(const std::filesystem::path& program,
           const std::vector<std::string>& arguments,
           const ChildLimits& limits);
  friend class CopyForNobody;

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
