#pragma once

#include <QString>
#include <filesystem>

namespace calvetor {

// Qt holds paths as UTF-16; the engine takes std::filesystem paths, which
// keep every character on either platform.
inline std::filesystem::path ToFsPath(const QString& path) {
  return std::filesystem::path(path.toStdU16String());
}

inline QString ToQString(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

}  // namespace calvetor
