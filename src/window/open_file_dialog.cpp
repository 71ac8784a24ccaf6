#include "window/open_file_dialog.hpp"

#include <QDir>
#include <QFileInfo>

namespace calvetor {

namespace {

QString StartAt(const QString& pickedBefore, const QString& initialFolder) {
  // A file picked before takes the user back to its folder.
  if (!pickedBefore.isEmpty() && QFileInfo(pickedBefore).dir().exists())
    return pickedBefore;
  // A folder that is gone (a share taken down, a month's folder removed)
  // would have the dialog open wherever the program was started, with the
  // folder's name typed in as a file name.
  if (QFileInfo(initialFolder).isDir()) return initialFolder;
  return QDir::homePath();
}

}  // namespace

OpenFileRequest OpenFileRequestFor(const QString& title,
                                   const QString& pickedBefore,
                                   const QString& initialFolder) {
  return {title, StartAt(pickedBefore, initialFolder), kTextFileFilter};
}

}  // namespace calvetor
