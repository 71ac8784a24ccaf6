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
#include <stdexcept>

namespace calvetor::testing {
namespace {

constexpr rlim_t kCpuSecondsAllowed = 300;

void Limit(int resource, rlim_t value) {
  const rlimit limit{value, value};
  if (::setrlimit(resource, &limit) != 0) ::_exit(126);
}

struct Identity {
  uid_t user;
  gid_t group;
};

[[noreturn]] void BecomeCli(const std::vector<std::string>& arguments,
                            const ChildLimits& limits, const Identity& nobody,
                            int out, int err) {
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  Limit(RLIMIT_CPU, kCpuSecondsAllowed);
  if (limits.fileSizeBytes) Limit(RLIMIT_FSIZE, *limits.fileSizeBytes);
  if (limits.addressSpaceBytes && AddressSpaceLimitUsable()) {
    Limit(RLIMIT_AS, *limits.addressSpaceBytes);
  }
  if (limits.asNobody &&
      (::setgroups(0, nullptr) != 0 || ::setgid(nobody.group) != 0 ||
       ::setuid(nobody.user) != 0)) {
    ::_exit(126);
  }
  std::vector<char*> argv;
  std::string program = CALVETOR_CLI;
  argv.push_back(program.data());
  std::vector<std::string> copies(arguments);
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

bool AddressSpaceLimitUsable() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

uid_t NobodyUser() {
  const passwd* entry = ::getpwnam("nobody");
  return entry != nullptr ? entry->pw_uid : 65534;
}

gid_t NobodyGroup() {
  const group* entry = ::getgrnam("nogroup");
  return entry != nullptr ? entry->gr_gid : 65534;
}

CliChild::CliChild(const std::vector<std::string>& arguments,
                   const ChildLimits& limits) {
  // Pipes, not files: a file-size limit must reach only the files the
  // program writes, never its messages.
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot capture the output");
  }
  const Identity nobody{NobodyUser(), NobodyGroup()};
  pid_ = ::fork();
  if (pid_ == 0) BecomeCli(arguments, limits, nobody, out[1], err[1]);
  ::close(out[1]);
  ::close(err[1]);
  outDescriptor_ = out[0];
  errDescriptor_ = err[0];
  if (pid_ < 0) throw std::runtime_error("fork failed");
  pidDescriptor_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  if (pidDescriptor_ < 0) throw std::runtime_error("pidfd_open failed");
}

CliChild::~CliChild() {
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
        streams[i].fd = -1;
      }
    }
  }
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status)
                                      : 128 + WTERMSIG(status);
  result_ = result;
  return result;
}

ProgramResult RunCli(const std::vector<std::string>& arguments,
                     const ChildLimits& limits) {
  return CliChild(arguments, limits).wait();
}

}  // namespace calvetor::testing
