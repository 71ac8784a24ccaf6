// The report window of a checked file: every finding in the table, read
// from the report as it is drawn, the chosen finding's line, the sort,
// "Salvar relatório…", "Fechar" and Esc, one window a file.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "flow/file_report.hpp"
#include "flow/report_texts.hpp"
#include "records/wide_text.hpp"
#include "report_files.hpp"
#include "support/csv_fields.hpp"
#include "support/temp_dir.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

class Win32ReportWindow : public ::testing::Test {
 protected:
  // Written anew for each test, so a test may rewrite the file without touching the others.
  void SetUp() override { WriteLines(file, LinesWithBadDate()); }

  // Drops the file on the main window and waits for its report.
  ReportWindow* open(const fs::path& path) {
    DropFile(harness.window().handle(), path);
    // When the file already has a report, the second condition holds from the start and only the
    // end of the run tells that the new check is over. Both are needed for a first drop as well as
    // a repeated one.
    harness.handleMessagesUntil([&] {
      return !harness.window().runInProgress() &&
             harness.window().reportWindow(path) != nullptr;
    });
    // Null here means that the wait gave up, which has already been counted as a failure; the
    // callers stop on it before using the pointer.
    return harness.window().reportWindow(path);
  }
  // The table as the flow makes it of the same file, to compare with.
  static ReportTable ExpectedTable(const fs::path& path) {
    // Checks the file again, apart from the window, so the expected rows do not come from what is
    // being tested. It reads the file as it is now: call it after the last WriteLines whose
    // findings are meant.
    return ReportTable(BuildFileReport(path).report);
  }
  static std::wstring Text(HWND window) {
    // Holds 1023 characters and the closing null; a longer text would come back cut, and the
    // comparison would fail.
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
  }

  // `file` and `harness` take their paths from it, so it has to stay ahead of them.
  TempDir dir;
  fs::path file = dir / "Loja Março.txt";
  WindowHarness harness{{}, dir.path()};
};

TEST_F(Win32ReportWindow, ShowsEveryFindingBesideTheMainWindow) {
  ReportWindow* report = open(file);
  ASSERT_NE(report, nullptr);
  const ReportTable expected = ExpectedTable(file);
  const HWND list = report->list();

  // Windows keeps an owned window above its owner and destroys it along with the owner.
  EXPECT_EQ(GetWindow(report->handle(), GW_OWNER), harness.window().handle());
  EXPECT_TRUE(IsWindowVisible(report->handle()));
  EXPECT_TRUE(IsWindowEnabled(harness.window().handle())) << "modeless";
  EXPECT_EQ(Text(report->handle()), Widen(ReportTitle(file)));
  EXPECT_EQ(Text(report->child(ReportWindow::kSummaryId)),
            Widen(ReportSummary(expected.report())));
  // IsWindowEnabled gives a BOOL, whose true value need not be 1; comparing with FALSE makes it a
  // bool that can stand beside `repairable`.
  EXPECT_EQ(IsWindowEnabled(report->child(ReportWindow::kRepairId)) != FALSE,
            expected.report().repairable);

  // With fewer than two rows, findings shown in the wrong order could not be noticed.
  ASSERT_GE(expected.rowCount(), 2u);
  ASSERT_EQ(RowCount(list), static_cast<int>(expected.rowCount()));
  for (std::size_t row = 0; row < expected.rowCount(); ++row) {
    for (std::size_t column = 0; column < kReportColumnCount; ++column) {
      const auto named = static_cast<ReportColumn>(column);
      EXPECT_EQ(CellText(list, static_cast<int>(row), named),
                expected.cellText(row, named))
          << "row " << row << ", column " << column;
    }
  }
  // Errors first: the date out of the calendar, its field on the line.
  EXPECT_EQ(ChosenRow(list), 0);
  EXPECT_EQ(CellText(list, 0, ReportColumn::Columns), "31-38");
  EXPECT_EQ(report->lineView().highlightFirst(), 31);
  EXPECT_EQ(report->lineView().highlightLast(), 38);
  EXPECT_EQ(Text(report->child(ReportWindow::kPlaceId)),
            Widen(FindingPlaceText(expected.finding(0))));
}

