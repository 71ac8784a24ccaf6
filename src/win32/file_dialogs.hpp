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

// Asks the user for an existing ".txt" file. Kept behind an interface so
// that the window's handlers run in tests without a modal dialog.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;

  // The chosen file's full path; nullopt on cancel.
  virtual std::optional<std::filesystem::path> chooseFileToOpen(
      HWND owner, const OpenFileRequest& request) = 0;
};

// The system's open-file dialog.
class SystemFileDialogs final : public FileDialogs {
 public:
  std::optional<std::filesystem::path> chooseFileToOpen(
      HWND owner, const OpenFileRequest& request) override;
};

}  // namespace calvetor
