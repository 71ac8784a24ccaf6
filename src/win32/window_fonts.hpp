#pragma once

#include <windows.h>

namespace calvetor {

// The window's two fonts at one DPI: "Arial" 9.75 points bold for the
// controls, 11.25 points bold for the red label.
class WindowFonts {
 public:
  WindowFonts() = default;
  ~WindowFonts();
  WindowFonts(const WindowFonts&) = delete;
  WindowFonts& operator=(const WindowFonts&) = delete;

  // Made again for a new DPI. The old ones are deleted at once: the caller
  // hands the new ones to every control before anything is painted.
  void MakeFor(UINT dpi);

  HFONT Controls() const { return controls_; }
  HFONT RedLabel() const { return redLabel_; }

 private:
  void Release();

  HFONT controls_ = nullptr;
  HFONT redLabel_ = nullptr;
};

// Hundredths of a point at `dpi`, as the negative height CreateFont takes
// for a character height.
int FontHeight(int hundredthsOfPoint, UINT dpi);

}  // namespace calvetor
