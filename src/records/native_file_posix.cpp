#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

#include "records/native_file.hpp"

namespace calvetor {
namespace {

constexpr std::size_t kChunkLimit = std::size_t{1} << 30;

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

// Calls `call` again for as long as a signal cuts it short; its result is
// the last call's, with errno telling why where it failed.
template <typename Call>
auto RetryOnInterrupt(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

int OpenAt(int folder, const char* path, int flags, mode_t mode) {
  return RetryOnInterrupt(
      [&] { return ::openat(folder, path, flags | O_CLOEXEC, mode); });
}

bool Unsupported(int error) {
  // Kernels and file systems without unnamed files answer in these ways.
  return error == EOPNOTSUPP || error == ENOTSUP || error == EISDIR ||
         error == EINVAL || error == ENOSYS;
}

}  // namespace

int NativeFile::openForReading(const std::filesystem::path& path) {
  close();
  const int fd = OpenAt(AT_FDCWD, path.c_str(), O_RDONLY, 0);
  if (fd < 0) return errno;
  handle_ = fd;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close();
    return EISDIR;
  }
  return 0;
}

int NativeFile::createNew(const std::filesystem::path& path) {
  close();
  const int fd =
      OpenAt(AT_FDCWD, path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return errno;
  handle_ = fd;
  return 0;
}

int NativeFile::read(char* buffer, std::size_t capacity, std::size_t& got) {
  got = 0;
  const std::size_t ask = capacity < kChunkLimit ? capacity : kChunkLimit;
  const ssize_t n =
      RetryOnInterrupt([&] { return ::read(Fd(handle_), buffer, ask); });
  if (n < 0) return errno;
  got = static_cast<std::size_t>(n);
  return 0;
}

int NativeFile::writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const std::size_t ask = size < kChunkLimit ? size : kChunkLimit;
    const ssize_t n =
        RetryOnInterrupt([&] { return ::write(Fd(handle_), data, ask); });
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int NativeFile::readAt(std::uint64_t offset, char* buffer, std::size_t capacity,
                       std::size_t& got) {
  got = 0;
  const std::size_t ask = capacity < kChunkLimit ? capacity : kChunkLimit;
  const ssize_t n = RetryOnInterrupt([&] {
    return ::pread(Fd(handle_), buffer, ask, static_cast<off_t>(offset));
  });
  if (n < 0) return errno;
  got = static_cast<std::size_t>(n);
  return 0;
}

int NativeFile::appendInKernel(NativeFile& source, std::uint64_t offset,
                               std::uint64_t length, std::uint64_t& copied) {
  copied = 0;
#ifdef __linux__
  auto from = static_cast<loff_t>(offset);
  while (copied < length) {
    const std::uint64_t left = length - copied;
    const ssize_t n = RetryOnInterrupt([&] {
      return ::copy_file_range(
          Fd(source.handle_), &from, Fd(handle_), nullptr,
          static_cast<std::size_t>(left < kChunkLimit ? left : kChunkLimit), 0);
    });
    if (n < 0) return errno;
    if (n == 0) return 0;  // the end of `source`
    copied += static_cast<std::uint64_t>(n);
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
  return ::lseek(Fd(handle_), static_cast<off_t>(offset), SEEK_SET) < 0 ? errno
                                                                        : 0;
}

int NativeFile::stamp(FileStamp& stamp) const {
  struct stat info;
  if (::fstat(Fd(handle_), &info) != 0) return errno;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.identity = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modifiedTime = info.st_mtim.tv_sec;
  stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
  stamp.changedTime = info.st_ctim.tv_sec;
  stamp.changedNanoseconds = info.st_ctim.tv_nsec;
  return 0;
}

int NativeFile::sync() { return ::fsync(Fd(handle_)) != 0 ? errno : 0; }

int NativeFile::close() {
  if (handle_ == kClosed) return 0;
  const int fd = Fd(std::exchange(handle_, kClosed));
  return ::close(fd) != 0 ? errno : 0;
}

NativeFolder::~NativeFolder() {
  if (handle_ != NativeFile::kClosed) ::close(Fd(handle_));
}

int NativeFolder::open(const std::filesystem::path& folder) {
  path_ = folder;
  // O_PATH asks for no permission on the folder itself: a folder one may
  // write in but not list is still a folder one may create files in.
  const int fd = OpenAt(AT_FDCWD, folder.empty() ? "." : folder.c_str(),
                        O_PATH | O_DIRECTORY, 0);
  if (fd < 0) return errno;
  handle_ = fd;
  return 0;
}

int NativeFolder::createUnnamed(NativeFile& file) {
#ifdef O_TMPFILE
  // Naming the file later goes through /proc; without it the file could
  // never be named.
  if (::access("/proc/self/fd", X_OK) != 0) return ENOTSUP;
  file.close();
  const int fd = OpenAt(Fd(handle_), ".", O_TMPFILE | O_RDWR, 0666);
  if (fd < 0) return Unsupported(errno) ? ENOTSUP : errno;
  file.handle_ = fd;
  return 0;
#else
  (void)file;
  return ENOTSUP;
#endif
}

int NativeFolder::linkUnnamed(const NativeFile& file,
                              const std::filesystem::path& name) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", Fd(file.handle_));
  const int result = RetryOnInterrupt([&] {
    return ::linkat(AT_FDCWD, link, Fd(handle_), name.c_str(),
                    AT_SYMLINK_FOLLOW);
  });
  return result == 0 ? 0 : errno;
}

int NativeFolder::createNamed(const std::filesystem::path& name,
                              NativeFile& file) {
  file.close();
  const int fd =
      OpenAt(Fd(handle_), name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return errno;
  file.handle_ = fd;
  return 0;
}

// Outputs are opened for reading and writing, so a duplicate reads them
// whether or not they have a name; reads at an offset leave the position
// the two share alone.
int NativeFolder::openReader(const NativeFile& file,
                             const std::filesystem::path&, NativeFile& reader) {
  reader.close();
  const int fd = ::fcntl(Fd(file.handle_), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return errno;
  reader.handle_ = fd;
  return 0;
}

int NativeFolder::renameNoReplace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  const int fd = Fd(handle_);
#ifdef SYS_renameat2
  constexpr unsigned kNoReplace = 1;  // RENAME_NOREPLACE
  if (::syscall(SYS_renameat2, fd, from.c_str(), fd, to.c_str(), kNoReplace) ==
      0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
  // File systems without the no-replace rename: a hard link also refuses
  // an existing target, and the temporary name is dropped afterwards.
  if (::linkat(fd, from.c_str(), fd, to.c_str(), 0) != 0) return errno;
  ::unlinkat(fd, from.c_str(), 0);
  return 0;
}

int NativeFolder::renameReplace(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
  const int fd = Fd(handle_);
  return ::renameat(fd, from.c_str(), fd, to.c_str()) == 0 ? 0 : errno;
}

int NativeFolder::remove(const std::filesystem::path& name) {
  return ::unlinkat(Fd(handle_), name.c_str(), 0) == 0 ? 0 : errno;
}

void NativeFolder::sync() {
  // An O_PATH descriptor cannot be synced; a readable one can.
  const int fd = OpenAt(Fd(handle_), ".", O_RDONLY | O_DIRECTORY, 0);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int CheckFileName(const std::filesystem::path& name) {
  // Any byte but the separator and NUL may name a file; the length is the
  // file system's to judge, as it is for every other call.
  return name.empty() ? EINVAL : 0;
}

void KeepRunningPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace calvetor
