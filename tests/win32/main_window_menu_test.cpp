// The window's menu bar under Wine, driven by window messages: its menus
// and entries as the flow's table has them, the keys that reach them, the
// manual in the browser (recorded, never started), "Sobre" and the entries
// of a run.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/about_text.hpp"
#include "flow/report_texts.hpp"
#include "records/wide_text.hpp"
#include "support/merge_waiting_to_be_cancelled.hpp"
#include "support/temp_dir.hpp"
#include "win32/control_ids.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Takes the place of the real browser and keeps each file it is asked to open. It answers true, as
// for a file that opened, so that the window has no failure to report.
class RecordingBrowser final : public Browser {
 public:
  bool open(HWND, const fs::path& file) override {
    opened.push_back(file);
    return true;
  }
  std::vector<fs::path> opened;
};

// The loops over the menu cover just what is listed here; a new command has to be added by hand.
constexpr MenuCommand kEveryCommand[] = {
    MenuCommand::CheckFile, MenuCommand::RepairFile, MenuCommand::MergeMonth,
    MenuCommand::Quit,      MenuCommand::Manual,     MenuCommand::About};

// Text beyond 127 characters is cut, and a position the menu lacks gives an empty string.
std::wstring TextOf(HMENU menu, UINT position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
  return text;
}

// The entries of a menu, by their captions and "-" for a separator.
std::vector<std::wstring> Entries(HMENU menu) {
  std::vector<std::wstring> entries;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    // Only the type is asked for, since it is what tells a separator from an entry; captions are
    // read by `TextOf`. The TRUE below makes `i` a position and not a command id.
    item.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
    entries.push_back((item.fType & MFT_SEPARATOR)
                          ? L"-"
                          : TextOf(menu, static_cast<UINT>(i)));
  }
  return entries;
}

