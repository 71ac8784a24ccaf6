/*
 * Gathers the folders a file dialog may start in and stores the last one used. DialogFolderAtStart
 * reads two per-user registry values and the documents folder, then leaves the choice to
 * DialogStartingFolder. A candidate that cannot be read arrives there as an empty path, not as an
 * error. RememberDialogFolder writes lastFolder, which the next DialogFolderAtStart reads back.
 */
#include "win32/user_folders.hpp"

#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include <vector>

#include "flow/dialog_start.hpp"

namespace calvetor {

namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\Calvetor\\Calvetor\\dialogs";
constexpr wchar_t kInitialFolderValue[] = L"initialFolder";
constexpr wchar_t kLastFolderValue[] = L"lastFolder";

std::filesystem::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::filesystem::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = path;
  // Freed on failure too, where freeing null does nothing; `folder` already holds its own copy.
  CoTaskMemFree(path);
  return folder;
}

std::filesystem::path StoredFolder(const wchar_t* name) {
  DWORD size = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_SZ,
                   nullptr, nullptr, &size) != ERROR_SUCCESS)
    return {};
  // The size comes in bytes: 18 bytes give 10 characters, one spare and zeroed, so the text always
  // ends. A value that outgrows this before the second read makes that read fail, and the result
  // is empty.
  std::vector<wchar_t> value(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_SZ,
                   nullptr, value.data(), &size) != ERROR_SUCCESS)
    return {};
  return std::filesystem::path(value.data());
}

}  // namespace

std::filesystem::path DialogFolderAtStart() {
  return DialogStartingFolder(StoredFolder(kInitialFolderValue),
                              StoredFolder(kLastFolderValue),
                              KnownFolder(FOLDERID_Documents));
}

void RememberDialogFolder(const std::filesystem::path& folder) {
  const std::wstring text = folder.wstring();
  // A folder not kept costs the user only a longer way next time.
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kLastFolderValue, REG_SZ,
                  text.c_str(),
                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

std::filesystem::path UserHomeFolder() { return KnownFolder(FOLDERID_Profile); }

}  // namespace calvetor
