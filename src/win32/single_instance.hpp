#pragma once

#include <windows.h>

#include "win32/message_boxes.hpp"

namespace calvetor {

// The mark of a running instance: a named mutex, which the system closes
// with the process that holds it, so that an instance that crashed or was
// killed never keeps the program from starting again.
class SingleInstance {
 public:
  explicit SingleInstance(const wchar_t* name);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another instance holds the mark. A mark that cannot be made
  // at all must not keep the user from working: that counts as held.
  bool held() const { return held_; }

 private:
  HANDLE mutex_ = nullptr;
  bool held_ = false;
};

// True when another instance runs: the user has been told so with the
// critical box, the running instance's window has come to the front, and
// the program is to end without a window.
bool TellWhenAlreadyRunning(const SingleInstance& instance,
                            MessageBoxes& messages);

}  // namespace calvetor
