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
  return -MulDiv(hundredthsOfPoint, static_cast<int>(dpi), 7200);
}

WindowFonts::~WindowFonts() { Release(); }

void WindowFonts::MakeFor(UINT dpi) {
  const HFONT oldControls = controls_;
  const HFONT oldRedLabel = redLabel_;
  controls_ = BoldArial(975, dpi);
  redLabel_ = BoldArial(1125, dpi);
  if (oldControls) DeleteObject(oldControls);
  if (oldRedLabel) DeleteObject(oldRedLabel);
}

void WindowFonts::Release() {
  if (controls_) DeleteObject(controls_);
  if (redLabel_) DeleteObject(redLabel_);
  controls_ = redLabel_ = nullptr;
}

}  // namespace calvetor
