/*
 * Pumps the thread's messages, either until WM_QUIT or only those already queued; both ways share
 * one handler, which translates and dispatches only what the window did not take as keys.
 */
#include "win32/message_loop.hpp"

namespace calvetor {

namespace {

void Handle(MainWindow& window, MSG& message) {
  if (window.translateKeys(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

int RunMessageLoop(MainWindow& window) {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Handle(window, message);
  // After WM_QUIT, wParam carries the code that was given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

void HandleWaitingMessages(MainWindow& window) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return;
    Handle(window, message);
  }
}

}  // namespace calvetor
