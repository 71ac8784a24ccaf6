#include "window_harness.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "records/wide_text.hpp"
#include "win32/control_ids.hpp"
#include "win32/message_loop.hpp"

namespace calvetor::testing {

void RecordingMessageBoxes::Show(HWND owner, const std::wstring& text,
                                 MessageStyle style) {
  shown.push_back({Narrow(text), style});
  owners.push_back(owner);
}

bool RecordingMessageBoxes::Ask(HWND owner, const std::wstring& question) {
  asked.push_back(Narrow(question));
  owners.push_back(owner);
  return answerYes;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::ChooseFileToOpen(
    HWND, const OpenFileRequest& request) {
  requests.push_back(request);
  if (answers.empty()) return std::nullopt;
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

WindowHarness::WindowHarness(RunSetup setup, std::filesystem::path dialogFolder)
    : window_(messages, dialogs, std::move(dialogFolder), std::move(setup)) {
  window_.Show();
  HandleWaitingMessages();
}

HWND WindowHarness::Handle(Control control) const {
  return window_.Child(IdOf(control));
}

void WindowHarness::Click(Control button) {
  SendMessageW(Handle(button), BM_CLICK, 0, 0);
  HandleMessagesUntil([this] { return !window_.RunInProgress(); });
}

void WindowHarness::Pick(Control button,
                         std::optional<std::filesystem::path> path) {
  dialogs.answers.push_back(std::move(path));
  Click(button);
}

void WindowHarness::Type(Control box, const std::wstring& text) {
  SetFocus(Handle(box));
  for (const wchar_t character : text)
    PostMessageW(Handle(box), WM_CHAR, character, 1);
  HandleWaitingMessages();
}

void WindowHarness::Press(WPARAM key) {
  const HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  if (key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE)
    PostMessageW(focus, WM_CHAR, key == VK_TAB ? L'\t' : key, 1);
  PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
  HandleWaitingMessages();
}

void WindowHarness::ClickWithMouse(HWND control) {
  RECT area{};
  GetClientRect(control, &area);
  const LPARAM middle = MAKELPARAM(area.right / 2, area.bottom / 2);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  PostMessageW(control, WM_LBUTTONUP, 0, middle);
  HandleWaitingMessages();
}

void WindowHarness::HandleMessagesUntil(const std::function<bool()>& done) {
  // Far longer than any run of these tests takes; only a hang reaches it.
  const auto giveUp =
      std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (true) {
    HandleWaitingMessages();
    if (done()) return;
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "the window never got there";
      return;
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
}

void WindowHarness::HandleWaitingMessages() {
  calvetor::HandleWaitingMessages(window_);
}

std::wstring WindowHarness::Text(HWND control) const {
  wchar_t text[1024] = {};
  GetWindowTextW(control, text, 1024);
  return text;
}

std::string WindowHarness::LastMessage() const {
  return messages.shown.empty() ? std::string() : messages.shown.back().text;
}

}  // namespace calvetor::testing
