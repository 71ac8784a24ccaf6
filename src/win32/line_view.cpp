/*
 * Draws one line of text in equal-width cells under a numbered ruler, with a tinted field and
 * sideways scrolling. `setDpi` settles the font and cell size, and `show` the text and highlighted
 * columns; both then refresh the scroll bar and request a repaint, which reads that stored state.
 * Ruler, highlight and text all start from the margin less `scroll_`, so they stay aligned as the
 * view scrolls. Messages reach the object through a pointer kept in the window's user data.
 */
#include "win32/line_view.hpp"

#include <algorithm>
#include <vector>

#include "flow/line_ruler.hpp"
#include "records/wide_text.hpp"
#include "win32/window_class.hpp"
#include "win32/window_fonts.hpp"

namespace calvetor {

namespace {

constexpr const wchar_t* kLineViewClass = L"CalvetorLinhaDoRegistro";

// At 96 DPI, in pixels.
constexpr int kMargin = 8;
constexpr int kTickRow = 9;
// Half of it goes above the text and half below.
constexpr int kLinePadding = 6;

const COLORREF kRulerGround = RGB(238, 240, 243);
const COLORREF kRulerInk = RGB(96, 96, 96);
const COLORREF kFieldFrame = RGB(196, 118, 0);
const COLORREF kNoteInk = RGB(128, 128, 128);

void Fill(HDC dc, const RECT& area, COLORREF colour) {
  const ScopedBrush brush(CreateSolidBrush(colour));
  FillRect(dc, &area, brush.get());
}

}  // namespace

LineView::LineView(HWND parent, int id) {
  RegisterWindowClass(kLineViewClass, &LineView::procedure,
                      {.dialogBackground = false});
  // The returned handle is not kept here: `procedure` stores it in `window_` from the `this`
  // passed last, while this call is still running.
  CreateWindowExW(WS_EX_CLIENTEDGE, kLineViewClass, L"",
                  WS_CHILD | WS_VISIBLE | WS_HSCROLL, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                  GetModuleHandleW(nullptr), this);
  // Needs `window_`, since the font is measured on the window's own device context.
  setDpi(GetDpiForWindow(parent));
}

// Only the spacing and system metrics follow the argument; `cellHeight_` is that of the last
// `setDpi`, so call that first with the same DPI. With 16-pixel cells at 96 DPI, the part without
// scroll bar and edges is 16 + 16 + 9 + 16 + 6 = 63.
int LineView::heightFor(UINT dpi) const {
  return 2 * Scaled(kMargin, dpi) + cellHeight_ + Scaled(kTickRow, dpi) +
         cellHeight_ + Scaled(kLinePadding, dpi) +
         GetSystemMetricsForDpi(SM_CYHSCROLL, dpi) +
         2 * GetSystemMetricsForDpi(SM_CYEDGE, dpi);
}

void LineView::setDpi(UINT dpi) {
  dpi_ = dpi;
  // Whichever fixed-width face the system has when Consolas is missing.
  font_.reset(CreateFontW(FontHeight(1050, dpi), 0, 0, 0, FW_NORMAL, FALSE,
                          FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                          FIXED_PITCH | FF_MODERN, L"Consolas"));
  const ScopedWindowDc dc(window_);
  // Without the font selected, the measurements below would be those of the context's default
  // font.
  const ScopedSelection font(dc.get(), font_.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  SIZE zero{};
  GetTextExtentPoint32W(dc.get(), L"0", 1, &zero);
  // At least one pixel, so that a failed measurement does not collapse all columns onto one spot.
  cellWidth_ = std::max<int>(zero.cx, 1);
  cellHeight_ = metrics.tmHeight;
  updateScrollBar();
  InvalidateRect(window_, nullptr, FALSE);
}

// An unknown line has no highlight, and its `cells` are shown as a plain note. A last column
// before the first is raised to it: 12 to 0 becomes 12 to 12. The scroll range is renewed before
// the highlight is revealed, because the new position must fit the new length.
void LineView::show(const LineDisplay& line) {
  cells_ = Widen(line.cells);
  known_ = line.known;
  first_ = known_ ? line.firstColumn : 0;
  last_ = known_ ? std::max(line.firstColumn, line.lastColumn) : 0;
  updateScrollBar();
  revealHighlight();
  InvalidateRect(window_, nullptr, FALSE);
}

int LineView::columnCount() const {
  return known_ ? LineRuler::columns(static_cast<int>(cells_.size()))
                : LineRuler::kRecordColumns;
}

int LineView::lineTop() const {
  return Scaled(kMargin, dpi_) + cellHeight_ + Scaled(kTickRow, dpi_);
}

// Columns are 1-based and inclusive. With a margin of 8, cells of 8 and no scrolling, columns 3 to
// 5 span x = 24 to 48, the right edge excluded.
RECT LineView::fieldBox() const {
  if (first_ == 0) return {};
  const int left = Scaled(kMargin, dpi_) - scroll_;
  const int top = lineTop();
  return {left + (first_ - 1) * cellWidth_, top, left + last_ * cellWidth_,
          top + cellHeight_ + Scaled(kLinePadding, dpi_) / 2 * 2};
}

int LineView::contentWidth() const {
  return 2 * Scaled(kMargin, dpi_) + columnCount() * cellWidth_;
}

// The range is inclusive, hence the 1 taken off. The bar is disabled rather than hidden when
// everything fits, so the client height stays the same. An offset beyond the new range is pulled
// back: content of 816 in a client width of 300 allows at most 516.
void LineView::updateScrollBar() {
  RECT area{};
  GetClientRect(window_, &area);
  SCROLLINFO bar{};
  bar.cbSize = sizeof bar;
  bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  bar.nMax = contentWidth() - 1;
  bar.nPage = static_cast<UINT>(std::max<LONG>(area.right, 0));
  scroll_ = std::clamp(
      scroll_, 0, std::max(0, contentWidth() - static_cast<int>(area.right)));
  bar.nPos = scroll_;
  SetScrollInfo(window_, SB_HORZ, &bar, TRUE);
}

// Callers may pass an offset outside the range; it is clamped here.
void LineView::scrollTo(int offset) {
  RECT area{};
  GetClientRect(window_, &area);
  scroll_ = std::clamp(
      offset, 0, std::max(0, contentWidth() - static_cast<int>(area.right)));
  SetScrollPos(window_, SB_HORZ, scroll_, TRUE);
  InvalidateRect(window_, nullptr, FALSE);
}

// Positions here are in the content, before scrolling, so they compare directly with `scroll_`.
// For columns 50 to 52, with cells and margin of 8, the right edge is 424; in a client width of
// 300 at offset 0, the view scrolls to 424 + 8 - 300 = 132.
void LineView::revealHighlight() {
  if (first_ == 0) return;
  RECT area{};
  GetClientRect(window_, &area);
  const int margin = Scaled(kMargin, dpi_);
  const int left = margin + (first_ - 1) * cellWidth_;
  const int right = margin + last_ * cellWidth_;
  if (left - margin < scroll_) {
    scrollTo(left - margin);
  } else if (right + margin > scroll_ + area.right) {
    scrollTo(right + margin - area.right);
  }
}

LRESULT CALLBACK LineView::procedure(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<LineView*>(
        reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self =
      reinterpret_cast<LineView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages sent before WM_NCCREATE find no object yet. At WM_NCDESTROY both links are cut, so
  // that neither side keeps using the other.
  if (!self || message == WM_NCDESTROY) {
    if (self) {
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_ = nullptr;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->handle(message, wParam, lParam);
}

LRESULT LineView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the painting covers it all, without a flicker
    case WM_PAINT: {
      const ScopedPaint paint(window_);
      RECT area{};
      GetClientRect(window_, &area);
      // Drawn off screen first, then shown in one copy.
      const ScopedMemoryDc buffer(paint.dc());
      // Made compatible with the window's context, as a fresh memory context would give a
      // monochrome bitmap.
      const ScopedBitmap bitmap(
          CreateCompatibleBitmap(paint.dc(), area.right, area.bottom));
      {
        // The inner block puts the old bitmap back before this one is deleted; GDI does not delete
        // a bitmap still selected. The copy must happen while it is selected.
        const ScopedSelection selected(buffer.get(), bitmap.get());
        this->paint(buffer.get(), area);
        BitBlt(paint.dc(), 0, 0, area.right, area.bottom, buffer.get(), 0, 0,
               SRCCOPY);
      }
      return 0;
    }
    case WM_SIZE:
      updateScrollBar();
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_HSCROLL: {
      SCROLLINFO bar{};
      bar.cbSize = sizeof bar;
      bar.fMask = SIF_ALL;
      // The track position is read from here because the message itself carries only 16 bits of
      // it.
      GetScrollInfo(window_, SB_HORZ, &bar);
      int offset = scroll_;
      switch (LOWORD(wParam)) {
        case SB_LINELEFT:
          offset -= cellWidth_;
          break;
        case SB_LINERIGHT:
          offset += cellWidth_;
          break;
        case SB_PAGELEFT:
          offset -= static_cast<int>(bar.nPage);
          break;
        case SB_PAGERIGHT:
          offset += static_cast<int>(bar.nPage);
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          offset = bar.nTrackPos;
          break;
        case SB_LEFT:
          offset = 0;
          break;
        case SB_RIGHT:
          // Past the end on purpose; `scrollTo` cuts it back to the last valid offset.
          offset = contentWidth();
          break;
        default:
          break;
      }
      scrollTo(offset);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// Painted from back to front: ground, ruler, field, then text, whose transparent background lets
// the field's colour show through.
void LineView::paint(HDC dc, const RECT& area) {
  Fill(dc, area, kLineGround);
  const ScopedSelection font(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  const int left = Scaled(kMargin, dpi_) - scroll_;
  const int columns = columnCount();
  drawRuler(dc, left, columns);

  const int top = lineTop();
  const int pad = Scaled(kLinePadding, dpi_) / 2;
  // A note keeps the font's own spacing, since its characters stand for no columns.
  if (!known_) {
    SetTextColor(dc, kNoteInk);
    TextOutW(dc, left, top + pad, cells_.c_str(),
             static_cast<int>(cells_.size()));
    return;
  }
  if (first_ > 0) {
    const RECT field = fieldBox();
    Fill(dc, field, kFieldGround);
    const ScopedBrush frame(CreateSolidBrush(kFieldFrame));
    FrameRect(dc, &field, frame.get());
  }
  // One cell per character, whatever the face's own advance.
  const std::vector<INT> advances(cells_.size(), cellWidth_);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  ExtTextOutW(dc, left, top + pad, 0, nullptr, cells_.c_str(),
              static_cast<UINT>(cells_.size()), advances.data());
}

// The band ends where `fieldBox` begins, so the two tints of the highlight meet. The tints go down
// first, or they would cover the ticks and numbers.
void LineView::drawRuler(HDC dc, int left, int columns) const {
  const int top = Scaled(kMargin, dpi_) / 2;
  const int bottom =
      Scaled(kMargin, dpi_) + cellHeight_ + Scaled(kTickRow, dpi_);
  Fill(dc, {left, top, left + columns * cellWidth_, bottom}, kRulerGround);
  if (first_ > 0)
    Fill(dc,
         {left + (first_ - 1) * cellWidth_, top, left + last_ * cellWidth_,
          bottom},
         kFieldRulerGround);

  const ScopedPen pen(CreatePen(PS_SOLID, 1, kRulerInk));
  const ScopedSelection selectedPen(dc, pen.get());
  SetTextColor(dc, kRulerInk);
  const int tickRow = Scaled(kTickRow, dpi_);
  for (int column = 1; column <= columns; ++column) {
    const int middle = left + (column - 1) * cellWidth_ + cellWidth_ / 2;
    const LineRuler::Tick tick = LineRuler::tickAt(column);
    // With a tick row of 9 pixels, the lengths are 9, 6 and 3.
    const int length = tick == LineRuler::Tick::Tenth   ? tickRow
                       : tick == LineRuler::Tick::Fifth ? tickRow * 2 / 3
                                                        : tickRow / 3;
    MoveToEx(dc, middle, bottom - length, nullptr);
    LineTo(dc, middle, bottom);
    if (!LineRuler::numbered(column)) continue;
    // The number stands centred over its column's tick.
    const std::wstring number = std::to_wstring(column);
    SIZE size{};
    GetTextExtentPoint32W(dc, number.c_str(), static_cast<int>(number.size()),
                          &size);
    // Numbers sit above the tallest tick and may be wider than a cell: for a middle at 84, a
    // number 16 pixels wide starts at 76.
    TextOutW(dc, middle - size.cx / 2, bottom - tickRow - cellHeight_,
             number.c_str(), static_cast<int>(number.size()));
  }
}

}  // namespace calvetor
