#pragma once

#include <QChar>
#include <QString>

namespace calvetor {

// The separator of the paths that the open-file dialogs hand over.
#ifdef Q_OS_WIN
inline constexpr QChar kFolderSeparator = u'\\';
#else
inline constexpr QChar kFolderSeparator = u'/';
#endif

// The destination file lives in the origin file's folder under the name the
// user typed, with ".txt" added unless the name already ends so (case
// sensitive). The name is taken as typed: a separator in it leads into a
// subfolder, blanks are kept. Pure string work; touches no file.
QString DeriveDestinationPath(const QString& originPath,
                              const QString& typedName,
                              QChar separator = kFolderSeparator);

}  // namespace calvetor
