/*
 * Asks Windows for a control's text and for its window class.
 */
#include "win32/control_text.hpp"

#include <commctrl.h>

namespace calvetor {

std::wstring ControlText(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1,
                    L'\0');
  // The length reported may exceed the text, so the count copied sets the final size.
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool IsList(HWND control) {
  wchar_t type[32] = {};
  GetClassNameW(control, type, 32);
  return lstrcmpiW(type, WC_COMBOBOXW) == 0;
}

}  // namespace calvetor
