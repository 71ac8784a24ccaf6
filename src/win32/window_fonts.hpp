#pragma once

#include <windows.h>

#include "flow/form_layout.hpp"
#include "win32/scoped_gdi.hpp"

namespace calvetor {

// The window's two fonts at one DPI: "Arial" 9.75 points bold for the
// controls, 11.25 points bold for the notice under them.
class WindowFonts {
 public:
  // Made again for a new DPI. The old ones are deleted at once: the caller
  // hands the new ones to every control before anything is painted.
  void makeFor(UINT dpi);

  HFONT controls() const { return controls_.get(); }
  HFONT of(FontRole role) const {
    return role == FontRole::Notice ? notice_.get() : controls_.get();
  }

 private:
  ScopedFont controls_;
  ScopedFont notice_;
};

// Hundredths of a point at `dpi`, as the negative height CreateFont takes
// for a character height.
int FontHeight(int hundredthsOfPoint, UINT dpi);

}  // namespace calvetor
