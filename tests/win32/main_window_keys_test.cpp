// The keys and the mouse: Enter moves on like Tab and starts nothing, the
// destination box selects its whole text however it gains the focus.
#include <windows.h>

#include <gtest/gtest.h>

#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// EM_GETSEL gives the end as the position after the last selected character, so a wholly selected
// text of eight characters reads as 0 and 8.
std::pair<DWORD, DWORD> Selection(HWND box) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

class Win32WindowKeys : public ::testing::Test {
 protected:
  HWND box() const { return harness.handle(Control::TxtNomeArqDestino); }
  WindowHarness harness;
};

// Sets the focus anew for each pair, so that one wrong move does not spoil the next case. The
// pairs include buttons that would open a dialog, start the merge or close the window if Enter
// clicked them, which the checks after the loop would show.
TEST_F(Win32WindowKeys, EnterMovesTheFocusOnAndStartsNothing) {
  const struct {
    Control from;
    Control to;
  } cases[] = {
      {Control::CmdProcurar1, Control::CmdProcurar2},
      {Control::CboExceto, Control::TxtNomeArqDestino},
      {Control::TxtNomeArqDestino, Control::CmdExecutar},
      {Control::CmdExecutar, Control::CmdNovo},
      {Control::CmdFechar, Control::TxtCaminho1},
  };
  // The name is typed before the loop, so that a character added by Enter would show in the final
  // comparison.
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(ControlName(from));
    SetFocus(harness.handle(from));
    harness.press(VK_RETURN);
    EXPECT_EQ(GetFocus(), harness.handle(to));
  }
  EXPECT_TRUE(harness.messages.shown.empty()) << harness.lastMessage();
  EXPECT_TRUE(harness.dialogs.requests.empty());
  EXPECT_FALSE(harness.window().closed());
  EXPECT_EQ(harness.text(box()), L"Agrupado") << "no Enter typed in";
}

TEST_F(Win32WindowKeys, EnterFromTheListSelectsTheWholeDestinationName) {
  harness.type(Control::TxtNomeArqDestino, L"Agrupado Março");
  SetFocus(harness.handle(Control::CboExceto));
  harness.press(VK_RETURN);
  ASSERT_EQ(GetFocus(), box());
  // "Agrupado Março" has 8 + 1 + 5 = 14 characters; the ç counts as one in UTF-16.
  EXPECT_EQ(Selection(box()), std::make_pair(DWORD{0}, DWORD{14}));
}

TEST_F(Win32WindowKeys, AMouseClickIntoTheDestinationBoxSelectsItAll) {
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");
  // The focus starts on another control, so the click itself has to bring it into the box.
  SetFocus(harness.handle(Control::CmdNovo));
  harness.clickWithMouse(box());
  ASSERT_EQ(GetFocus(), box());
  EXPECT_EQ(Selection(box()), std::make_pair(DWORD{0}, DWORD{8}));

  harness.type(Control::TxtNomeArqDestino, L"Novo");
  EXPECT_EQ(harness.text(box()), L"Novo") << "the typing replaced the name";
}

TEST_F(Win32WindowKeys, AltAndTheMarkedLetterClicksTheButton) {
  // Alt+N: "&Novo" empties the boxes.
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");
  // Both messages are posted, not sent, so they wait in the queue until handleWaitingMessages is
  // called below; the text and the focus can be checked after that.
  PostMessageW(GetFocus(), WM_SYSKEYDOWN, 'N', 0x20000001);
  PostMessageW(GetFocus(), WM_SYSCHAR, L'n', 0x20000001);
  harness.handleWaitingMessages();
  EXPECT_EQ(harness.text(box()), L"");
  // Novo also puts the focus back on the first button, ready for a new pair of files.
  EXPECT_EQ(GetFocus(), harness.handle(Control::CmdProcurar1));
}

}  // namespace
}  // namespace calvetor
