/*
 * Runs the command-line program in a forked child and gives the test its output, exit code and
 * stop points. The constructor picks the program file, makes the pipes and forks; the child takes
 * on its limits and user before it executes the program. The parent keeps the read ends and a
 * process descriptor, and wait() drains both streams, collects the child once and keeps the result
 * for later calls. For runs as nobody, a copy of the program is made once per original and tried
 * before tests use it.
 */
#include "support/cli_child.hpp"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "support/temp_dir.hpp"

namespace calvetor::testing {
namespace {

// Processor time, not elapsed time: a child that is stopped or blocked on a pipe uses none of it.
constexpr rlim_t kCpuSecondsAllowed = 300;

// Said on stderr, so that a test reports why rather than a bare status.
[[noreturn]] void Fail(int status, const std::string& what) {
  // Ends with _exit, because the child is still a fork of the test program and must not run its
  // exit handlers or flush its copied buffers.
  const std::string why = what + ": " + std::strerror(errno) + "\n";
  [[maybe_unused]] const ssize_t ignored =
      ::write(STDERR_FILENO, why.data(), why.size());
  ::_exit(status);
}

// Sets the soft and the hard limit alike, so an unprivileged program cannot raise its own limit
// again.
void Limit(int resource, rlim_t value) {
  const rlimit limit{value, value};
  if (::setrlimit(resource, &limit) != 0) Fail(126, "cannot set a limit");
}

struct Identity {
  uid_t user;
  gid_t group;
};

// Runs in the child and never returns. The descriptors made by dup2 stay open across execve, while
// the close-on-exec originals go away. Limits and identity are set here because execve keeps them.
[[noreturn]] void BecomeCli(std::string program,
                            const std::vector<std::string>& arguments,
                            const ChildLimits& limits, const Identity& nobody,
                            int out, int err) {
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  Limit(RLIMIT_CPU, kCpuSecondsAllowed);
  if (limits.fileSizeBytes) Limit(RLIMIT_FSIZE, *limits.fileSizeBytes);
  if (limits.addressSpaceBytes && AddressSpaceLimitUsable()) {
    Limit(RLIMIT_AS, *limits.addressSpaceBytes);
  }
  // The order matters: groups first, then the group id, the user id last, since giving up root
  // also gives up the right to change the others.
  if (limits.asNobody &&
      (::setgroups(0, nullptr) != 0 || ::setgid(nobody.group) != 0 ||
       ::setuid(nobody.user) != 0)) {
    Fail(126, "cannot become the user nobody");
  }
  std::vector<char*> argv;
  argv.push_back(program.data());
  // execve wants writable pointers, so the arguments are copied. The copies are complete before
  // their addresses are taken, as a growing vector would move them.
  std::vector<std::string> copies(arguments);
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings(limits.environment);
  std::vector<char*> envp;
  for (char** entry = environ; *entry != nullptr; ++entry)
    envp.push_back(*entry);
  for (std::string& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);
  ::execve(program.c_str(), argv.data(), envp.data());
  // Reached only when execve failed. Status 127 sets this apart from the 126 of a limit or
  // identity that could not be set.
  Fail(127, "cannot execute " + program);
}

}  // namespace

// A copy of a program lives in a folder of its own, removed when the test
// program ends; it is made when a test first needs it, so a test program
// that runs nothing as nobody copies nothing.
class CopyForNobody {
 public:
  // One copy per original path. A failed attempt is kept too, so later calls get the same reason
  // without trying again.
  static const CopyForNobody& of(const std::string& original) {
    static std::map<std::string, std::unique_ptr<const CopyForNobody>> copies;
    auto& copy = copies[original];
    if (!copy) copy.reset(new CopyForNobody(original));
    return *copy;
  }
  const std::filesystem::path& program() const { return program_; }
  const std::optional<std::string>& whyNot() const { return whyNot_; }

 private:
  explicit CopyForNobody(const std::string& original) {
    namespace fs = std::filesystem;
    // Set outright: a restrictive umask must not close the copy to nobody.
    constexpr fs::perms kOpen = fs::perms::owner_all | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec;
    try {
      folder_.emplace();
      program_ = folder_->path() / fs::path(original).filename();
      fs::permissions(folder_->path(), kOpen);
      fs::copy_file(original, program_);
      // Set again on the file, because copy_file carries over the permissions of the original.
      fs::permissions(program_, kOpen);
    } catch (const std::exception& error) {
      whyNot_ = "cannot copy " + original +
                " where the user nobody can run it: " + error.what();
      return;
    }
    // Only running it as that user proves it: a parent folder, a noexec
    // mount or a missing user would each stop it.
    ChildLimits asNobody;
    asNobody.asNobody = true;
    ProgramResult tried;
    try {
      // Uses the private constructor, which takes the program path as given. The public one would
      // look up the copy for nobody and come back here before this object exists.
      tried = CliChild(program_, {"--help"}, asNobody).wait();
    } catch (const std::exception& error) {
      whyNot_ = "cannot start " + program_.string() +
                " as the user nobody: " + error.what();
      return;
    }
    // Failures before the program starts land here as well: 126 or 127, with the reason the child
    // wrote on stderr.
    if (tried.exitCode != 0) {
      whyNot_ = "the user nobody cannot run " + program_.string() +
                " --help: exit status " + std::to_string(tried.exitCode) +
                ", " + tried.err;
    }
  }

