/*
 * Turns errno values into failure kinds and throws finished failures. Both mappings ask SharedKind
 * first, then their own table, because one value can mean different things by direction: ENOENT is
 * a missing file when reading but a missing folder when creating one. A value in neither table
 * becomes the general ReadFailed or WriteFailed. Fail packs its arguments into a Failure that
 * travels as a FailureError.
 */
#include "records/failure.hpp"

#include <cerrno>

namespace calvetor {
namespace {

// What reading and writing share: a file another program holds, a share
// that went away.
bool SharedKind(int systemError, FailureKind& kind) {
  // On false, `kind` is left untouched; the callers declare it uninitialised and so may read it
  // only after true.
  switch (systemError) {
    case EBUSY:
      kind = FailureKind::InUse;
      return true;
    case ENETRESET:
    case ENETDOWN:
    case ECONNRESET:
      kind = FailureKind::NetworkLost;
      return true;
    default:
      return false;
  }
}

}  // namespace

FailureKind KindOfReadError(int systemError) {
  if (FailureKind kind; SharedKind(systemError, kind)) return kind;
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
  if (FailureKind kind; SharedKind(systemError, kind)) return kind;
  switch (systemError) {
    case ENOMEM:
      return FailureKind::OutOfMemory;
    case ENOSPC:
#ifdef EDQUOT
    // Guarded because not each platform's errno.h defines EDQUOT; a used-up quota counts as a full
    // disk.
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
