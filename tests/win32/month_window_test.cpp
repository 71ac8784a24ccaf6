// The "Agrupar pastas" window under Wine, driven by window messages:
// opened from the menu, its folders filled through "Procurar", the pair
// shown before anything is written, then merged from the sample files and
// its outcome shown.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/wide_text.hpp"
#include "support/temp_dir.hpp"
#include "win32/control_ids.hpp"
#include "win32/month_window.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Row and column count from zero, so column 5 is the sixth. The buffer starts zeroed and takes at
// most 511 characters; longer text comes back cut.
std::wstring Cell(HWND table, int row, int column) {
  wchar_t text[512] = {};
  ListView_GetItemText(table, row, column, text, 512);
  return text;
}

// The member initialisers run in declaration order before the constructor's body: `dir` must stand
// first, since the three paths are built from it. `harness` is declared last and so is destroyed
// first, while the temporary folder still exists. `destination` is only a path here; no folder is
// made for it, so a test can tell whether a merge made it.
class Win32MonthWindow : public ::testing::Test {
 protected:
  Win32MonthWindow() {
    fs::create_directories(origins);
    fs::create_directories(secondaries);
    const fs::path samples(CALVETOR_SAMPLES);
    fs::copy_file(samples / "origem.txt", origins / "origem.txt");
    fs::copy_file(samples / "secundario.txt", secondaries / "secundario.txt");
  }

  MonthWindow* open() {
    // Sent, not posted: the menu's handler has run by the time this returns, and the next line
    // handles what it left in the queue.
    SendMessageW(harness.window().handle(), WM_COMMAND,
                 MAKEWPARAM(MenuIdOf(MenuCommand::MergeMonth), 0), 0);
    harness.handleWaitingMessages();
    return harness.window().monthWindow();
  }
  void click(MonthWindow* month, MonthControl control) {
    SendMessageW(month->child(MonthWindow::IdOf(control)), BM_CLICK, 0, 0);
    // A click that starts a run returns only when the run is over, so a test may read the outcome
    // on its next line.
    harness.handleMessagesUntil([month] { return !month->runInProgress(); });
  }
  void fillFolders(MonthWindow* month) {
    // The answers are handed out from the front, one to each dialog, so the clicks below must keep
    // this order: origins, secondaries, destination.
    harness.dialogs.folderAnswers = {origins, secondaries, destination};
    click(month, MonthControl::BrowseOrigins);
    click(month, MonthControl::BrowseSecondaries);
    click(month, MonthControl::BrowseDestination);
  }
  HWND table(MonthWindow* month) const {
    return month->child(MonthWindow::kTableId);
  }

  TempDir dir;
  fs::path origins = dir / "origens";
  fs::path secondaries = dir / "secundários";
  fs::path destination = dir / "destino";
  WindowHarness harness;
};

TEST_F(Win32MonthWindow, OpensFromTheMenu) {
  MonthWindow* month = open();
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(harness.text(month->handle()), L"Agrupar pastas");
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(table(month))), 6);
  EXPECT_EQ(
      harness.text(month->child(MonthWindow::IdOf(MonthControl::Record51Box))),
      L"Gravar também a cópia sem registro 51");
  // With the window already open, the menu gives back the same one and makes no second.
  EXPECT_EQ(open(), month);
}

TEST_F(Win32MonthWindow, ProcurarFillsTheFoldersAndThePairShows) {
  MonthWindow* month = open();
  ASSERT_NE(month, nullptr);
  fillFolders(month);
  EXPECT_EQ(harness.text(
                month->child(MonthWindow::IdOf(MonthControl::DestinationBox))),
            destination.wstring());
  ASSERT_EQ(ListView_GetItemCount(table(month)), 1);
  EXPECT_EQ(Cell(table(month), 0, 1), L"12.345.678/0001-95");
  EXPECT_EQ(Cell(table(month), 0, 3), L"origem.txt");
  EXPECT_EQ(Cell(table(month), 0, 5), L"pronto");
  // Listing the pair must leave the disk alone: the destination folder is still not there.
  EXPECT_FALSE(fs::exists(destination));
}

TEST_F(Win32MonthWindow, ExecutarMergesTheSamplesAndFecharHidesIt) {
  MonthWindow* month = open();
  ASSERT_NE(month, nullptr);
  fillFolders(month);
  click(month, MonthControl::Execute);
  EXPECT_EQ(Cell(table(month), 0, 5), L"agrupado");
  EXPECT_TRUE(fs::exists(destination / "origem.txt"));
  // The outcome is told in the table's last column, with no box; the button must also come back
  // for another run.
  EXPECT_TRUE(harness.messages.shown.empty()) << harness.lastMessage();
  EXPECT_TRUE(
      IsWindowEnabled(month->child(MonthWindow::IdOf(MonthControl::Execute))));

  const fs::path csv = dir / "mês.csv";
  harness.dialogs.saveAnswers = {csv};
  click(month, MonthControl::SaveReport);
  // `\xED` is "í" as the single byte of Windows-1252; in UTF-8 it would be the two bytes C3 AD,
  // and this would fail. Searching backwards from position 0 can match only at the very start, so
  // 0 means the file begins with this header.
  EXPECT_EQ(ReadBytes(csv).rfind("Empresa;CNPJ;Per\xEDodo;", 0), 0u);

  click(month, MonthControl::Close);
  EXPECT_EQ(harness.window().monthWindow(), nullptr);
}

}  // namespace
}  // namespace calvetor
