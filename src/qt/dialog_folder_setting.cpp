/*
 * Works out where file dialogs start from two stored settings and the documents folder, and stores
 * the last folder used; a setting not yet written is read as an empty string.
 */
#include "qt/dialog_folder_setting.hpp"

#include <QSettings>
#include <QStandardPaths>

#include "flow/dialog_start.hpp"
#include "qt/path_conversion.hpp"

namespace calvetor {

QString DialogFolderAtStart(const QSettings& settings) {
  return ToQString(DialogStartingFolder(
      ToFsPath(settings.value(kInitialFolderKey).toString()),
      ToFsPath(settings.value(kLastFolderKey).toString()),
      ToFsPath(QStandardPaths::writableLocation(
          QStandardPaths::DocumentsLocation))));
}

void RememberDialogFolder(QSettings& settings, const QString& folder) {
  settings.setValue(kLastFolderKey, folder);
}

}  // namespace calvetor
