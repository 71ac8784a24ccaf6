#pragma once

#include "win32/main_window.hpp"

namespace calvetor {

// Takes the thread's messages until the window is closed, each seen by the
// window's keys first. Returns the program's exit status.
int RunMessageLoop(MainWindow& window);

// Handles the messages waiting now, the same way, and returns; for tests.
void HandleWaitingMessages(MainWindow& window);

}  // namespace calvetor
