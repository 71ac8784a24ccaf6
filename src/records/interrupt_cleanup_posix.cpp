/*
 * Removes the registered temporary names when SIGINT, SIGTERM or SIGHUP arrives, then ends the
 * program. Each RemovedOnInterrupt claims one of eight static slots and publishes its folder
 * descriptor last; the handler unlinks what is published, writes the line break and sentence, and
 * leaves through _exit. A StopOnInterrupt diverts one interrupt to a flag instead. The two sides
 * share only these slots and a few atomics.
 */
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

#include "records/interrupt_cleanup.hpp"

namespace calvetor {
namespace {

// The handler may only read plain memory and make system calls: each
// slot's name is complete before its folder is published.
struct Slot {
  std::atomic<bool> taken{false};
  // -1 while there is nothing to remove. The descriptor is borrowed, so the folder must stay open
  // while it stands here.
  std::atomic<int> folder{-1};
  char name[512] = {};
};

std::array<Slot, 8> slots;
std::atomic<bool> terminalLineOpen{false};
std::atomic<const char*> sentenceOnInterrupt{nullptr};
std::atomic<std::atomic<bool>*> stopInstead{nullptr};

extern "C" void RemoveAndEnd(int signal) {
  // The pointer is taken out as it is read, so a second interrupt finds null and ends the program.
  if (std::atomic<bool>* stop = stopInstead.exchange(nullptr)) {
    stop->store(true);
    return;
  }
  for (Slot& slot : slots) {
    const int folder = slot.folder.load(std::memory_order_acquire);
    if (folder >= 0) ::unlinkat(folder, slot.name, 0);
  }
  if (terminalLineOpen.load(std::memory_order_acquire) &&
      ::write(STDERR_FILENO, "\n", 1) < 0) {
    // Nothing more can be done about a terminal that cannot be written.
  }
  if (const char* sentence = sentenceOnInterrupt.load()) {
    std::size_t length = 0;
    while (sentence[length] != '\0') ++length;
    if (::write(STDERR_FILENO, sentence, length) < 0) {
      // As above.
    }
  }
  ::_exit(128 + signal);
}

}  // namespace

void EndCleanlyOnInterrupt() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = RemoveAndEnd;
  // Other signals wait while the handler runs: a SIGTERM during a SIGINT cannot enter it again
  // halfway.
  sigfillset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ::sigaction(signal, &action, nullptr);
  }
}

void KeepInterruptsOffThisThread() {
  sigset_t interrupts;
  sigemptyset(&interrupts);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    sigaddset(&interrupts, signal);
  }
  ::pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);
}

void SayOnInterrupt(const char* sentence) {
  sentenceOnInterrupt.store(sentence);
}

void SetTerminalLineOpen(bool open) {
  terminalLineOpen.store(open, std::memory_order_release);
}

StopOnInterrupt::StopOnInterrupt(std::atomic<bool>& stop) {
  stopInstead.store(&stop);
}

StopOnInterrupt::~StopOnInterrupt() { stopInstead.store(nullptr); }

RemovedOnInterrupt::RemovedOnInterrupt(const NativeFolder& folder,
                                       const std::filesystem::path& name) {
  const std::string& text = name.native();
  // The closing zero must fit too: 511 bytes are kept, 512 leave slot_ at -1.
  if (text.size() >= sizeof(Slot::name)) return;
  for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
    Slot& slot = slots[static_cast<std::size_t>(index)];
    bool expected = false;
    if (!slot.taken.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slot.name, text.c_str(), text.size() + 1);
    slot.folder.store(static_cast<int>(folder.handle()),
                      std::memory_order_release);
    slot_ = index;
    return;
  }
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
  if (slot_ < 0) return;
  Slot& slot = slots[static_cast<std::size_t>(slot_)];
  // Withdrawn before the slot is freed: the other way round, -1 could overwrite the folder of a
  // new owner.
  slot.folder.store(-1, std::memory_order_release);
  slot.taken.store(false, std::memory_order_release);
}

}  // namespace calvetor
