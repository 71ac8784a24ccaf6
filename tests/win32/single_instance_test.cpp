// One instance at a time: a second start is refused with the critical box,
// and an instance that was killed does not keep the program from starting.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "win32/single_instance.hpp"
#include "window_harness.hpp"
#include "win32/window_texts_win32.hpp"

namespace calvetor {
namespace {

// Both objects live in this process and differ only in order: the first takes the name, the second
// finds it taken. Each test has a name of its own, so that none meets an instance held by another
// or by the real program.
TEST(SingleInstance, TheSecondIsToldWithTheCriticalBoxAndEnds) {
  const wchar_t* name = L"Local\\Calvetor.Teste.Aviso";
  const SingleInstance first(name);
  const SingleInstance second(name);
  testing::RecordingMessageBoxes messages;
  // For the holder the answer is false and no box is shown; the caller may go on.
  EXPECT_FALSE(TellWhenAlreadyRunning(first, messages));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(TellWhenAlreadyRunning(second, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  // The blanks at both ends are part of the expected text.
  EXPECT_EQ(messages.shown[0].text, " O Programa já está em execução! ");
  EXPECT_EQ(messages.shown[0].style, MessageStyle::Critical);
  EXPECT_EQ(messages.owners[0], nullptr) << "no window exists yet";
}

TEST(SingleInstance, TheRunningWindowComesToTheFrontAfterTheMessage) {
  testing::WindowHarness harness;
  const HWND running = harness.window().handle();
  // Minimised first, so that the restored state checked below can come only from the call under
  // test.
  ShowWindow(running, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(running));
  const wchar_t* name = L"Local\\Calvetor.Teste.Frente";
  const SingleInstance first(name);
  const SingleInstance second(name);
  testing::RecordingMessageBoxes messages;

  EXPECT_TRUE(TellWhenAlreadyRunning(second, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(IsIconic(running));
  EXPECT_EQ(GetForegroundWindow(), running);
}

TEST(SingleInstance, HeldByOneUntilItGoes) {
  const wchar_t* name = L"Local\\Calvetor.Teste.Instancia";
  auto first = std::make_unique<SingleInstance>(name);
  EXPECT_TRUE(first->held());
  // This temporary is gone at the end of the statement. Having failed to get the name, it must not
  // take it from `first` either when it goes.
  EXPECT_FALSE(SingleInstance(name).held());
  // Destroying the holder frees the name, and the next try gets it.
  first.reset();
  EXPECT_TRUE(SingleInstance(name).held());
}

// calvetor.exe itself, started as the user starts it.
class Started {
 public:
  Started() {
    // The quotes keep a path with blanks in one piece, as the program's name is read from the
    // command line. The string is a local, writable one because CreateProcessW may change the
    // buffer it is given.
    std::wstring command = L"\"" + std::wstring(CALVETOR_WINDOW_EXE) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process_))
      ADD_FAILURE() << "calvetor.exe did not start: " << GetLastError();
  }
  ~Started() {
    // A wait of zero only asks whether the process still runs. One left over by a failed check is
    // ended here, so it cannot hold the instance against later tests.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }

  // Its shown top-level window of the class, or null.
  HWND find(const wchar_t* type) const {
    // The callback captures nothing, as EnumWindows takes a plain function pointer; what it looks
    // for and what it finds travel through this struct.
    struct Search {
      DWORD process;
      const wchar_t* type;
      HWND found;
    } search{process_.dwProcessId, type, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* wanted = reinterpret_cast<Search*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          wchar_t type[64] = {};
          GetClassNameW(window, type, 64);
          // The process is compared too, since another program may show a window of the same
          // class. FALSE ends the search at the first match.
          if (owner == wanted->process && IsWindowVisible(window) &&
              lstrcmpW(type, wanted->type) == 0) {
            wanted->found = window;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  // Waits for the window; null if the program ends first.
  HWND waitForWindow(const wchar_t* type) const {
    // The wait of 50 ms is both the pause between two looks and the test for the program's end.
    // There is no time limit: a program that runs on without showing the window keeps this
    // waiting.
    while (WaitForSingleObject(process_.hProcess, 50) == WAIT_TIMEOUT)
      if (const HWND found = find(type)) return found;
    return nullptr;
  }

  DWORD waitForEnd() const {
    // Waits without limit, so the program must have been told to end before this is called.
    WaitForSingleObject(process_.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }

  void kill() const {
    TerminateProcess(process_.hProcess, 9);
    // TerminateProcess returns before the process is gone; without this wait the next start could
    // still find the instance held.
    WaitForSingleObject(process_.hProcess, INFINITE);
  }

 private:
  PROCESS_INFORMATION process_{};
};

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

TEST(SingleInstance, ASecondStartIsRefusedAndAKilledOneFreesTheProgram) {
  const Started first;
  // The first must have its window up before the second starts, or the two would race for the
  // instance.
  ASSERT_NE(first.waitForWindow(kMainWindowClass), nullptr);

  const Started second;
  // `#32770` is the system's class for dialogs, message boxes among them.
  const HWND box = second.waitForWindow(L"#32770");
  ASSERT_NE(box, nullptr) << "the refusal's box";
  EXPECT_EQ(TextOf(box), L"Calvetor");
  EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)),
            L" O Programa já está em execução! ");
  EXPECT_EQ(second.find(kMainWindowClass), nullptr) << "no window of its own";
  // Answers the box as its "OK" would; until it closes, the second program does not end.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(second.waitForEnd(), 0u);

  // Killed, the first runs none of its own closing code, so the third start shows that the
  // instance is freed even so.
  first.kill();
  const Started third;
  const HWND window = third.waitForWindow(kMainWindowClass);
  ASSERT_NE(window, nullptr) << "started after the killed one";
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(third.waitForEnd(), 0u);
}

}  // namespace
}  // namespace calvetor
