#include "win32/single_instance.hpp"

#include "flow/window_texts.hpp"
#include "records/wide_text.hpp"
#include "win32/window_texts_win32.hpp"

namespace calvetor {

// GetLastError must directly follow CreateMutexW; mutex_ is declared before held_, so it is
// initialised first.
SingleInstance::SingleInstance(const wchar_t* name)
    : mutex_(CreateMutexW(nullptr, FALSE, name)),
      held_(mutex_ == nullptr || GetLastError() != ERROR_ALREADY_EXISTS) {}

SingleInstance::~SingleInstance() {
  if (mutex_) CloseHandle(mutex_);
}

bool TellWhenAlreadyRunning(const SingleInstance& instance,
                            MessageBoxes& messages) {
  if (instance.held()) return false;
  messages.show(nullptr, Widen(kAlreadyRunningMessage), MessageStyle::Critical);
  // The user started the program to work with it: the running window
  // comes up where the new one would have, minimised or behind others.
  if (const HWND running = FindWindowW(kMainWindowClass, nullptr)) {
    if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
    SetForegroundWindow(running);
  }
  return true;
}

}  // namespace calvetor
