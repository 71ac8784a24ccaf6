// The main window's ways to a report: "Ver relatório" in the box after a
// merge whose check found problems, Ctrl+K, and a report's "Corrigir",
// which opens the repaired copy's report or says it is clean.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "check/valid_records.hpp"
#include "flow/report_texts.hpp"
#include "records/wide_text.hpp"
#include "report_files.hpp"
#include "support/temp_dir.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

class Win32ReportWays : public ::testing::Test {
 protected:
  // A drop or a key press can return while the check it started is still going on, so the tests
  // wait here before they look for a report.
  void waitForRuns() {
    harness.handleMessagesUntil(
        [this] { return !harness.window().runInProgress(); });
  }

  // Declared first because `file` and `harness` are built from it; members are destroyed in
  // reverse, so the main window goes before the folder does.
  TempDir dir;
  fs::path file = dir / "Loja.txt";
  WindowHarness harness{{}, dir.path()};
};

TEST_F(Win32ReportWays, TheMergeBoxOpensTheReportOnlyWhenAsked) {
  const fs::path origin = dir / "Origem.txt";
  const fs::path secondary = dir / "Secundário.txt";
  const fs::path merged = dir / "Agrupado.txt";
  // The refusal runs first, so no report window from an earlier turn can disturb the count of 0 it
  // expects.
  for (const bool viewReport : {false, true}) {
    // Without this the second turn would find the file the first one wrote.
    fs::remove(merged);
    harness.click(Control::CmdNovo);
    WriteLines(origin, WithTotals(ValidBody()));
    WriteLines(secondary, LinesWithBadDate());
    harness.messages.answerViewReport = viewReport;
    harness.pick(Control::CmdProcurar1, origin);
    harness.pick(Control::CmdProcurar2, secondary);
    harness.type(Control::TxtNomeArqDestino, L"Agrupado");
    // The harness does not reset this counter between turns, so it is compared with its value
    // before the click: 0 to 1, then 1 to 2.
    const std::size_t offeredBefore = harness.messages.offeredReport;
    harness.click(Control::CmdExecutar);

    EXPECT_EQ(harness.messages.offeredReport, offeredBefore + 1)
        << harness.lastMessage();
    // offerReport records its text through show, so the offer is the last entry of `shown`.
    EXPECT_EQ(harness.messages.shown.back().style, MessageStyle::Warning);
    ReportWindow* report = harness.window().reportWindow(merged);
    EXPECT_EQ(report != nullptr, viewReport);
    EXPECT_EQ(harness.window().reportWindowCount(), viewReport ? 1u : 0u);
  }
}

TEST_F(Win32ReportWays, CtrlKChecksTheFilePickedInItsDialog) {
  WriteLines(file, LinesWithBadDate());
  SetFocus(harness.handle(Control::CmdProcurar1));
  // K alone is no command.
  harness.press('K');
  EXPECT_TRUE(harness.dialogs.requests.empty());

  harness.dialogs.answers.push_back(file);
  // Posted key messages leave the thread's key state as it was, so Ctrl is set there by hand; 0x80
  // is the bit for a key held down. It has to stay set until press has handled its messages, and
  // is cleared afterwards so that later keys come without Ctrl.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  harness.press('K');
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  waitForRuns();

  ASSERT_EQ(harness.dialogs.requests.size(), 1u);
  EXPECT_EQ(harness.dialogs.requests[0].title, Widen(kCheckFileTitle));
  EXPECT_NE(harness.window().reportWindow(file), nullptr);
  EXPECT_TRUE(harness.messages.shown.empty()) << harness.lastMessage();
}

struct RepairCase {
  const char* name;
  std::vector<std::string> lines;
  bool copyHasFindings;
};

TEST_F(Win32ReportWays, CorrigirWritesTheCopyAndShowsWhatRemains) {
  const RepairCase cases[] = {
      {"the date stays", LinesWithBadDate(false), true},
      {"only the 90 lines were missing", ValidBody(), false},
  };
  const fs::path copy = dir / "Loja Corrigido.txt";
  for (const RepairCase& c : cases) {
    // The copy of the turn before must be gone, or its presence would prove nothing about this
    // one.
    fs::remove(copy);
    WriteLines(file, c.lines);
    harness.click(Control::CmdNovo);
    DropFile(harness.window().handle(), file);
    waitForRuns();
    ReportWindow* report = harness.window().reportWindow(file);
    ASSERT_NE(report, nullptr) << c.name;
    const HWND repair = report->child(ReportWindow::kRepairId);
    ASSERT_TRUE(IsWindowEnabled(repair)) << c.name;

    SendMessageW(repair, BM_CLICK, 0, 0);
    waitForRuns();
    EXPECT_TRUE(fs::exists(copy)) << c.name;
    ReportWindow* copyReport = harness.window().reportWindow(copy);
    EXPECT_EQ(copyReport != nullptr, c.copyHasFindings) << c.name;
    if (copyReport) {
      wchar_t summary[1024] = {};
      GetWindowTextW(copyReport->child(ReportWindow::kSummaryId), summary,
                     1024);
      // rfind from position 0 can match only at the start, so this tests a prefix.
      EXPECT_EQ(Narrow(summary).rfind("Cópia corrigida gravada em ", 0), 0u)
          << Narrow(summary);
      SendMessageW(copyReport->child(ReportWindow::kCloseId), BM_CLICK, 0, 0);
    } else {
      EXPECT_NE(harness.lastMessage().find("nenhum erro"), std::string::npos)
          << harness.lastMessage();
    }
    // Both reports are closed before the next case, which uses the same paths and must not find
    // windows left open by this one.
    SendMessageW(report->child(ReportWindow::kCloseId), BM_CLICK, 0, 0);
    harness.handleMessagesUntil(
        [this] { return harness.window().reportWindowCount() == 0; });
  }
}

}  // namespace
}  // namespace calvetor
