/*
 * Turns inotify events into an answer about whether a file was created before a child process
 * ended. The watch must exist before the child starts, or an early creation goes unseen.
 */
#include "support/folder_watch.hpp"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace calvetor::testing {

FolderWatch::FolderWatch(const std::filesystem::path& folder)
    : descriptor_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
  if (descriptor_ < 0 ||
      ::inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE) < 0) {
    throw std::runtime_error("cannot watch " + folder.string());
  }
}

FolderWatch::~FolderWatch() { ::close(descriptor_); }

bool FolderWatch::sawCreation() {
  alignas(inotify_event) std::array<char, 4096> events;
  bool seen = false;
  for (;;) {
    const ssize_t got = ::read(descriptor_, events.data(), events.size());
    // The descriptor does not block, so a read fails once the queue is empty. One call thus uses
    // up every creation queued so far.
    if (got <= 0) return seen;
    seen = true;
  }
}

bool FolderWatch::waitForCreation(const CliChild& child) {
  std::array<pollfd, 2> waited{pollfd{descriptor_, POLLIN, 0},
                               pollfd{child.endedDescriptor(), POLLIN, 0}};
  for (;;) {
    if (::poll(waited.data(), waited.size(), -1) < 0 && errno != EINTR) return false;
    // Asked before the child's end, so a creation followed at once by the end still counts.
    if (sawCreation()) return true;
    if (waited[1].revents != 0) return false;
  }
}

}  // namespace calvetor::testing