TEST_F(Win32ReportWindow, ARowChosenShowsItsLineAndASortKeepsIt) {
  ReportWindow* report = open(file);
  ASSERT_NE(report, nullptr);
  ReportTable expected = ExpectedTable(file);
  const HWND list = report->list();
  ASSERT_GE(expected.rowCount(), 2u);

  // Row 1, because row 0 is already chosen when the report opens and would pass without any
  // change. The state and its mask are the same, so just these two bits are set, and the list
  // tells its window as it would after a click.
  ListView_SetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED,
                        LVIS_SELECTED | LVIS_FOCUSED);
  harness.handleWaitingMessages();
  // Kept as a reference because the loop below knows this finding again by its address. That needs
  // sortBy to rearrange the rows and leave the findings themselves where they are.
  const check::Finding& chosen = expected.finding(1);
  EXPECT_EQ(Text(report->child(ReportWindow::kPlaceId)),
            Widen(FindingPlaceText(chosen)));
  EXPECT_EQ(report->lineView().highlightFirst(), chosen.firstColumn);
  EXPECT_EQ(report->lineView().highlightLast(), chosen.lastColumn);

  // The first click sorts upwards and the second turns the order round. `expected` gets one sortBy
  // for each click, so its direction changes in step with the list's.
  for (const int mark : {HDF_SORTUP, HDF_SORTDOWN}) {
    ClickHeader(list, ReportColumn::Line);
    harness.handleWaitingMessages();
    expected.sortBy(ReportColumn::Line);
    EXPECT_EQ(SortMark(list, ReportColumn::Line), mark);
    // The arrow must stand on one column at a time; the severity column, whose order the report
    // opens with, shows none after the click.
    EXPECT_EQ(SortMark(list, ReportColumn::Severity), 0);
    for (std::size_t row = 0; row < expected.rowCount(); ++row) {
      EXPECT_EQ(CellText(list, static_cast<int>(row), ReportColumn::Line),
                expected.cellText(row, ReportColumn::Line));
      // True for a single row of the table, wherever the sort has put it; the selection must have
      // moved there with the finding and not stayed at its old row number.
      if (&expected.finding(row) == &chosen) {
        EXPECT_EQ(ChosenRow(list), static_cast<int>(row)) << "kept chosen";
      }
    }
  }
}

