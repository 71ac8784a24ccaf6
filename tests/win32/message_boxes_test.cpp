// The system's boxes stand centred over the window they belong to, not
// where the system would put them on the monitor. Each box is run for
// real; a timer of the test's thread, which the box's own loop runs, reads
// where the box stands and closes it, so the test never waits on a click.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "win32/message_boxes.hpp"

namespace calvetor {
namespace {

struct SeenBox {
  bool found = false;
  RECT rect{};
};

SeenBox& Seen() {
  static SeenBox seen;
  return seen;
}

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (!IsWindowVisible(window) || std::wstring(name) != L"#32770") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Until the box is up, each tick finds nothing and waits for the next.
void CALLBACK ReadAndCloseBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindBox,
                    reinterpret_cast<LPARAM>(&box));
  if (box == nullptr || Seen().found) return;
  Seen().found = true;
  GetWindowRect(box, &Seen().rect);
  // "OK" for a message, "Não" for a question: the answer is not read.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  PostMessageW(box, WM_COMMAND, IDNO, 0);
}

// A top-level window away from the middle of the screen, as the main
// window often is.
class Owner {
 public:
  Owner() {
    window_ = CreateWindowExW(0, L"STATIC", L"Calvetor",
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 60, 640,
                              480, nullptr, nullptr, nullptr, nullptr);
  }
  ~Owner() { DestroyWindow(window_); }
  HWND handle() const { return window_; }

 private:
  HWND window_;
};

POINT CentreOf(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The box `show` opens over `owner`, where it stood.
RECT BoxShown(const std::function<void()>& show) {
  Seen() = {};
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, ReadAndCloseBox);
  show();
  KillTimer(nullptr, timer);
  EXPECT_TRUE(Seen().found) << "no box was shown";
  return Seen().rect;
}

void ExpectCentredOver(HWND owner, const RECT& box) {
  RECT over{};
  GetWindowRect(owner, &over);
  const POINT boxCentre = CentreOf(box);
  const POINT ownerCentre = CentreOf(over);
  EXPECT_NEAR(boxCentre.x, ownerCentre.x, 1);
  EXPECT_NEAR(boxCentre.y, ownerCentre.y, 1);
  // Else the test would pass with the box where the system puts it.
  const POINT screenCentre = {GetSystemMetrics(SM_CXSCREEN) / 2,
                              GetSystemMetrics(SM_CYSCREEN) / 2};
  EXPECT_GT(std::abs(screenCentre.x - ownerCentre.x) +
                std::abs(screenCentre.y - ownerCentre.y),
            100);
}

TEST(SystemMessageBoxes, AMessageStandsCentredOverItsOwner) {
  const Owner owner;
  SystemMessageBoxes boxes;
  const RECT box = BoxShown([&] {
    boxes.show(owner.handle(), L"Arquivo agrupado gravado.",
               MessageStyle::Information);
  });
  ExpectCentredOver(owner.handle(), box);

  // The hook went with the box: a window opened after it stays put.
  const HWND later =
      CreateWindowExW(0, L"STATIC", L"depois", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      10, 20, 200, 100, nullptr, nullptr, nullptr, nullptr);
  RECT rect{};
  GetWindowRect(later, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  DestroyWindow(later);
}

TEST(SystemMessageBoxes, AQuestionAndAnOfferStandCentredOverTheirOwner) {
  const Owner owner;
  SystemMessageBoxes boxes;
  ExpectCentredOver(owner.handle(), BoxShown([&] {
                      boxes.ask(owner.handle(), L"Agrupar mesmo assim?");
                    }));
  ExpectCentredOver(owner.handle(), BoxShown([&] {
                      boxes.offerReport(owner.handle(),
                                        L"Arquivo agrupado gravado.",
                                        MessageStyle::Warning);
                    }));
}

}  // namespace
}  // namespace calvetor
