#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

namespace calvetor {

struct OpenFileRequest {
  std::wstring title;
  // A file to preselect, in its folder, or a folder to open.
  std::filesystem::path startAt;
};

struct SaveFileRequest {
  std::wstring title;
  // The file proposed, in the folder the dialog opens.
  std::filesystem::path suggested;
};

// Asks the user for an existing ".txt" file, or where to save one. Kept behind
// an interface so that the window's handlers run in tests without a modal
// dialog.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;

  // The chosen file's full path; nullopt on cancel.
  virtual std::optional<std::filesystem::path> chooseFileToOpen(
      HWND owner, const OpenFileRequest& request) = 0;
  // A spreadsheet (".csv") or text (".txt") file to write; the user was
  // asked before replacing one. nullopt on cancel.
  virtual std::optional<std::filesystem::path> chooseFileToSave(
      HWND owner, const SaveFileRequest& request) = 0;
  // An existing folder, the dialog opening on `startAt`; nullopt on cancel.
  virtual std::optional<std::filesystem::path> chooseFolder(
      HWND owner, const std::wstring& title,
      const std::filesystem::path& startAt) = 0;
};

// The system's open-file and save-file dialogs.
class SystemFileDialogs final : public FileDialogs {
 public:
  std::optional<std::filesystem::path> chooseFileToOpen(
      HWND owner, const OpenFileRequest& request) override;
  std::optional<std::filesystem::path> chooseFileToSave(
      HWND owner, const SaveFileRequest& request) override;
  std::optional<std::filesystem::path> chooseFolder(
      HWND owner, const std::wstring& title,
      const std::filesystem::path& startAt) override;
};

}  // namespace calvetor