TEST_F(Win32ReportWindow, SalvarRelatorioWritesTheTableAsCsv) {
  ReportWindow* report = open(file);
  ASSERT_NE(report, nullptr);
  const HWND save = report->child(ReportWindow::kSaveId);
  const fs::path csv = dir / "Relatório março.csv";

  // Cancelled: nothing written, nothing said.
  SendMessageW(save, BM_CLICK, 0, 0);
  // With no answer queued the scripted dialog returns nothing, as Cancel does, but still records
  // the request, so title and suggested name can be checked.
  harness.handleWaitingMessages();
  ASSERT_EQ(harness.dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(harness.dialogs.saveRequests[0].title, L"Salvar relatório");
  EXPECT_EQ(harness.dialogs.saveRequests[0].suggested,
            SuggestedReportPath(file));
  EXPECT_TRUE(harness.messages.shown.empty());

  // Queued before the click, since the dialog takes its answer while the click is being handled.
  harness.dialogs.saveAnswers.push_back(csv);
  SendMessageW(save, BM_CLICK, 0, 0);
  harness.handleWaitingMessages();
  EXPECT_EQ(harness.lastMessage(), ReportSavedMessage(csv));
  // The box belongs to the report window it was asked from, not to the main window.
  EXPECT_EQ(harness.messages.owners.back(), report->handle());
  const std::vector<std::string> lines = SplitCrLf(ReadBytes(csv));
  const ReportTable expected = ExpectedTable(file);
  // One line for the titles and one for each finding: 2 findings make 3 lines.
  ASSERT_EQ(lines.size(), expected.rowCount() + 1);
  const std::vector<std::string> titles(kReportColumnTitles.begin(),
                                        kReportColumnTitles.end());
  EXPECT_EQ(SplitCsv(lines[0]), titles);
  // A separator inside a text, if it were not quoted, would split that line into more fields than
  // there are columns.
  for (const std::string& line : lines)
    EXPECT_EQ(SplitCsv(line).size(), kReportColumnCount) << line;
  EXPECT_EQ(SplitCsv(lines[1])[0], expected.cellText(0, ReportColumn::Line));
}

TEST_F(Win32ReportWindow, TabGoesFromTheTableToTheButtons) {
  ReportWindow* report = open(file);
  ASSERT_NE(report, nullptr);
  // GetFocus answers for the calling thread alone, and a window gets the keyboard focus when it
  // becomes active, so the report is brought forward first.
  SetForegroundWindow(report->handle());
  EXPECT_EQ(GetFocus(), report->list()) << "the table has the focus";
  const HWND repair = report->child(ReportWindow::kRepairId);
  const HWND save = report->child(ReportWindow::kSaveId);
  const HWND close = report->child(ReportWindow::kCloseId);
  harness.press(VK_TAB);
  // Tab passes over a disabled control, and the repair button is enabled only for a report that
  // can be repaired.
  EXPECT_EQ(GetFocus(), IsWindowEnabled(repair) ? repair : save);
  // Both outcomes above go on from the same button, so the remaining steps do not depend on the
  // repair button.
  SetFocus(save);
  harness.press(VK_TAB);
  EXPECT_EQ(GetFocus(), close);
  harness.press(VK_TAB);
  EXPECT_EQ(GetFocus(), report->list()) << "and round again";
}

TEST_F(Win32ReportWindow, EscAndFecharCloseOnlyTheReport) {
  const struct {
    const char* way;
    bool escape;
  } ways[] = {{"Esc", true}, {"Fechar", false}};
  for (const auto& [way, escape] : ways) {
    ReportWindow* report = open(file);
    ASSERT_NE(report, nullptr) << way;
    // Copied before closing: afterwards the ReportWindow behind the pointer may be gone, while
    // IsWindow can still be asked about the handle.
    const HWND window = report->handle();
    if (escape) {
      SetForegroundWindow(window);
      // press sends the key to the control with the focus, so Esc reaches the report through its
      // table, where a user would be.
      SetFocus(report->list());
      harness.press(VK_ESCAPE);
    } else {
      SendMessageW(report->child(ReportWindow::kCloseId), BM_CLICK, 0, 0);
    }
    harness.handleMessagesUntil([&] { return !IsWindow(window); });
    EXPECT_EQ(harness.window().reportWindowCount(), 0u) << way;
    // Esc and the button must not reach the main window as a wish to close it too.
    EXPECT_FALSE(harness.window().closed()) << way;
  }
}

TEST_F(Win32ReportWindow, ASecondReportOfTheFileShowsInItsWindow) {
  ReportWindow* first = open(file);
  ASSERT_NE(first, nullptr);
  // The handle tells whether the second report reuses this window or opens another.
  const HWND window = first->handle();

  // The 90 lines gone: one error more.
  WriteLines(file, LinesWithBadDate(false));
  ReportWindow* again = open(file);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->handle(), window);
  EXPECT_EQ(harness.window().reportWindowCount(), 1u);
  // The table is built after the file was rewritten, so a window that still showed the rows of the
  // first check would have one too few.
  EXPECT_EQ(RowCount(again->list()),
            static_cast<int>(ExpectedTable(file).rowCount()));

  const fs::path other = dir / "Loja 2.txt";
  WriteLines(other, LinesWithBadDate());
  ReportWindow* second = open(other);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->handle(), window);
  EXPECT_EQ(harness.window().reportWindowCount(), 2u);
  // Each further report opens lower than the one before, so it does not cover the other's title
  // bar.
  RECT firstPlace{};
  RECT secondPlace{};
  GetWindowRect(window, &firstPlace);
  GetWindowRect(second->handle(), &secondPlace);
  EXPECT_GT(secondPlace.top, firstPlace.top) << "both titles show";

  // They go with the main window.
  const HWND secondWindow = second->handle();
  // Closing the main window ends both reports, so from here on only the handles are used and
  // neither ReportWindow pointer.
  harness.click(Control::CmdFechar);
  EXPECT_TRUE(harness.window().closed());
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindow(secondWindow));
  EXPECT_EQ(harness.window().reportWindowCount(), 0u);
}

}  // namespace
}  // namespace calvetor
