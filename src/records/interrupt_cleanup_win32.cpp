/*
 * Deletes the registered temporary files when the console reports an event such as Ctrl+C or its
 * closing, then ends the process. A RemovedOnInterrupt claims a slot, stores the full path and
 * arms it; the handler, on its own thread, deletes what is armed before it writes and exits. A
 * StopOnInterrupt takes the first event for its flag.
 */
#include <windows.h>

#include <array>
#include <cstring>
#include <atomic>
#include <string>

#include "records/interrupt_cleanup.hpp"
#include "records/windows_path.hpp"

namespace calvetor {
namespace {

// The console calls the handler on a thread of its own; a slot's path is
// complete before it is marked in use.
struct Slot {
  std::atomic<bool> taken{false};
  // Apart from `taken`, since a claimed slot's path may still be being written.
  std::atomic<bool> armed{false};
  std::wstring path;
};

std::array<Slot, 8> slots;
std::atomic<bool> terminalLineOpen{false};
std::atomic<const char*> sentenceOnInterrupt{nullptr};
std::atomic<std::atomic<bool>*> stopInstead{nullptr};

BOOL WINAPI RemoveAndEnd(DWORD event) {
  if (std::atomic<bool>* stop = stopInstead.exchange(nullptr)) {
    stop->store(true);
    // TRUE tells Windows the event is handled, so its default handler does not end the process.
    return TRUE;
  }
  for (Slot& slot : slots) {
    if (slot.armed.load(std::memory_order_acquire)) {
      DeleteFileW(slot.path.c_str());
    }
  }
  if (terminalLineOpen.load(std::memory_order_acquire)) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), "\r\n", 2, &written, nullptr);
  }
  if (const char* sentence = sentenceOnInterrupt.load()) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), sentence,
              static_cast<DWORD>(std::strlen(sentence)), &written, nullptr);
  }
  const bool interrupted = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  // 130 is 128 + 2, as for SIGINT; closing, logging off or shutting down gives 143, 128 + 15, as
  // for SIGTERM.
  ExitProcess(interrupted ? 130 : 143);
}

}  // namespace

void EndCleanlyOnInterrupt() { SetConsoleCtrlHandler(RemoveAndEnd, TRUE); }

void KeepInterruptsOffThisThread() {}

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
  for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
    Slot& slot = slots[static_cast<std::size_t>(index)];
    bool expected = false;
    if (!slot.taken.compare_exchange_strong(expected, true)) continue;
    slot.path = SystemPath(folder.path() / name);
    // Release pairs with the handler's acquire: a slot seen armed has its whole path.
    slot.armed.store(true, std::memory_order_release);
    slot_ = index;
    return;
  }
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
  if (slot_ < 0) return;
  Slot& slot = slots[static_cast<std::size_t>(slot_)];
  // Disarmed before it is freed, or a new owner could rewrite the path while the handler still
  // sees it armed.
  slot.armed.store(false, std::memory_order_release);
  slot.taken.store(false, std::memory_order_release);
}

}  // namespace calvetor
