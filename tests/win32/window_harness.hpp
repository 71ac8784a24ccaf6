#pragma once

#include <windows.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win32/file_dialogs.hpp"
#include "win32/main_window.hpp"
#include "win32/message_boxes.hpp"

namespace calvetor::testing {

struct ShownMessage {
  std::string text;  // UTF-8
  MessageStyle style;
};

// Keeps what would have been shown and returns at once, as if OK was
// clicked.
class RecordingMessageBoxes final : public MessageBoxes {
 public:
  void show(HWND owner, const std::wstring& text, MessageStyle style) override;
  bool ask(HWND owner, const std::wstring& question) override;
  // Kept with the others in `shown`, and counted in `offeredReport`.
  bool offerReport(HWND owner, const std::wstring& text,
                   MessageStyle style) override;
  std::vector<ShownMessage> shown;
  std::vector<std::string> asked;
  bool answerYes = false;
  std::size_t offeredReport = 0;
  bool answerViewReport = false;
  std::vector<HWND> owners;
};

// Answers each dialog with the next path given, or cancels it.
class ScriptedFileDialogs final : public FileDialogs {
 public:
  std::optional<std::filesystem::path> chooseFileToOpen(
      HWND owner, const OpenFileRequest& request) override;
  std::optional<std::filesystem::path> chooseFileToSave(
      HWND owner, const SaveFileRequest& request) override;
  std::optional<std::filesystem::path> chooseFolder(
      HWND, const std::wstring&, const std::filesystem::path&) override {
    if (folderAnswers.empty()) return std::nullopt;
    auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
  }
  std::deque<std::optional<std::filesystem::path>> answers;
  std::deque<std::optional<std::filesystem::path>> folderAnswers;
  std::vector<OpenFileRequest> requests;
  std::deque<std::optional<std::filesystem::path>> saveAnswers;
  std::vector<SaveFileRequest> saveRequests;
};

// The main window, shown and active, with recording stand-ins for its
// message boxes and file dialogs, driven by window messages.
class WindowHarness {
 public:
  explicit WindowHarness(RunSetup setup = {},
                         std::filesystem::path dialogFolder =
                             std::filesystem::temp_directory_path());

  MainWindow& window() { return window_; }
  HWND handle(Control control) const;
  HWND child(int id) const { return window_.child(id); }

  // Clicks a button as the mouse would; when the click starts a run, lets
  // the window's messages go on until the run has ended.
  void click(Control button);
  // Clicks a "Procurar" button; the dialog answers with `path`, or is
  // cancelled when there is none.
  void pick(Control button, std::optional<std::filesystem::path> path);
  // Gives the box the focus and types `text`, a character at a time.
  void type(Control box, const std::wstring& text);
  // A key pressed and released where the focus is, as the keyboard sends it.
  void press(WPARAM key);
  // A left click at the middle of a control.
  void clickWithMouse(HWND control);

  // Lets the window's messages go on until `done` holds; fails the test
  // rather than hang when it never does.
  void handleMessagesUntil(const std::function<bool()>& done);
  void handleWaitingMessages();

  std::wstring text(HWND control) const;
  std::string lastMessage() const;

  RecordingMessageBoxes messages;
  ScriptedFileDialogs dialogs;

 private:
  MainWindow window_;
};

}  // namespace calvetor::testing
