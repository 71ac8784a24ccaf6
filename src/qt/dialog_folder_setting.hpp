#pragma once

#include <QString>

class QSettings;

namespace calvetor {

// Where the open-file dialogs start; an office points it at the share that
// holds its SINTEGRA files. The program only reads it.
inline const QString kInitialFolderKey =
    QStringLiteral("dialogs/initialFolder");
// The folder of the last file picked in a dialog, written by the program.
inline const QString kLastFolderKey = QStringLiteral("dialogs/lastFolder");

// The folder the dialogs start in, as DialogStartingFolder decides from
// the two settings and the user's documents folder.
QString DialogFolderAtStart(const QSettings& settings);

void RememberDialogFolder(QSettings& settings, const QString& folder);

}  // namespace calvetor
