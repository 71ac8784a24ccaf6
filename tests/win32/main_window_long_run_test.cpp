// A run that lasts, through the real window: the window keeps handling its
// messages while the run works on its own thread, the progress box comes up
// over it, and the box's "Cancelar" stops the run. The engine here reports
// 42% and then waits to be cancelled, and the box's delay is none, so that
// nothing depends on how fast the machine is. A report's "Corrigir" shows
// its box over that report.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "flow/window_texts.hpp"
#include "report_files.hpp"
#include "support/merge_waiting_to_be_cancelled.hpp"
#include "support/temp_dir.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Each value is one way for the user to stop the run; the test below runs once for each.
enum class CancelWay { Button, EscKey, CloseBox };

class Win32WindowLongRun : public ::testing::TestWithParam<CancelWay> {
 protected:
  TempDir dir;
  WindowHarness harness{MergeWaitingToBeCancelled(), dir.path()};
};

TEST_P(Win32WindowLongRun, TheProgressBoxShowsAndCancelWritesNothing) {
  // The contents do not matter: the setup's `pairRefusal` accepts any pair and its merge never
  // reads the files.
  WriteBytes(dir / "a.txt", "x");
  WriteBytes(dir / "b.txt", "y");
  harness.pick(Control::CmdProcurar1, dir / "a.txt");
  harness.pick(Control::CmdProcurar2, dir / "b.txt");
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");
  // `SendMessageW` returns once the click is handled, while the merge still waits on its own
  // thread.
  SendMessageW(harness.handle(Control::CmdExecutar), BM_CLICK, 0, 0);

  MainWindow& window = harness.window();
  // The box is created, shown and moved by messages to this thread, so the test has to keep
  // handling them. Waiting for 42 as well as for visibility makes sure that the reported progress
  // has arrived before the texts are compared.
  harness.handleMessagesUntil([&] {
    const HWND box = window.progressHandle();
    return box && IsWindowVisible(box) &&
           SendMessageW(GetDlgItem(box, 11), PBM_GETPOS, 0, 0) == 42;
  });
  const HWND box = window.progressHandle();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(harness.text(GetDlgItem(box, 10)), L"Agrupando… 42%");
  EXPECT_EQ(harness.text(box), L"Calvetor");
  EXPECT_EQ(GetWindow(box, GW_OWNER), window.handle());
  EXPECT_FALSE(IsWindowEnabled(window.handle())) << "modal over the window";
  EXPECT_TRUE(window.busyPointer());

  // The window cannot be closed while the run works.
  SendMessageW(window.handle(), WM_CLOSE, 0, 0);
  // Fatal, because the steps below still work through this window.
  ASSERT_FALSE(window.closed());

  switch (GetParam()) {
    case CancelWay::Button:
      EXPECT_EQ(harness.text(GetDlgItem(box, IDCANCEL)), L"Cancelar");
      SendMessageW(GetDlgItem(box, IDCANCEL), BM_CLICK, 0, 0);
      break;
    case CancelWay::EscKey:
      // The focus goes into the box first, so that Esc is pressed there and not in the disabled
      // main window.
      SetFocus(GetDlgItem(box, IDCANCEL));
      harness.press(VK_ESCAPE);
      break;
    case CancelWay::CloseBox:
      SendMessageW(box, WM_CLOSE, 0, 0);
      break;
  }
  // Each way only asks for the cancel; the run ends later on its own thread, and the window learns
  // of it through a message.
  harness.handleMessagesUntil([&] { return !window.runInProgress(); });

  EXPECT_EQ(harness.lastMessage(), kRunCancelledMessage);
  EXPECT_FALSE(IsWindowVisible(box));
  EXPECT_TRUE(IsWindowEnabled(window.handle()));
  EXPECT_FALSE(window.busyPointer());
  // The merge used here creates no file, so one found now would come from the window's own
  // handling.
  EXPECT_FALSE(fs::exists(dir / "Agrupado.txt"));
}

