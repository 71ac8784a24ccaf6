#pragma once

#include <windows.h>

#include <string>

#include "flow/message_style.hpp"

namespace calvetor {

// Every message the window shows goes through here, so that the window never
// opens a modal box itself and tests can read what would be shown.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // Shows the text with one OK button, modal over `owner` (or over nothing
  // when it is null), and returns once it is dismissed.
  virtual void show(HWND owner, const std::wstring& text,
                    MessageStyle style) = 0;
  // Asks with "Sim" and "Não", "Não" the default; true for "Sim".
  virtual bool ask(HWND owner, const std::wstring& question) = 0;
  // The same box as `show` with a second button, "Ver relatório", beside
  // OK; true when the user chose it.
  virtual bool offerReport(HWND owner, const std::wstring& text,
                           MessageStyle style) = 0;
};

// The system's message box, with the program's title.
class SystemMessageBoxes final : public MessageBoxes {
 public:
  void show(HWND owner, const std::wstring& text, MessageStyle style) override;
  // The buttons carry their Portuguese names whatever the system's language.
  bool ask(HWND owner, const std::wstring& question) override;
  bool offerReport(HWND owner, const std::wstring& text,
                   MessageStyle style) override;
};

}  // namespace calvetor
