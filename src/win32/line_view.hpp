#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "flow/report_view.hpp"
#include "win32/scoped_gdi.hpp"

namespace calvetor {

// The grounds the line view paints: the field at fault stands out on its
// own, the ruler's columns of it in a lighter tint.
inline constexpr COLORREF kLineGround = RGB(255, 255, 255);
inline constexpr COLORREF kFieldGround = RGB(255, 214, 92);
inline constexpr COLORREF kFieldRulerGround = RGB(255, 234, 168);

// The chosen finding's whole line under a ruler of its columns, in a
// fixed-width font so that every character stands under its column, the
// field at fault on a coloured ground. Scrolls sideways when narrower than
// the line.
class LineView {
 public:
  // A child of `parent`, not yet placed.
  LineView(HWND parent, int id);
  LineView(const LineView&) = delete;
  LineView& operator=(const LineView&) = delete;

  HWND handle() const { return window_; }
  // Its height at `dpi`: the ruler, the line and the scroll bar.
  int heightFor(UINT dpi) const;
  void setDpi(UINT dpi);
  void show(const LineDisplay& line);

  // The columns drawn on the highlight, 1-based; 0 when none.
  std::uint16_t highlightFirst() const { return first_; }
  std::uint16_t highlightLast() const { return last_; }
  // Where the field's cells are painted, in the view's client area; empty
  // when none.
  RECT fieldBox() const;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void paint(HDC dc, const RECT& area);
  void drawRuler(HDC dc, int left, int columns) const;
  void updateScrollBar();
  void scrollTo(int offset);
  // Brings the field at fault into view when it is outside it.
  void revealHighlight();
  int contentWidth() const;
  int lineTop() const;
  int columnCount() const;

  HWND window_ = nullptr;
  ScopedFont font_;
  UINT dpi_ = 96;
  int cellWidth_ = 8;
  int cellHeight_ = 16;
  std::wstring cells_;
  bool known_ = false;
  std::uint16_t first_ = 0;
  std::uint16_t last_ = 0;
  int scroll_ = 0;
};

}  // namespace calvetor
