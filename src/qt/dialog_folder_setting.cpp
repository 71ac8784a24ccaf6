#include "qt/dialog_folder_setting.hpp"

#include <QSettings>
#include <QStandardPaths>

namespace calvetor {

QString DialogInitialFolder(const QSettings& settings) {
  const QString configured = settings.value(kInitialFolderKey).toString();
  if (!configured.isEmpty()) return configured;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace calvetor
