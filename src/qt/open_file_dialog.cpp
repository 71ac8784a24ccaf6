/*
 * Builds an open-file request, converting Qt paths to filesystem ones for DialogStartAt to choose
 * from and converting its answer back.
 */
#include "qt/open_file_dialog.hpp"

#include <QDir>

#include "flow/dialog_start.hpp"
#include "qt/path_conversion.hpp"

namespace calvetor {

OpenFileRequest OpenFileRequestFor(const QString& title, const QString& nearby,
                                   const QString& startingFolder) {
  const QString startAt = ToQString(DialogStartAt(
      ToFsPath(nearby), ToFsPath(startingFolder), ToFsPath(QDir::homePath())));
  return {title, startAt, kTextFileFilter};
}

}  // namespace calvetor
