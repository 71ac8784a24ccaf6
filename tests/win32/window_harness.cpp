/*
 * Drives a real main window through window messages, with its message boxes and file dialogs
 * replaced by recorders that answer with what the test has set. Answers therefore have to be in
 * place before the click that asks for them. Keys, characters and mouse clicks are posted and then
 * handled at once, while a button click is sent and followed by a wait until no run is in
 * progress. The records grow through the whole test, so the newest entry is the last.
 */
#include "window_harness.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "records/wide_text.hpp"
#include "win32/control_ids.hpp"
#include "win32/message_loop.hpp"

namespace calvetor::testing {

void RecordingMessageBoxes::show(HWND owner, const std::wstring& text,
                                 MessageStyle style) {
  shown.push_back({Narrow(text), style});
  // Questions add to `owners` as well, so its positions match those of `shown` only while nothing
  // has been asked.
  owners.push_back(owner);
}

bool RecordingMessageBoxes::ask(HWND owner, const std::wstring& question) {
  asked.push_back(Narrow(question));
  owners.push_back(owner);
  return answerYes;
}

bool RecordingMessageBoxes::offerReport(HWND owner, const std::wstring& text,
                                        MessageStyle style) {
  show(owner, text, style);
  ++offeredReport;
  return answerViewReport;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::chooseFileToSave(
    HWND, const SaveFileRequest& request) {
  saveRequests.push_back(request);
  // Cancels when nothing is queued; a queued empty answer cancels too, but is used up.
  if (saveAnswers.empty()) return std::nullopt;
  auto answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::chooseFileToOpen(
    HWND, const OpenFileRequest& request) {
  requests.push_back(request);
  if (answers.empty()) return std::nullopt;
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

WindowHarness::WindowHarness(RunSetup setup, std::filesystem::path dialogFolder)
    : window_(messages, dialogs, std::move(dialogFolder), std::move(setup)) {
  window_.show();
  handleWaitingMessages();
}

HWND WindowHarness::handle(Control control) const {
  return window_.child(IdOf(control));
}

void WindowHarness::click(Control button) {
  SendMessageW(handle(button), BM_CLICK, 0, 0);
  handleMessagesUntil([this] { return !window_.runInProgress(); });
}

void WindowHarness::pick(Control button,
                         std::optional<std::filesystem::path> path) {
  dialogs.answers.push_back(std::move(path));
  click(button);
}

void WindowHarness::type(Control box, const std::wstring& text) {
  SetFocus(handle(box));
  for (const wchar_t character : text)
    PostMessageW(handle(box), WM_CHAR, character, 1);
  handleWaitingMessages();
}

void WindowHarness::press(WPARAM key) {
  // Read once, so that the key's release goes to the same control even if the press moves the
  // focus.
  const HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  if (key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE)
    PostMessageW(focus, WM_CHAR, key == VK_TAB ? L'\t' : key, 1);
  // The two top bits mark a key that was down and is now released; the low 1 is the repeat count.
  PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
  handleWaitingMessages();
}

void WindowHarness::clickWithMouse(HWND control) {
  RECT area{};
  GetClientRect(control, &area);
  const LPARAM middle = MAKELPARAM(area.right / 2, area.bottom / 2);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  PostMessageW(control, WM_LBUTTONUP, 0, middle);
  handleWaitingMessages();
}

void WindowHarness::handleMessagesUntil(const std::function<bool()>& done) {
  // Far longer than any run of these tests takes; only a hang reaches it.
  const auto giveUp =
      std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (true) {
    handleWaitingMessages();
    if (done()) return;
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "the window never got there";
      return;
    }
    // Wakes for new input, or after 50 ms, so a condition that changes without a message is
    // noticed too.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
}

void WindowHarness::handleWaitingMessages() {
  calvetor::HandleWaitingMessages(window_);
}

std::wstring WindowHarness::text(HWND control) const {
  wchar_t text[1024] = {};
  GetWindowTextW(control, text, 1024);
  return text;
}

std::string WindowHarness::lastMessage() const {
  return messages.shown.empty() ? std::string() : messages.shown.back().text;
}

}  // namespace calvetor::testing