TEST(Win32WindowEndOfSession, AWorkingRunIsStoppedBeforeWindowsEndsTheProgram) {
  TempDir dir;
  // Atomic because the run's thread sets it and the test's thread reads it. It is declared before
  // the harness, so it outlives the window whose run refers to it.
  std::atomic<bool> stopped = false;
  RunSetup setup = MergeWaitingToBeCancelled();
  // The waiting merge is copied into the lambda, since this assignment replaces it in `setup` and
  // `setup` itself is moved away below.
  setup.steps.merge = [&,
                       merge = setup.steps.merge](const MergeRequest& request) {
    MergeOutcome outcome = merge(request);
    stopped = true;
    return outcome;
  };
  WindowHarness harness(std::move(setup), dir.path());
  WriteBytes(dir / "a.txt", "x");
  harness.pick(Control::CmdProcurar1, dir / "a.txt");
  // The same file serves as both inputs, which works because `pairRefusal` is replaced.
  harness.pick(Control::CmdProcurar2, dir / "a.txt");
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");
  SendMessageW(harness.handle(Control::CmdExecutar), BM_CLICK, 0, 0);
  ASSERT_TRUE(harness.window().runInProgress());

  // Once this message is answered Windows may end the process, so its handler has to cancel the
  // run and wait for it. No messages are handled between this call and the checks, so the run
  // cannot have ended later.
  SendMessageW(harness.window().handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_TRUE(stopped) << "the run ended before the message returned";
  EXPECT_FALSE(harness.window().runInProgress());
}

TEST(Win32WindowCorrigir, ShowsItsProgressOverItsReportAndCancelWritesNothing) {
  TempDir dir;
  WindowHarness harness(RepairWaitingToBeCancelled(), dir.path());
  const fs::path file = dir / "Loja.txt";
  // Without its 90 lines: "Corrigir" has something to mend.
  WriteLines(file, LinesWithBadDate(false));
  // Dropping the file starts a check, which is a run as well. Only the repair step is replaced in
  // this setup, so the check ends by itself and leaves the report.
  DropFile(harness.window().handle(), file);
  MainWindow& window = harness.window();
  harness.handleMessagesUntil([&] { return !window.runInProgress(); });
  ReportWindow* report = window.reportWindow(file);
  ASSERT_NE(report, nullptr);
  const HWND repair = report->child(ReportWindow::kRepairId);
  const HWND save = report->child(ReportWindow::kSaveId);
  // A disabled button would ignore the click, and the wait for the progress box below would have
  // nothing to wait for.
  ASSERT_TRUE(IsWindowEnabled(repair));

  SendMessageW(repair, BM_CLICK, 0, 0);
  harness.handleMessagesUntil([&] {
    const HWND box = window.progressHandle();
    return box && IsWindowVisible(box) &&
           SendMessageW(GetDlgItem(box, 11), PBM_GETPOS, 0, 0) == 42;
  });
  const HWND box = window.progressHandle();
  EXPECT_EQ(harness.text(GetDlgItem(box, 10)), L"Corrigindo… 42%");
  // Over the report, where the click was, and modal there.
  EXPECT_EQ(GetWindow(box, GW_OWNER), report->handle());
  // The report is disabled as a whole, and its two buttons are disabled on their own besides.
  EXPECT_FALSE(IsWindowEnabled(report->handle()));
  EXPECT_FALSE(IsWindowEnabled(repair));
  EXPECT_FALSE(IsWindowEnabled(save));
  EXPECT_TRUE(report->held());

  SendMessageW(GetDlgItem(box, IDCANCEL), BM_CLICK, 0, 0);
  harness.handleMessagesUntil([&] { return !window.runInProgress(); });

  EXPECT_EQ(harness.lastMessage(), kRunCancelledMessage);
  EXPECT_FALSE(IsWindowVisible(box));
  // Everything the run held back is given back after the cancel, so the user can try again.
  EXPECT_TRUE(IsWindowEnabled(report->handle()));
  EXPECT_TRUE(IsWindowEnabled(repair));
  EXPECT_TRUE(IsWindowEnabled(save));
  EXPECT_FALSE(report->held());
  // The whole folder is compared, so neither a repaired copy nor a temporary file may remain.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"Loja.txt"});
}

// The last part of each test's name, as in
// "EachWay/Win32WindowLongRun.TheProgressBoxShowsAndCancelWritesNothing/Esc". GoogleTest needs
// these to be unique and made of letters, digits or underscores.
std::string NameOf(const ::testing::TestParamInfo<CancelWay>& info) {
  switch (info.param) {
    case CancelWay::Button:
      return "Cancelar";
    case CancelWay::EscKey:
      return "Esc";
    case CancelWay::CloseBox:
      return "closeBox";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(EachWay, Win32WindowLongRun,
                         ::testing::Values(CancelWay::Button, CancelWay::EscKey,
                                           CancelWay::CloseBox),
                         NameOf);

}  // namespace
}  // namespace calvetor
