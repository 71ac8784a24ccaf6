// The line view as the screen shows it: the chosen finding's field on its
// own ground, under its columns of the ruler, scrolled into a narrow view. With
// CALVETOR_REPORT_PICTURE set to a file's path, the whole report window is
// saved there as a BMP (docs/report_windows_picture.sh makes the picture of the
// documentation).
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "check/valid_records.hpp"
#include "report_files.hpp"
#include "support/temp_dir.hpp"
#include "window_harness.hpp"
#include "window_picture.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// A file with a finding of each kind a user meets most: a date out of the
// calendar, a CFOP that does not exist, a state that does not exist, and
// reserved columns filled in.
std::vector<std::string> LinesOfManyFindings() {
  std::vector<std::string> lines = ValidBody();
  lines[IndexOf(lines, "50")].replace(30, 8, "20240345");
  lines[IndexOf(lines, "54")].replace(27, 4, "8102");
  lines[IndexOf(lines, "55")].replace(38, 2, "XP");
  lines[IndexOf(lines, "60M")].replace(120, 6, "ABCDEF");
  return WithTotals(lines);
}

class Win32ReportPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteLines(file, LinesOfManyFindings());
    DropFile(harness.window().handle(), file);
    harness.handleMessagesUntil(
        [&] { return !harness.window().runInProgress(); });
    report = harness.window().reportWindow(file);
    ASSERT_NE(report, nullptr) << harness.lastMessage();
  }
  // Chooses the row of the finding in `field` and draws the window.
  void choose(const std::string& field) {
    const HWND list = report->list();
    int chosen = -1;
    for (int row = 0; row < RowCount(list); ++row) {
      if (CellText(list, row, ReportColumn::Field) == field) chosen = row;
    }
    ASSERT_GE(chosen, 0) << field;
    ListView_SetItemState(list, chosen, LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    SetFocus(list);
    harness.handleWaitingMessages();
    RedrawWindow(report->handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  }

  TempDir dir;
  WindowHarness harness{{}, dir.path()};
  fs::path file = dir / "Loja Centro Março.txt";
  ReportWindow* report = nullptr;
};

TEST_F(Win32ReportPicture, TheChosenFieldStandsOnItsGroundUnderItsColumns) {
  choose("CFOP");
  const LineView& line = report->lineView();
  EXPECT_EQ(line.highlightFirst(), 28);
  EXPECT_EQ(line.highlightLast(), 31);
  const RECT field = line.fieldBox();
  ASSERT_GT(field.left, 2);
  const WindowPicture shown = TakePicture(line.handle(), false);
  ASSERT_LT(field.right, shown.width);
  // Inside the frame, above the characters; the column before it; the
  // ruler over it.
  EXPECT_EQ(shown.at(field.left + 2, field.top + 1), kFieldGround);
  EXPECT_EQ(shown.at(field.left - 2, field.top + 1), kLineGround);
  EXPECT_EQ(shown.at(field.left + 1, field.top - 2), kFieldRulerGround);

  if (const char* picture = std::getenv("CALVETOR_REPORT_PICTURE"))
    WriteBmp(TakePicture(report->handle(), true), picture);
}

TEST_F(Win32ReportPicture, ANarrowWindowScrollsTheLineToTheField) {
  SetWindowPos(report->handle(), nullptr, 0, 0, 700, 500,
               SWP_NOMOVE | SWP_NOZORDER);
  const HWND line = report->lineView().handle();
  choose("Brancos");  // the reserved columns 90-126, past a narrow view
  RECT client{};
  GetClientRect(line, &client);
  const RECT field = report->lineView().fieldBox();
  EXPECT_GT(GetScrollPos(line, SB_HORZ), 0);
  EXPECT_GE(field.left, 0);
  EXPECT_LE(field.right, client.right);

  choose("CFOP");  // columns 28-31: back to the left
  EXPECT_GE(report->lineView().fieldBox().left, 0);
  const WindowPicture shown = TakePicture(line, false);
  EXPECT_EQ(shown.at(report->lineView().fieldBox().left + 2,
                     report->lineView().fieldBox().top + 1),
            kFieldGround);
}

}  // namespace
}  // namespace calvetor
