/*
 * Puts file and folder operations on Win32 handles and reports most failures as errno values. A
 * file is opened or created first, then read, written, positioned or synced through one stored
 * handle, with kClosed standing for none. A folder holds its own handle, but reaches its entries
 * by joining their names to a stored path, so it must be opened before entries are created,
 * renamed or removed. Operations answered with ENOTSUP send the output code to a hidden temporary
 * name instead. File names are checked separately, by their text alone.
 */
#include <windows.h>

#include <cerrno>
#include <cwctype>
#include <string>
#include <string_view>
#include <utility>

#include "records/native_file.hpp"
#include "records/windows_path.hpp"

namespace calvetor {
namespace {

// ReadFile and WriteFile take a 32-bit count, while sizes here are std::size_t. The cap keeps the
// cast from losing high bits: a 5 GiB write becomes five requests of 1 GiB when each is written in
// full.
constexpr DWORD kChunkLimit = DWORD{1} << 30;

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t Stored(HANDLE handle) {
  return reinterpret_cast<std::intptr_t>(handle);
}

// CreateFileW marks failure with INVALID_HANDLE_VALUE, not null. Turning it into kClosed leaves
// one value to test for "no handle". The last error is read at once, as a later system call may
// overwrite it.
std::intptr_t Opened(HANDLE handle, int& error) {
  if (handle == INVALID_HANDLE_VALUE) {
    error = ErrnoOfWindowsError(GetLastError());
    return NativeFile::kClosed;
  }
  error = 0;
  return Stored(handle);
}

std::int64_t Ticks(const LARGE_INTEGER& time) { return time.QuadPart; }

}  // namespace

int NativeFile::openForReading(const std::filesystem::path& path) {
  close();
  const std::wstring wide = SystemPath(path);
  // Without FILE_FLAG_BACKUP_SEMANTICS, CreateFileW refuses a directory as access denied, so
  // directories are told apart beforehand. When the attributes cannot be read, the open below goes
  // on and supplies the error.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return EISDIR;
  }
  // Other programs may read the file, and even delete or rename it, but
  // not write to it while it is being read.
  int error = 0;
  handle_ = Opened(
      CreateFileW(wide.c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr),
      error);
  // Pipes and consoles can also be opened by name. They are closed again, so a failing return
  // leaves handle_ at kClosed.
  if (error == 0 && GetFileType(Handle(handle_)) != FILE_TYPE_DISK) {
    close();
    return ENODEV;
  }
  return error;
}

int NativeFile::createNew(const std::filesystem::path& path) {
  close();
  int error = 0;
  // CREATE_NEW fails when the name is taken, so an existing file is never truncated. Leaving out
  // FILE_SHARE_WRITE makes other attempts to open the file for writing fail while this handle is
  // open.
  handle_ =
      Opened(CreateFileW(SystemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr),
             error);
  return error;
}

// Makes one request of at most kChunkLimit bytes, so a caller that wants more must call again. A
// return of 0 with `got` at 0 means the end of the file, unless `capacity` was 0.
int NativeFile::read(char* buffer, std::size_t capacity, std::size_t& got) {
  got = 0;
  const DWORD ask =
      capacity < kChunkLimit ? static_cast<DWORD>(capacity) : kChunkLimit;
  DWORD n = 0;
  if (!ReadFile(Handle(handle_), buffer, ask, &n, nullptr)) {
    const DWORD error = GetLastError();
    if (error == ERROR_HANDLE_EOF) return 0;
    return ErrnoOfWindowsError(error);
  }
  got = n;
  return 0;
}

// Goes on after a short write from the first byte not yet written. On an error, earlier chunks may
// already be in the file, and the count of them is not returned.
int NativeFile::writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD ask =
        size < kChunkLimit ? static_cast<DWORD>(size) : kChunkLimit;
    DWORD n = 0;
    if (!WriteFile(Handle(handle_), data, ask, &n, nullptr)) {
      return ErrnoOfWindowsError(GetLastError());
    }
    // A write that succeeds with no bytes would repeat forever, so it ends as a full disk.
    if (n == 0) return ENOSPC;
    data += n;
    size -= n;
  }
  return 0;
}

