/*
 * Finds out through a named mutex whether the program already runs, and tells the user if so.
 */
#include "win32/single_instance.hpp"

#include "flow/window_texts.hpp"
#include "records/wide_text.hpp"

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
  return true;
}

}  // namespace calvetor
