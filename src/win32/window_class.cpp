/*
 * Registers a window class for this module on first request; later requests for the same name
 * return early and leave the first procedure and look in force.
 */
#include "win32/window_class.hpp"

namespace calvetor {

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure,
                         WindowClassLook look) {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  if (GetClassInfoExW(program, name, &type)) return;
  type.lpfnWndProc = procedure;
  type.hInstance = program;
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Without this the brush stays null, so the system erases no background and the window must
  // paint all of its own.
  if (look.dialogBackground) {
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  }
  type.lpszClassName = name;
  if (look.programIcon) {
    // The icon's resource number is 1.
    type.hIcon = static_cast<HICON>(LoadImageW(
        program, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
        GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    type.hIconSm = static_cast<HICON>(LoadImageW(
        program, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  }
  RegisterClassExW(&type);
}

}  // namespace calvetor
