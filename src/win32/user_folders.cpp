/*
 * Finds starting folders for dialogs, first from a registry value of the current user, then from
 * the shell's known folders. Each failed lookup yields an empty path, which makes
 * DialogInitialFolder fall through to Documents.
 */
#include "win32/user_folders.hpp"

#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include <vector>

namespace calvetor {

namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\Calvetor\\Calvetor\\dialogs";
constexpr wchar_t kInitialFolderValue[] = L"initialFolder";

std::filesystem::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::filesystem::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = path;
  // Freed on failure too; CoTaskMemFree accepts the null that path starts with.
  CoTaskMemFree(path);
  return folder;
}

std::filesystem::path ConfiguredFolder() {
  DWORD size = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kInitialFolderValue,
                   RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
    return {};
  // The first call gave the size in bytes: 8 bytes make 4 characters, plus one spare zero. A value
  // that outgrows this before the second call makes that call fail, and the result is empty.
  std::vector<wchar_t> value(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kInitialFolderValue,
                   RRF_RT_REG_SZ, nullptr, value.data(),
                   &size) != ERROR_SUCCESS)
    return {};
  return std::filesystem::path(value.data());
}

}  // namespace

std::filesystem::path DialogInitialFolder() {
  std::filesystem::path configured = ConfiguredFolder();
  if (!configured.empty()) return configured;
  return KnownFolder(FOLDERID_Documents);
}

std::filesystem::path UserHomeFolder() { return KnownFolder(FOLDERID_Profile); }

}  // namespace calvetor
