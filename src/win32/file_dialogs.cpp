#include "win32/file_dialogs.hpp"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include <system_error>
#include <vector>

namespace calvetor {

namespace {

// One entry: the description, then the pattern, each ending in a NUL.
// Systems also write ".TXT", ".sintegra" or no extension at all.
constexpr wchar_t kTextFileFilter[] =
    L"Textos (*.txt)\0*.txt\0Todos os arquivos (*.*)\0*.*\0";

// The report's two forms, in the order of their extensions below.
constexpr wchar_t kReportFileFilter[] =
    L"Planilha CSV (*.csv)\0*.csv\0Texto (*.txt)\0*.txt\0";
constexpr const wchar_t* kReportExtensions[] = {L".csv", L".txt"};

// Paths on a share run past 260 characters; the engine takes them.
constexpr std::size_t kLongestPath = 32768;

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Opens the folder dialog on the folder it is given.
int CALLBACK StartFolderDialog(HWND dialog, UINT message, LPARAM,
                               LPARAM start) {
  if (message == BFFM_INITIALIZED)
    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start);
  return 0;
}

}  // namespace

std::optional<std::filesystem::path> SystemFileDialogs::chooseFolder(
    HWND owner, const std::wstring& title,
    const std::filesystem::path& startAt) {
  // The dialog of the new style needs COM on the thread.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring start = startAt.wstring();
  BROWSEINFOW dialog{};
  dialog.hwndOwner = owner;
  dialog.lpszTitle = title.c_str();
  dialog.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  dialog.lpfn = &StartFolderDialog;
  dialog.lParam = reinterpret_cast<LPARAM>(start.c_str());
  std::optional<std::filesystem::path> chosen;
  if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&dialog)) {
    std::vector<wchar_t> path(kLongestPath, L'\0');
    if (SHGetPathFromIDListEx(list, path.data(),
                              static_cast<DWORD>(path.size()), GPFIDL_DEFAULT))
      chosen = std::filesystem::path(path.data());
    CoTaskMemFree(list);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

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

std::optional<std::filesystem::path> SystemFileDialogs::chooseFileToSave(
    HWND owner, const SaveFileRequest& request) {
  std::vector<wchar_t> file(kLongestPath, L'\0');
  const std::wstring name = request.suggested.filename().wstring();
  name.copy(file.data(), std::min(name.size(), file.size() - 1));
  const std::wstring folder = request.suggested.parent_path().wstring();

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kReportFileFilter;
  dialog.nFilterIndex =
      request.suggested.extension() == kReportExtensions[1] ? 2 : 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.c_str();
  dialog.lpstrTitle = request.title.c_str();
  dialog.lpstrDefExt = L"csv";
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                 OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  std::filesystem::path chosen(file.data());
  // A name typed without an extension takes the form chosen in the list.
  if (!chosen.has_extension() && dialog.nFilterIndex >= 1 &&
      dialog.nFilterIndex <= 2)
    chosen += kReportExtensions[dialog.nFilterIndex - 1];
  return chosen;
}

}  // namespace calvetor
