// The window as it opens, at 96 DPI: every control where the layout puts
// it, its caption, font, the list's entries and the tab order.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/control_ids.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// GetWindowRect answers in screen coordinates. Mapping from the null window turns them into the
// main window's client coordinates, and the 2 makes both corners of the rectangle move. Controls
// inside a frame are thereby measured from the same origin as the others.
RECT PlaceInWindow(HWND window, HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// A twip is 1/1440 inch, so a pixel at 96 DPI is 1440 / 96 = 15 twips.
struct Expected {
  const char* name;
  int id;
  const wchar_t* caption;  // null for boxes and the list
  // In twips, within the window; a control in a frame adds the frame's place.
  int left, top, width, height;
};

// Tops of the three frames, added to the tops of the controls inside them: the first button stands
// at 1680 + 360 = 2040 twips, or 136 pixels. The frames start at left 0, so the left values need
// no such sum.
constexpr int kFrame1Top = 1680;
constexpr int kFrame2Top = 2880;
constexpr int kFrame3Top = 4440;

// The two text labels are not listed, because their size follows their text and not the layout;
// they have a test of their own.
const Expected kControls[] = {
    {"CmdProcurar1", IdOf(Control::CmdProcurar1), L"Procurar", 120,
     kFrame1Top + 360, 1215, 375},
    {"CmdProcurar2", IdOf(Control::CmdProcurar2), L"Procurar", 120,
     kFrame2Top + 360, 1215, 375},
    {"CboExceto", IdOf(Control::CboExceto), nullptr, 9120, kFrame2Top + 840,
     1335, 360},
    {"TxtNomeArqDestino", IdOf(Control::TxtNomeArqDestino), nullptr, 120,
     kFrame3Top + 360, 10335, 375},
    {"CmdExecutar", IdOf(Control::CmdExecutar), L"&Executar", 6600, 6720, 1215,
     735},
    {"CmdNovo", IdOf(Control::CmdNovo), L"&Novo", 8040, 6720, 1215, 735},
    {"CmdFechar", IdOf(Control::CmdFechar), L"&Fechar", 9480, 6720, 1215, 735},
    {"Frame1", kFrame1Id, L"1 - Arquivo Origem:", 0, kFrame1Top, 10695, 975},
    {"Frame2", kFrame2Id, L"2 - Arquivo Secundário:", 0, kFrame2Top, 10695,
     1335},
    {"Frame3", kFrame3Id, L"3 - Arquivo Destino:", 0, kFrame3Top, 10695, 975},
    {"TxtCaminho1", IdOf(Control::TxtCaminho1), nullptr, 1560, kFrame1Top + 360,
     8895, 375},
    {"TxtCaminho2", IdOf(Control::TxtCaminho2), nullptr, 1560, kFrame2Top + 360,
     8895, 375},
    {"CmdExcluir", IdOf(Control::CmdExcluir), L"Excluir Registro 51", 120, 6720,
     1215, 735},
    {"Image1", kImage1Id, nullptr, 0, 0, 10800, 1155},
};

// The harness must be declared before the handle, since members are initialised in order and the
// handle is taken from the harness.
class Win32WindowLayout : public ::testing::Test {
 protected:
  WindowHarness harness;
  HWND window = harness.window().handle();
};

TEST_F(Win32WindowLayout, EveryControlStandsWhereTheLayoutPutsIt) {
  // An assertion, because the divisions by 15 below hold at 96 DPI and every comparison would fail
  // at another.
  ASSERT_EQ(GetDpiForWindow(window), 96u) << "the table is at 96 DPI";
  for (const Expected& control : kControls) {
    SCOPED_TRACE(control.name);
    const HWND handle = harness.child(control.id);
    ASSERT_NE(handle, nullptr);
    const RECT place = PlaceInWindow(window, handle);
    // The table's measures are multiples of 15, so nothing is rounded here: a width of 1215 twips
    // is exactly 81 pixels.
    EXPECT_EQ(place.left, control.left / 15);
    EXPECT_EQ(place.top, control.top / 15);
    EXPECT_EQ(place.right - place.left, control.width / 15);
    EXPECT_EQ(place.bottom - place.top, control.height / 15);
    if (control.caption) {
      EXPECT_EQ(harness.text(handle), control.caption);
    }
  }
}

TEST_F(Win32WindowLayout, OnAMonitorOfAnotherDpiEverythingIsScaled) {
  // As Windows tells a window moved to a monitor at 150%.
  RECT suggested{0, 0, 1200, 900};
  // Sending the message by hand lets the test run without a second monitor. The new DPI travels in
  // both halves of the first parameter, the suggested rectangle in the second.
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  for (const Expected& control : kControls) {
    SCOPED_TRACE(control.name);
    const RECT place = PlaceInWindow(window, harness.child(control.id));
    // Half pixels round to the nearest.
    const auto at150 = [](int twips) { return MulDiv(twips, 144, 1440); };
    // At 144 DPI a pixel is 10 twips, so halves do occur: 1215 twips are 121.5 pixels and must
    // come out as 122, where plain integer division would give 121.
    EXPECT_EQ(place.left, at150(control.left));
    EXPECT_EQ(place.top, at150(control.top));
    EXPECT_EQ(place.right - place.left, at150(control.width));
    EXPECT_EQ(place.bottom - place.top, at150(control.height));
  }
  RECT inner{};
  GetClientRect(window, &inner);
  // The client width follows the scaled layout, 1075.5 rounded to 1076, and not the 1200 pixels of
  // the suggested rectangle.
  EXPECT_EQ(inner.right, MulDiv(10755, 144, 1440));
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(
                 harness.handle(Control::CmdNovo), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  // A point is 1/72 inch: 9.75 * 144 / 72 = 19.5, rounded to 20. The minus sign asks for the
  // height of the characters without the internal leading.
  EXPECT_EQ(font.lfHeight, -20) << "9.75 points at 144 DPI";
}

TEST_F(Win32WindowLayout, LabelsAreSizedToTheirTextBesideTheirControls) {
  const RECT label1 = PlaceInWindow(window, harness.child(kLabel1Id));
  // 8940 / 15 = 596, which is 12 pixels short of the list's left edge at 9120 / 15 = 608. The
  // right edge is the fixed one here, as the label's width depends on its text.
  EXPECT_EQ(label1.right, (4080 + 4860) / 15) << "ends left of the list";
  EXPECT_EQ(label1.top, (kFrame2Top + 960) / 15);
  EXPECT_EQ(harness.text(harness.child(kLabel1Id)),
            L"Agrupar todos registros, com exceção do Registro :");
  const RECT label2 = PlaceInWindow(window, harness.child(kLabel2Id));
  EXPECT_EQ(label2.left, 3720 / 15);
  EXPECT_EQ(label2.top, 7080 / 15);
  EXPECT_EQ(harness.text(harness.child(kLabel2Id)),
            L"Atualizado em 05/11/2020");
  // Only lower bounds, since the exact size of a text varies with the font's metrics; a label left
  // without a size would still fail.
  for (const RECT& label : {label1, label2}) {
    EXPECT_GT(label.right - label.left, 100);
    EXPECT_GT(label.bottom - label.top, 10);
  }
}

TEST_F(Win32WindowLayout, TheWindowHasItsCaptionSizeAndOnlyTheCloseBox) {
  EXPECT_EQ(harness.text(window), L" MENU PRINCIPAL - Varnelo - 2020");
  RECT inner{};
  GetClientRect(window, &inner);
  // The client area leaves out the caption and the borders, so the size does not depend on the
  // Windows theme: 717 by 502 pixels.
  EXPECT_EQ(inner.right, 10755 / 15);
  EXPECT_EQ(inner.bottom, 7530 / 15);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  // Any one of the three bits makes this fail.
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_NE(GetClassLongPtrW(window, GCLP_HICON), 0u) << "the program's icon";
}

TEST_F(Win32WindowLayout, ControlsAreBoldArialAndTheDateLabelIsLargerAndRed) {
  const auto fontOf = [&](HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)),
               sizeof font, &font);
    return font;
  };
  for (const Expected& control : kControls) {
    // The banner shows a picture and no text, so its font does not matter.
    if (control.id == kImage1Id) continue;
    SCOPED_TRACE(control.name);
    const LOGFONTW font = fontOf(harness.child(control.id));
    EXPECT_STREQ(font.lfFaceName, L"Arial");
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    // 9.75 * 96 / 72 = 13, and in the same way 11.25 points give 15 for the date label.
    EXPECT_EQ(font.lfHeight, -13) << "9.75 points at 96 DPI";
  }
  const HWND label2 = harness.child(kLabel2Id);
  EXPECT_EQ(fontOf(label2).lfHeight, -15) << "11.25 points at 96 DPI";

  // A static control asks its parent for its colours with this message, and the parent sets them
  // on the device context passed along. A memory context is enough to read the colour back without
  // painting anything.
  const HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(label2));
  EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
  DeleteDC(dc);
}