  // Optional so that the folder is made inside the constructor's try block, where a failure
  // becomes a reason in whyNot_.
  std::optional<TempDir> folder_;
  std::filesystem::path program_;
  std::optional<std::string> whyNot_;
};

namespace {

std::string OriginalFor(const ChildLimits& limits) {
  return limits.hooked ? CALVETOR_CLI_HOOKED : CALVETOR_CLI;
}

std::filesystem::path ProgramFor(const ChildLimits& limits) {
  if (!limits.asNobody) return OriginalFor(limits);
  const CopyForNobody& copy = CopyForNobody::of(OriginalFor(limits));
  if (copy.whyNot()) throw std::runtime_error(*copy.whyNot());
  return copy.program();
}

}  // namespace

// The first call for nobody makes the copy and runs the trial; later calls for the same program
// only read the answer.
std::optional<std::string> WhyTheCliCannotRun(const ChildLimits& limits) {
  if (!limits.asNobody) return std::nullopt;
  return CopyForNobody::of(OriginalFor(limits)).whyNot();
}

// The sanitizers' runtimes reserve address space far beyond a limit a test
// sets, and the thread sanitizer's writes a file of its own at start-up.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
// GCC announces a sanitizer by the macro tested above, Clang through __has_feature.
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif
#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
constexpr bool kThreadSanitizer = __has_feature(thread_sanitizer);
#else
constexpr bool kThreadSanitizer = false;
#endif

// Judged by how this file itself was compiled, not by inspecting the program that is run.
bool AddressSpaceLimitUsable() {
  return !kAddressSanitizer && !kThreadSanitizer;
}

bool ZeroFileSizeLimitUsable() { return !kThreadSanitizer; }

uid_t NobodyUser() {
  const passwd* entry = ::getpwnam("nobody");
  return entry != nullptr ? entry->pw_uid : 65534;
}

// Looked up apart from the user; a system with no group of this name gets the fixed number.
gid_t NobodyGroup() {
  const group* entry = ::getgrnam("nogroup");
  return entry != nullptr ? entry->gr_gid : 65534;
}

CliChild::CliChild(const std::vector<std::string>& arguments,
                   const ChildLimits& limits)
    : CliChild(ProgramFor(limits), arguments, limits) {}

CliChild::CliChild(const std::filesystem::path& program,
                   const std::vector<std::string>& arguments,
                   const ChildLimits& limits) {
  // Pipes, not files: a file-size limit must reach only the files the
  // program writes, never its messages.
  int out[2];
  int err[2];
  // Close-on-exec keeps these ends out of other programs the test starts meanwhile. A write end
  // held open elsewhere would keep wait() from seeing the end of the stream.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot capture the output");
  }
  // Looked up before the fork, so the child only has to apply the numbers.
  const Identity nobody{NobodyUser(), NobodyGroup()};
  pid_ = ::fork();
  if (pid_ == 0)
    BecomeCli(program.string(), arguments, limits, nobody, out[1], err[1]);
  ::close(out[1]);
  ::close(err[1]);
  outDescriptor_ = out[0];
  errDescriptor_ = err[0];
  if (pid_ < 0) throw std::runtime_error("fork failed");
  // Becomes readable when the child ends, which lets hasEnded() ask without collecting the exit
  // status.
  pidDescriptor_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  if (pidDescriptor_ < 0) throw std::runtime_error("pidfd_open failed");
}

CliChild::~CliChild() {
  // SIGKILL ends even a stopped child, and wait() then collects it so that no zombie stays. With a
  // result already stored, the process id may belong to another process and must not be signalled.
  if (!result_) {
    ::kill(pid_, SIGKILL);
    wait();
  }
  ::close(pidDescriptor_);
  ::close(outDescriptor_);
  ::close(errDescriptor_);
}

bool CliChild::hasEnded() const {
  if (result_) return true;
  pollfd ended{pidDescriptor_, POLLIN, 0};
  return ::poll(&ended, 1, 0) == 1;
}

// Reads before it collects: a child blocked on a full pipe would never end. A stopped child must
// be resumed or killed first, or this blocks.
ProgramResult CliChild::wait() {
  if (result_) return *result_;
  ProgramResult result;
  // Both streams are read to their end, which comes when the child ends.
  std::array<pollfd, 2> streams{pollfd{outDescriptor_, POLLIN, 0},
                                pollfd{errDescriptor_, POLLIN, 0}};
  std::array<std::string*, 2> texts{&result.out, &result.err};
  std::array<char, 4096> chunk;
  while (streams[0].fd >= 0 || streams[1].fd >= 0) {
    if (::poll(streams.data(), streams.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < streams.size(); ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      const ssize_t got = ::read(streams[i].fd, chunk.data(), chunk.size());
      if (got > 0) {
        texts[i]->append(chunk.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // poll passes over negative descriptors, so the finished stream is left out while the
        // other is read on. The descriptor itself stays open for the destructor.
        streams[i].fd = -1;
      }
    }
  }
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // For example, SIGKILL (9) gives 137.
  result.exitCode =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result_ = result;
  return result;
}

bool CliChild::waitUntilStopped() {
  siginfo_t info{};
  // WNOWAIT: an end stays to be collected by wait().
  while (::waitid(P_PID, static_cast<id_t>(pid_), &info,
                  WSTOPPED | WEXITED | WNOWAIT) != 0) {
    if (errno != EINTR) return false;
  }
  // An exit or a fatal signal also ends the wait, with another code, so a program that never
  // reaches its stop point gives false instead of hanging the test.
  return info.si_code == CLD_STOPPED;
}

void CliChild::sendSignal(int signal) { ::kill(pid_, signal); }

void CliChild::resume() { ::kill(pid_, SIGCONT); }

ProgramResult RunCli(const std::vector<std::string>& arguments,
                     const ChildLimits& limits) {
  return CliChild(arguments, limits).wait();
}

}  // namespace calvetor::testing
