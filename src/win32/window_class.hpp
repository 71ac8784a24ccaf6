#pragma once

#include <windows.h>

namespace calvetor {

// A length in pixels at 96 DPI, on a monitor of `dpi`.
inline int Scaled(int pixels, UINT dpi) {
  return MulDiv(pixels, static_cast<int>(dpi), 96);
}

struct WindowClassLook {
  bool dialogBackground = true;  // the dialogs' colour, else painted by us
  bool programIcon = false;      // the program's icon, at both sizes
};

// Registers the program's window class `name` once, whatever the number
// of windows made of it.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure,
                         WindowClassLook look = {});

}  // namespace calvetor
