#pragma once

#include <QString>

class QSettings;

namespace calvetor {

// Where the open-file dialogs start; an office points it at the share that
// holds its SINTEGRA files.
inline const QString kInitialFolderKey =
    QStringLiteral("dialogs/initialFolder");

// The configured folder, or the user's documents folder when none is set.
QString DialogInitialFolder(const QSettings& settings);

}  // namespace calvetor
