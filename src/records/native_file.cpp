#include "records/native_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace calvetor {
namespace {

#ifdef _WIN32
int SysOpen(const std::filesystem::path& path, int flags, int mode) {
  int fd = -1;
  const errno_t err = _wsopen_s(&fd, path.c_str(), flags | _O_BINARY,
                                _SH_DENYWR, mode);
  return err == 0 ? fd : -1;
}
long long SysRead(int fd, char* buffer, std::size_t size) {
  return _read(fd, buffer, static_cast<unsigned>(size));
}
long long SysWrite(int fd, const char* data, std::size_t size) {
  return _write(fd, data, static_cast<unsigned>(size));
}
int SysClose(int fd) { return _close(fd); }
int SysSync(int fd) { return _commit(fd); }
long long SysSeek(int fd, std::uint64_t offset) {
  return _lseeki64(fd, static_cast<long long>(offset), SEEK_SET);
}
// Reads where asked and puts the position back, as pread does.
long long SysReadAt(int fd, char* buffer, std::size_t size,
                    std::uint64_t offset) {
  const long long here = _telli64(fd);
  if (here < 0 || SysSeek(fd, offset) < 0) return -1;
  const long long got = SysRead(fd, buffer, size);
  const int readError = errno;
  if (_lseeki64(fd, here, SEEK_SET) < 0) return -1;
  errno = readError;
  return got;
}
bool IsFolder(int fd) {
  struct _stat64 info;
  return _fstat64(fd, &info) == 0 && (info.st_mode & _S_IFDIR) != 0;
}
int SysSize(int fd, std::uint64_t& size) {
  struct _stat64 info;
  if (_fstat64(fd, &info) != 0) return errno;
  size = static_cast<std::uint64_t>(info.st_size);
  return 0;
}
constexpr std::size_t kChunkLimit = 1u << 30;
#else
int SysOpen(const std::filesystem::path& path, int flags, int mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}
long long SysRead(int fd, char* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}
long long SysWrite(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}
int SysClose(int fd) { return ::close(fd); }
int SysSync(int fd) { return ::fsync(fd); }
long long SysSeek(int fd, std::uint64_t offset) {
  return ::lseek(fd, static_cast<off_t>(offset), SEEK_SET);
}
long long SysReadAt(int fd, char* buffer, std::size_t size,
                    std::uint64_t offset) {
  return ::pread(fd, buffer, size, static_cast<off_t>(offset));
}
bool IsFolder(int fd) {
  struct stat info;
  return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}
int SysSize(int fd, std::uint64_t& size) {
  struct stat info;
  if (::fstat(fd, &info) != 0) return errno;
  size = static_cast<std::uint64_t>(info.st_size);
  return 0;
}
constexpr std::size_t kChunkLimit = std::size_t{1} << 30;
#endif

}  // namespace

NativeFile::~NativeFile() { close(); }

NativeFile::NativeFile(NativeFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

NativeFile& NativeFile::operator=(NativeFile&& other) noexcept {
  if (this != &other) {
    close();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

int NativeFile::openForReading(const std::filesystem::path& path) {
  close();
  const int fd = SysOpen(path, O_RDONLY, 0);
  if (fd < 0) return errno;
  descriptor_ = fd;
  if (IsFolder(fd)) {
    close();
    return EISDIR;
  }
  return 0;
}

int NativeFile::createNew(const std::filesystem::path& path) {
  close();
  const int fd = SysOpen(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return errno;
  descriptor_ = fd;
  return 0;
}

int NativeFile::read(char* buffer, std::size_t capacity, std::size_t& got) {
  got = 0;
  const std::size_t ask = capacity < kChunkLimit ? capacity : kChunkLimit;
  for (;;) {
    const long long n = SysRead(descriptor_, buffer, ask);
    if (n >= 0) {
      got = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

int NativeFile::writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const std::size_t ask = size < kChunkLimit ? size : kChunkLimit;
    const long long n = SysWrite(descriptor_, data, ask);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int NativeFile::readAt(std::uint64_t offset, char* buffer,
                       std::size_t capacity, std::size_t& got) {
  got = 0;
  const std::size_t ask = capacity < kChunkLimit ? capacity : kChunkLimit;
  for (;;) {
    const long long n = SysReadAt(descriptor_, buffer, ask, offset);
    if (n >= 0) {
      got = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

int NativeFile::appendInKernel(NativeFile& source, std::uint64_t offset,
                               std::uint64_t length, std::uint64_t& copied) {
  copied = 0;
#ifdef __linux__
  auto from = static_cast<loff_t>(offset);
  while (copied < length) {
    const std::uint64_t left = length - copied;
    const ssize_t n = ::copy_file_range(
        source.descriptor_, &from, descriptor_, nullptr,
        static_cast<std::size_t>(left < kChunkLimit ? left : kChunkLimit), 0);
    if (n > 0) {
      copied += static_cast<std::uint64_t>(n);
      continue;
    }
    if (n == 0) return 0;  // the end of `source`
    if (errno != EINTR) return errno;
  }
  return 0;
#else
  (void)source;
  (void)offset;
  (void)length;
  return ENOTSUP;
#endif
}

int NativeFile::seek(std::uint64_t offset) {
  return SysSeek(descriptor_, offset) < 0 ? errno : 0;
}

int NativeFile::size(std::uint64_t& size) const {
  return SysSize(descriptor_, size);
}

int NativeFile::sync() { return SysSync(descriptor_) != 0 ? errno : 0; }

int NativeFile::close() {
  if (descriptor_ < 0) return 0;
  const int fd = std::exchange(descriptor_, -1);
  return SysClose(fd) != 0 ? errno : 0;
}

int RenameNoReplace(const std::filesystem::path& from,
                    const std::filesystem::path& to) {
#ifdef _WIN32
  // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
  const DWORD error = GetLastError();
  return (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
             ? EEXIST
             : EACCES;
#else
#ifdef SYS_renameat2
  constexpr unsigned kNoReplace = 1;  // RENAME_NOREPLACE
  if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(),
                kNoReplace) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
  // File systems without the no-replace rename: a hard link also refuses
  // an existing target, and the temporary name is dropped afterwards.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
#endif
}

int RenameReplace(const std::filesystem::path& from,
                  const std::filesystem::path& to) {
#ifdef _WIN32
  if (MoveFileExW(from.c_str(), to.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return EACCES;
#else
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
}

int RemoveFile(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wremove(path.c_str()) == 0 ? 0 : errno;
#else
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
#endif
}

void KeepRunningPastFileSizeLimit() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace calvetor
