// The program's start: one instance at a time, then the main window.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "records/interrupt_cleanup.hpp"
#include "records/native_file.hpp"
#include "win32/main_window.hpp"
#include "win32/message_loop.hpp"
#include "win32/single_instance.hpp"
#include "win32/user_folders.hpp"
#include "win32/window_texts_win32.hpp"

// The instance check comes before the main window is built, so a second start returns 0 without
// one. Locals are destroyed in reverse order: the window goes before the dialogs and message boxes
// it holds by reference, and `instance` lasts until the message loop has ended and the window is
// gone.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  calvetor::KeepRunningPastFileSizeLimit();
  calvetor::EndCleanlyOnInterrupt();
  const INITCOMMONCONTROLSEX controls{
      sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);

  calvetor::SystemMessageBoxes messages;
  const calvetor::SingleInstance instance(calvetor::kInstanceMutexName);
  if (calvetor::TellWhenAlreadyRunning(instance, messages)) return 0;
  calvetor::SystemFileDialogs dialogs;
  calvetor::MainWindow window(messages, dialogs,
                              calvetor::DialogFolderAtStart());
  window.show();
  return calvetor::RunMessageLoop(window);
}