TEST_F(Win32WindowLayout, TheBannerIsTheSharedArtwork) {
  const auto banner = reinterpret_cast<HBITMAP>(
      SendMessageW(harness.child(kImage1Id), STM_GETIMAGE, IMAGE_BITMAP, 0));
  ASSERT_NE(banner, nullptr);
  BITMAP picture{};
  GetObjectW(banner, sizeof picture, &picture);
  // The height equals the control's 1155 / 15 = 77 pixels, while the control is 720 pixels wide
  // and the bitmap 448.
  EXPECT_EQ(picture.bmWidth, 448);
  EXPECT_EQ(picture.bmHeight, 77);
}

TEST_F(Win32WindowLayout, TheListOffersTheTenTypesAndShowsNenhumUntilNovo) {
  const HWND list = harness.handle(Control::CboExceto);
  std::vector<std::wstring> entries;
  const auto count = SendMessageW(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // CB_GETLBTEXT takes no buffer length, so the buffer must have room for the longest entry and
    // its NUL.
    wchar_t entry[32] = {};
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
    entries.emplace_back(entry);
  }
  EXPECT_EQ(entries,
            (std::vector<std::wstring>{L"50", L"51", L"54", L"60", L"70", L"75",
                                       L"88", L"88SME", L"90", L"NENHUM"}));
  // Indexes count from 0, so 9 is "NENHUM" and the 8 expected after Novo is "90".
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 9);
  // The kind of combo box is a value in the low two bits, not a set of flags. CBS_DROPDOWNLIST is
  // 3, so both bits must be compared together.
  EXPECT_EQ(GetWindowLongW(list, GWL_STYLE) & 3, CBS_DROPDOWNLIST)
      << "the user picks an entry, never types one";

  harness.click(Control::CmdNovo);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 8);
  EXPECT_FALSE(IsWindowVisible(harness.handle(Control::CmdExcluir)));
}

// Starts on the first button and ends there after nine presses, which proves that the order closes
// into a circle. CmdExcluir is absent from the list because it is hidden at this stage.
TEST_F(Win32WindowLayout, TabGoesRoundInTheTabOrderPassingTheHiddenButton) {
  EXPECT_EQ(GetFocus(), harness.handle(Control::CmdProcurar1));
  const Control order[] = {
      Control::CmdProcurar2, Control::CboExceto,   Control::TxtNomeArqDestino,
      Control::CmdExecutar,  Control::CmdNovo,     Control::CmdFechar,
      Control::TxtCaminho1,  Control::TxtCaminho2, Control::CmdProcurar1};
  for (const Control next : order) {
    harness.press(VK_TAB);
    EXPECT_EQ(GetFocus(), harness.handle(next)) << ControlName(next);
  }
}

}  // namespace
}  // namespace calvetor
