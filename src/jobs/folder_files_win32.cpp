/*
 * Tells folders from other paths and lists a folder's plain files through the Windows calls,
 * turning system errors into the errno values FolderFiles carries.
 */
#include <windows.h>

#include "jobs/folder_files.hpp"
#include "records/wide_text.hpp"
#include "records/windows_path.hpp"

namespace calvetor::jobs {

// Through the wide calls and the "\\?\" form, as files are opened, so that
// a folder past 260 characters or with names outside the code page lists.
bool IsFolder(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
  // The invalid value has every bit set, so the directory bit alone would make a missing path a
  // folder.
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FolderFiles RegularFilesIn(const std::filesystem::path& folder) {
  FolderFiles files;
  std::wstring pattern = SystemPath(folder);
  // A folder already ending in a backslash, such as a drive's root, gets no second one.
  if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  const HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                       FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // No match at all means an empty list, not an error.
    if (error != ERROR_FILE_NOT_FOUND) {
      files.systemError = ErrnoOfWindowsError(error);
    }
    return files;
  }
  constexpr DWORD kNotFiles = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
  do {
    if ((found.dwFileAttributes & kNotFiles) == 0) {
      files.names.push_back(Narrow(found.cFileName));
    }
  } while (FindNextFileW(search, &found));
  // Read before FindClose, which may change it. Names found before a failure stay in the list
  // beside the error.
  const DWORD error = GetLastError();
  FindClose(search);
  if (error != ERROR_NO_MORE_FILES) {
    files.systemError = ErrnoOfWindowsError(error);
  }
  return files;
}

}  // namespace calvetor::jobs
