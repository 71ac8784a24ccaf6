/*
 * Turns paths into the absolute, prefixed form for Windows' file calls, and Windows errors into
 * errno values. A path that cannot be made absolute is given back as it came, so the file call
 * that follows meets the error.
 */
#include "records/windows_path.hpp"

#include <windows.h>

#include <cerrno>
#include <vector>

namespace calvetor {

std::wstring SystemPath(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (given.rfind(L"\\\\?\\", 0) == 0) return given;
  // Without a buffer the call returns the size needed, terminator included; with one, the length
  // without it.
  const DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return given;
  std::vector<wchar_t> full(needed + 1);
  const DWORD length =
      GetFullPathNameW(given.c_str(), needed + 1, full.data(), nullptr);
  // A result above `needed` is a size asked for, not a length written, as when the current
  // directory changed between the calls.
  if (length == 0 || length > needed) return given;
  const std::wstring absolute(full.data(), length);
  // A share loses its two leading backslashes: "\\server\share\a" becomes
  // "\\?\UNC\server\share\a".
  if (absolute.rfind(L"\\\\", 0) == 0) {
    return L"\\\\?\\UNC\\" + absolute.substr(2);
  }
  return L"\\\\?\\" + absolute;
}

int ErrnoOfWindowsError(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return ENOENT;
    // A missing folder or share is kept apart from a missing file, which gives ENOENT.
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
      return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_DEV_NOT_EXIST:
      return ENETRESET;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

}  // namespace calvetor
