#include "win32/file_dialogs.hpp"

#include <commdlg.h>

#include <system_error>
#include <vector>

namespace calvetor {

namespace {

// One entry: the description, then the pattern, each ending in a NUL.
// Systems also write ".TXT", ".sintegra" or no extension at all.
constexpr wchar_t kTextFileFilter[] =
    L"Textos (*.txt)\0*.txt\0Todos os arquivos (*.*)\0*.*\0";

// Paths on a share run past 260 characters; the engine takes them.
constexpr std::size_t kLongestPath = 32768;

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::filesystem::path> SystemFileDialogs::chooseFileToOpen(
    HWND owner, const OpenFileRequest& request) {
  std::vector<wchar_t> file(kLongestPath, L'\0');
  std::wstring folder = request.startAt.wstring();
  if (!IsFolder(request.startAt)) {
    const std::wstring name = request.startAt.wstring();
    name.copy(file.data(), std::min(name.size(), file.size() - 1));
    folder = request.startAt.parent_path().wstring();
  }

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kTextFileFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.c_str();
  dialog.lpstrTitle = request.title.c_str();
  // The dialog must not move the program's current folder: it would hold
  // the share's folder open for as long as the program runs.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                 OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return std::filesystem::path(file.data());
}

}  // namespace calvetor
