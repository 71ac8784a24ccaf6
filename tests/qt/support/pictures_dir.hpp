#pragma once

#include <QDir>
#include <QString>
#include <QtGlobal>

namespace calvetor::testing {

// Where a test saves the picture of a window: docs/ when `make pictures`
// names it in CALVETOR_PICTURES_DIR, else the system's temporary folder,
// so that `make test` writes nothing into the source tree.
inline QString PicturePath(const QString& name) {
  const QString asked = qEnvironmentVariable("CALVETOR_PICTURES_DIR");
  return QDir(asked.isEmpty() ? QDir::tempPath() : asked).filePath(name);
}

}  // namespace calvetor::testing
