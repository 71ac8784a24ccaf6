/*
 * Builds the window's bold fonts, with sizes in hundredths of a point so that they stay integers.
 */
#include "win32/window_fonts.hpp"

namespace calvetor {

namespace {

HFONT BoldArial(int hundredthsOfPoint, UINT dpi) {
  return CreateFontW(FontHeight(hundredthsOfPoint, dpi), 0, 0, 0, FW_BOLD,
                     FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, L"Arial");
}

}  // namespace

int FontHeight(int hundredthsOfPoint, UINT dpi) {
  // 7200 is 72 points an inch times 100: 975 at 96 DPI gives -13, 1125 gives -15.
  return -MulDiv(hundredthsOfPoint, static_cast<int>(dpi), 7200);
}

void WindowFonts::makeFor(UINT dpi) {
  controls_.reset(BoldArial(975, dpi));
  notice_.reset(BoldArial(1125, dpi));
}

}  // namespace calvetor
