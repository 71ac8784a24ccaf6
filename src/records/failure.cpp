#include "records/failure.hpp"

#include <cerrno>

namespace calvetor {

FailureKind KindOfReadError(int systemError) {
  switch (systemError) {
    case ENOMEM:
      return FailureKind::OutOfMemory;
    case ENOENT:
      return FailureKind::FileNotFound;
    case ENOTDIR:
      return FailureKind::PathNotFound;
    case EACCES:
    case EPERM:
      return FailureKind::PermissionDenied;
    case EISDIR:
      return FailureKind::IsDirectory;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return FailureKind::BadFileName;
    default:
      return FailureKind::ReadFailed;
  }
}

FailureKind KindOfWriteError(int systemError) {
  switch (systemError) {
    case ENOMEM:
      return FailureKind::OutOfMemory;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return FailureKind::DiskFull;
    case ENOENT:
    case ENOTDIR:
      return FailureKind::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return FailureKind::PermissionDenied;
    case EISDIR:
      return FailureKind::IsDirectory;
    case EEXIST:
      return FailureKind::AlreadyExists;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return FailureKind::BadFileName;
    default:
      return FailureKind::WriteFailed;
  }
}

void Fail(FailureKind kind, FileRole role, const std::filesystem::path& path,
          std::uint64_t line, int systemError) {
  throw FailureError(Failure{kind, role, path, line, systemError});
}

}  // namespace calvetor
