#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace calvetor {

// The small box of a long run: what is being done and how far, and
// "Cancelar". Modal over its window, which it disables while shown, but
// never run in a loop of its own: the window's thread stays free to take
// the run's reports.
class ProgressBox {
 public:
  // `cancel` runs on "Cancelar", Esc, or the box's close button.
  explicit ProgressBox(std::function<void()> cancel);
  ~ProgressBox();
  ProgressBox(const ProgressBox&) = delete;
  ProgressBox& operator=(const ProgressBox&) = delete;

  // Shows the box centred over `owner`, or updates it when shown.
  void show(HWND owner, HFONT font, UINT dpi, const std::wstring& text,
            int percent);
  // The owner takes clicks again and gets the focus back.
  void hide();

  HWND handle() const { return box_; }
  bool shown() const { return box_ && IsWindowVisible(box_); }

 private:
  static LRESULT CALLBACK procedure(HWND box, UINT message, WPARAM wParam,
                                    LPARAM lParam);
  void create(HWND owner, HFONT font, UINT dpi);

  std::function<void()> cancel_;
  HWND box_ = nullptr;
  HWND owner_ = nullptr;
  HWND text_ = nullptr;
  HWND bar_ = nullptr;
};

}  // namespace calvetor
