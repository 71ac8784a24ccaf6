#include "win32/message_boxes.hpp"

#include "win32/window_texts_win32.hpp"

namespace calvetor {

namespace {

// The style numbers users know the messages by are the system's own icons.
UINT IconOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Critical:
      return MB_ICONHAND;
    case MessageStyle::Information:
      return MB_ICONASTERISK;
    case MessageStyle::Plain:
      break;
  }
  return 0;
}

}  // namespace

void SystemMessageBoxes::Show(HWND owner, const std::wstring& text,
                              MessageStyle style) {
  MessageBoxW(owner, text.c_str(), kProgramTitle, MB_OK | IconOf(style));
}

}  // namespace calvetor
