#include "window/destination_path.hpp"

namespace calvetor {

QString DeriveDestinationPath(const QString& originPath,
                              const QString& typedName, QChar separator) {
  // Up to and including the last separator; a bare file name has no folder.
  const QString originFolder =
      originPath.left(originPath.lastIndexOf(separator) + 1);
  const QString ending = QStringLiteral(".txt");
  if (typedName.endsWith(ending, Qt::CaseSensitive))
    return originFolder + typedName;
  return originFolder + typedName + ending;
}

}  // namespace calvetor