bool Enabled(HWND window, MenuCommand command) {
  const UINT state = GetMenuState(
      GetMenu(window), static_cast<UINT>(MenuIdOf(command)), MF_BYCOMMAND);
  // An id that is not in the menu gives a state with all bits set, so it counts as not enabled.
  return (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

// Sends what Windows sends for a chosen entry: the id in the low word, and zero in the high word
// and in the last parameter. Messages that the command posted are then handled, so the caller sees
// its full effect.
void Choose(WindowHarness& harness, MenuCommand command) {
  SendMessageW(harness.window().handle(), WM_COMMAND,
               MAKEWPARAM(MenuIdOf(command), 0), 0);
  harness.handleWaitingMessages();
}

// A key pressed with Ctrl held, as the keyboard sends it.
void PressWithCtrl(WindowHarness& harness, WPARAM key) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // The high bit means "held down". It goes into this thread's key table, where the lookup of
  // keyboard shortcuts finds it.
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  harness.press(key);
  // Released again, or later keys of this thread would still count as pressed with Ctrl.
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
}

class Win32WindowMenu : public ::testing::Test {
 protected:
  Win32WindowMenu() { harness.window().setBrowser(browser); }

  // Declared before the harness, whose window uses this very object, so it is destroyed after the
  // window.
  RecordingBrowser browser;
  WindowHarness harness;
};

TEST_F(Win32WindowMenu, HoldsTheFlowsMenusAndEntries) {
  const HMENU bar = GetMenu(harness.window().handle());
  ASSERT_NE(bar, nullptr);
  // The captions are compared raw: "&" comes before the letter that Alt reaches, and the text
  // after a tab is the shortcut shown at the right. That text is only a label; the keys have tests
  // of their own.
  EXPECT_EQ(Entries(bar), (std::vector<std::wstring>{L"&Arquivo", L"A&juda"}));
  EXPECT_EQ(Entries(GetSubMenu(bar, 0)),
            (std::vector<std::wstring>{L"&Verificar arquivo…\tCtrl+K",
                                       L"&Corrigir arquivo…",
                                       L"A&grupar pastas…", L"-", L"&Sair"}));
  EXPECT_EQ(Entries(GetSubMenu(bar, 1)),
            (std::vector<std::wstring>{L"&Manual do Calvetor\tF1",
                                       L"&Sobre o Calvetor"}));
  for (MenuCommand command : kEveryCommand)
    EXPECT_TRUE(Enabled(harness.window().handle(), command));
}

TEST_F(Win32WindowMenu, TheFormKeepsItsSizeBelowTheMenu) {
  const HWND window = harness.window().handle();
  RECT inner{};
  GetClientRect(window, &inner);
  // 717 by 502 pixels. The client area leaves out the menu bar, so a bar that took its height from
  // the form would show here as a smaller bottom.
  EXPECT_EQ(inner.right, 10755 / 15);
  EXPECT_EQ(inner.bottom, 7530 / 15);
  MENUBARINFO menu{};
  menu.cbSize = sizeof menu;
  ASSERT_TRUE(GetMenuBarInfo(window, OBJID_MENU, 0, &menu));
  // The bar's rectangle is in screen coordinates, so the form's top left corner is converted to
  // them before the two are compared.
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The bar's rectangle takes in the line between it and the form.
  EXPECT_GT(menu.rcBar.bottom, menu.rcBar.top);
  EXPECT_LT(menu.rcBar.top, origin.y);
  EXPECT_LE(menu.rcBar.bottom, origin.y + 1) << "the form starts below it";
}

TEST_F(Win32WindowMenu, CtrlKOpensTheCheckDialog) {
  // The focus is on a button, not on the window itself: the shortcut has to work from inside the
  // form.
  SetFocus(harness.handle(Control::CmdProcurar1));
  PressWithCtrl(harness, 'K');
  ASSERT_EQ(harness.dialogs.requests.size(), 1u);
  EXPECT_EQ(harness.dialogs.requests[0].title, Widen(kCheckFileTitle));
}

TEST_F(Win32WindowMenu, CorrigirArquivoAsksForTheFile) {
  Choose(harness, MenuCommand::RepairFile);
  ASSERT_EQ(harness.dialogs.requests.size(), 1u);
  EXPECT_EQ(harness.dialogs.requests[0].title, Widen(kRepairFileTitle));
  // No file was set up for the dialog to return, and leaving it without one brings no message.
  EXPECT_TRUE(harness.messages.shown.empty()) << harness.lastMessage();
}

// The test program stands where calvetor.exe would: the manual is looked
// for beside it.
TEST_F(Win32WindowMenu, F1OpensTheManualBesideTheProgramOrSaysItIsMissing) {
  const fs::path manual = ProgramFolder() / "manual.html";
  // A manual left by an interrupted run would hide the missing case; removing a file that is not
  // there is no error.
  fs::remove(manual);
  SetFocus(harness.handle(Control::TxtNomeArqDestino));
  harness.press(VK_F1);
  EXPECT_TRUE(browser.opened.empty());
  EXPECT_EQ(
      harness.lastMessage(),
      "O manual do Calvetor não foi encontrado em " + PathText(manual) + ".");

  // The same window finds the file at the next key press, so the manual has to be looked for each
  // time and not once at the start.
  std::ofstream(manual) << "<html></html>";
  harness.press(VK_F1);
  // Removed before the checks, so that it is gone whatever they find.
  fs::remove(manual);
  EXPECT_EQ(browser.opened, std::vector<fs::path>{manual});
  // Still the one message from the first press: opening the manual adds none.
  EXPECT_EQ(harness.messages.shown.size(), 1u);
}

TEST_F(Win32WindowMenu, SobreShowsTheVersion) {
  Choose(harness, MenuCommand::About);
  ASSERT_EQ(harness.messages.shown.size(), 1u);
  const std::string& text = harness.messages.shown[0].text;
  // The line break is part of the comparison, so the version must end the first line: "1.2" would
  // not pass for "1.20".
  EXPECT_EQ(text.rfind("Calvetor " + std::string(ProgramVersion()) + "\n", 0),
            0u)
      << text;
  EXPECT_NE(text.find(kProgramPurpose), std::string::npos);
  EXPECT_NE(text.find("manual.html"), std::string::npos);
  EXPECT_EQ(harness.messages.shown[0].style, MessageStyle::Information);
  EXPECT_TRUE(browser.opened.empty());
}

TEST_F(Win32WindowMenu, SairClosesTheWindow) {
  Choose(harness, MenuCommand::Quit);
  // The window may close only after later messages, so they are handled until it has.
  harness.handleMessagesUntil([this] { return harness.window().closed(); });
}

TEST(Win32WindowMenuOfARun, NoEntryTakesClicksWhileAMergeWorks) {
  TempDir dir;
  WindowHarness harness(MergeWaitingToBeCancelled(), dir.path());
  std::ofstream(dir / "a.txt") << "x";
  std::ofstream(dir / "b.txt") << "y";
  harness.pick(Control::CmdProcurar1, dir / "a.txt");
  harness.pick(Control::CmdProcurar2, dir / "b.txt");
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");
  SendMessageW(harness.handle(Control::CmdExecutar), BM_CLICK, 0, 0);
  // Without a run at work, disabled entries would say nothing about it, so the test stops here if
  // none began.
  ASSERT_TRUE(harness.window().runInProgress());
  // "Sair" and the manual are refused as well, not only the entries that would start another run.
  for (MenuCommand command : kEveryCommand)
    EXPECT_FALSE(Enabled(harness.window().handle(), command));
  // The window going stops the merge.
}

}  // namespace
}  // namespace calvetor