int NativeFile::readAt(std::uint64_t offset, char* buffer, std::size_t capacity,
                       std::size_t& got) {
  got = 0;
  // A read at an offset moves a synchronous handle's position: it is put
  // back, as the position that `read` goes on from must stay.
  LARGE_INTEGER zero{};
  // Moving by zero from FILE_CURRENT changes nothing and yields the present position.
  LARGE_INTEGER here{};
  if (!SetFilePointerEx(Handle(handle_), zero, &here, FILE_CURRENT)) {
    return ErrnoOfWindowsError(GetLastError());
  }
  // The offset is passed in two halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1. The files
  // here are opened without FILE_FLAG_OVERLAPPED, so ReadFile still returns only when the read is
  // done.
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  const DWORD ask =
      capacity < kChunkLimit ? static_cast<DWORD>(capacity) : kChunkLimit;
  DWORD n = 0;
  int result = 0;
  if (!ReadFile(Handle(handle_), buffer, ask, &n, &at)) {
    const DWORD error = GetLastError();
    // An offset at or past the end is no failure: the result stays 0 and `got` is 0.
    if (error != ERROR_HANDLE_EOF) result = ErrnoOfWindowsError(error);
  }
  got = n;
  // The position is put back even after a failed read, and the read's error wins over one from
  // this call. The position is wrong in between, so no other thread may use the handle meanwhile.
  if (!SetFilePointerEx(Handle(handle_), here, nullptr, FILE_BEGIN) &&
      result == 0) {
    result = ErrnoOfWindowsError(GetLastError());
  }
  return result;
}

int NativeFile::appendInKernel(NativeFile&, std::uint64_t, std::uint64_t,
                               std::uint64_t& copied) {
  copied = 0;
  return ENOTSUP;
}

int NativeFile::seek(std::uint64_t offset) {
  LARGE_INTEGER to{};
  to.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(Handle(handle_), to, nullptr, FILE_BEGIN)
             ? 0
             : ErrnoOfWindowsError(GetLastError());
}

// Two queries are needed, as the first structure has no ChangeTime. The stamp is filled only after
// both succeed, so a failure leaves it as it was.
int NativeFile::stamp(FileStamp& stamp) const {
  BY_HANDLE_FILE_INFORMATION info;
  FILE_BASIC_INFO times;
  if (!GetFileInformationByHandle(Handle(handle_), &info) ||
      !GetFileInformationByHandleEx(Handle(handle_), FileBasicInfo, &times,
                                    sizeof times)) {
    return ErrnoOfWindowsError(GetLastError());
  }
  stamp.device = info.dwVolumeSerialNumber;
  // The halves join into 64 bits: high 2 and low 5 give 2 * 4294967296 + 5 = 8589934597.
  stamp.identity =
      (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  stamp.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  // Windows counts times in 100-nanosecond ticks; they are kept whole.
  stamp.modifiedTime = Ticks(times.LastWriteTime);
  // The tick count already carries the fraction of a second, so nothing is left for this field;
  // modifiedTime is therefore not in seconds.
  stamp.modifiedNanoseconds = 0;
  stamp.changedTime = Ticks(times.ChangeTime);
  stamp.changedNanoseconds = 0;
  return 0;
}

// FlushFileBuffers needs a handle with write access, which createNew asks for and openForReading
// does not.
int NativeFile::sync() {
  return FlushFileBuffers(Handle(handle_))
             ? 0
             : ErrnoOfWindowsError(GetLastError());
}

// The member is set to kClosed before CloseHandle runs, so even a failed close is not tried again
// on the same handle. Closing twice is harmless, which lets the opening methods begin with
// close().
int NativeFile::close() {
  if (handle_ == kClosed) return 0;
  const HANDLE handle = Handle(std::exchange(handle_, kClosed));
  return CloseHandle(handle) ? 0 : ErrnoOfWindowsError(GetLastError());
}

NativeFolder::~NativeFolder() {
  if (handle_ != NativeFile::kClosed) CloseHandle(Handle(handle_));
}

int NativeFolder::open(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which here means the current folder.
  path_ = folder.empty() ? std::filesystem::path(L".") : folder;
  // Held open without sharing the right to delete: while a run writes in
  // it, no program can rename or remove the folder.
  int error = 0;
  // CreateFileW opens a directory only with FILE_FLAG_BACKUP_SEMANTICS. An ordinary file opens
  // with it too, hence the attribute check afterwards.
  handle_ =
      Opened(CreateFileW(SystemPath(path_).c_str(), FILE_LIST_DIRECTORY,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr),
             error);
  // A missing folder gives the same answer as a path that leads to a file.
  if (error == ENOENT) return ENOTDIR;
  if (error == 0) {
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(Handle(handle_), &info) &&
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      CloseHandle(Handle(std::exchange(handle_, NativeFile::kClosed)));
      return ENOTDIR;
    }
  }
  return error;
}

