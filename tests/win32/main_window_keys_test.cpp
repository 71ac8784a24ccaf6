// The keys and the mouse: Enter moves on like Tab and starts nothing, the
// destination box selects its whole text however it gains the focus.
#include <windows.h>

#include <gtest/gtest.h>

#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

std::pair<DWORD, DWORD> Selection(HWND box) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

class Win32WindowKeys : public ::testing::Test {
 protected:
  HWND Box() const { return harness.Handle(Control::TxtNomeArqDestino); }
  WindowHarness harness;
};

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
  harness.Type(Control::TxtNomeArqDestino, L"Agrupado");
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(ControlName(from));
    SetFocus(harness.Handle(from));
    harness.Press(VK_RETURN);
    EXPECT_EQ(GetFocus(), harness.Handle(to));
  }
  EXPECT_TRUE(harness.messages.shown.empty()) << harness.LastMessage();
  EXPECT_TRUE(harness.dialogs.requests.empty());
  EXPECT_FALSE(harness.Window().Closed());
  EXPECT_EQ(harness.Text(Box()), L"Agrupado") << "no Enter typed in";
}

TEST_F(Win32WindowKeys, EnterFromTheListSelectsTheWholeDestinationName) {
  harness.Type(Control::TxtNomeArqDestino, L"Agrupado Março");
  SetFocus(harness.Handle(Control::CboExceto));
  harness.Press(VK_RETURN);
  ASSERT_EQ(GetFocus(), Box());
  EXPECT_EQ(Selection(Box()), std::make_pair(DWORD{0}, DWORD{14}));
}

TEST_F(Win32WindowKeys, AMouseClickIntoTheDestinationBoxSelectsItAll) {
  harness.Type(Control::TxtNomeArqDestino, L"Agrupado");
  SetFocus(harness.Handle(Control::CmdNovo));
  harness.ClickWithMouse(Box());
  ASSERT_EQ(GetFocus(), Box());
  EXPECT_EQ(Selection(Box()), std::make_pair(DWORD{0}, DWORD{8}));

  harness.Type(Control::TxtNomeArqDestino, L"Novo");
  EXPECT_EQ(harness.Text(Box()), L"Novo") << "the typing replaced the name";
}

TEST_F(Win32WindowKeys, AltAndTheMarkedLetterClicksTheButton) {
  // Alt+N: "&Novo" empties the boxes.
  harness.Type(Control::TxtNomeArqDestino, L"Agrupado");
  PostMessageW(GetFocus(), WM_SYSKEYDOWN, 'N', 0x20000001);
  PostMessageW(GetFocus(), WM_SYSCHAR, L'n', 0x20000001);
  harness.HandleWaitingMessages();
  EXPECT_EQ(harness.Text(Box()), L"");
  EXPECT_EQ(GetFocus(), harness.Handle(Control::CmdProcurar1));
}

}  // namespace
}  // namespace calvetor