// OutputFile::create takes ENOTSUP as the cue for a named temporary file; unnamed_ then stays
// false and linkUnnamed is not reached.
int NativeFolder::createUnnamed(NativeFile&) { return ENOTSUP; }

int NativeFolder::linkUnnamed(const NativeFile&, const std::filesystem::path&) {
  return ENOTSUP;
}

// `name` should be relative: joining an absolute path with `/` would discard path_.
int NativeFolder::createNamed(const std::filesystem::path& name,
                              NativeFile& file) {
  return file.createNew(path_ / name);
}

// A duplicated handle would share the writer's position, which a read
// at an offset moves; a handle of its own does not. It lets the writer
// write, rename and delete the file meanwhile.
int NativeFolder::openReader(const NativeFile&,
                             const std::filesystem::path& name,
                             NativeFile& reader) {
  // An empty name means the file has none, and this way of opening needs one.
  if (name.empty()) return ENOTSUP;
  reader.close();
  int error = 0;
  // The writer already holds write access, so without FILE_SHARE_WRITE this open would end in a
  // sharing violation.
  reader.handle_ = Opened(
      CreateFileW(SystemPath(path_ / name).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
      error);
  return error;
}

int NativeFolder::renameNoReplace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
  if (MoveFileExW(SystemPath(path_ / from).c_str(),
                  SystemPath(path_ / to).c_str(), MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return ErrnoOfWindowsError(GetLastError());
}

int NativeFolder::renameReplace(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
  if (MoveFileExW(SystemPath(path_ / from).c_str(),
                  SystemPath(path_ / to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  // Saved first, as is_directory makes system calls that may replace the last error. Access denied
  // has many causes; only a directory at the target turns it into EISDIR.
  const DWORD error = GetLastError();
  if (error == ERROR_ACCESS_DENIED &&
      std::filesystem::is_directory(path_ / to)) {
    return EISDIR;
  }
  return ErrnoOfWindowsError(error);
}

int NativeFolder::remove(const std::filesystem::path& name) {
  return DeleteFileW(SystemPath(path_ / name).c_str())
             ? 0
             : ErrnoOfWindowsError(GetLastError());
}

// MOVEFILE_WRITE_THROUGH already waits until the move is on the disk.
void NativeFolder::sync() {}

int CheckFileName(const std::filesystem::path& name) {
  const std::wstring& text = name.native();
  // Windows drops trailing dots and spaces, so "a." would end up as "a".
  if (text.empty() || text.back() == L'.' || text.back() == L' ') return EINVAL;
  for (const wchar_t c : text) {
    if (c < 32 ||
        std::wstring_view(L"<>:\"|?*/\\").find(c) != std::wstring_view::npos) {
      return EINVAL;
    }
  }
  // Device names stay devices whatever follows the first dot: "nul.txt"
  // and "COM1.tar.gz" are no files either.
  std::wstring stem = text.substr(0, text.find(L'.'));
  while (!stem.empty() && stem.back() == L' ') stem.pop_back();
  for (wchar_t& c : stem) c = static_cast<wchar_t>(towupper(c));
  static constexpr std::wstring_view kDevices[] = {
      L"CON",  L"PRN",  L"AUX",  L"NUL",       L"CONIN$",    L"CONOUT$",
      L"COM1", L"COM2", L"COM3", L"COM4",      L"COM5",      L"COM6",
      L"COM7", L"COM8", L"COM9", L"COM\u00B9", L"COM\u00B2", L"COM\u00B3",
      L"LPT1", L"LPT2", L"LPT3", L"LPT4",      L"LPT5",      L"LPT6",
      L"LPT7", L"LPT8", L"LPT9", L"LPT\u00B9", L"LPT\u00B2", L"LPT\u00B3"};
  // Only a whole stem counts: "nul .txt" is cut to "nul ", trimmed, raised to "NUL" and refused,
  // while "com10.txt" gives "COM10" and passes.
  for (const std::wstring_view device : kDevices) {
    if (stem == device) return EINVAL;
  }
  return 0;
}

void KeepRunningPastFileSizeLimit() {}

}  // namespace calvetor
