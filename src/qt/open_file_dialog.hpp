#pragma once

#include <QString>

#include "qt/file_picker.hpp"

namespace calvetor {

// Lists the ".txt" files of a folder, as SINTEGRA files are named.
// Systems also write ".TXT", ".sintegra" or no extension at all.
inline const QString kTextFileFilter =
    QStringLiteral("Textos (*.txt);;Todos os arquivos (*.*)");

// The request for one of the window's two open-file dialogs, starting
// where DialogStartAt says.
OpenFileRequest OpenFileRequestFor(const QString& title, const QString& nearby,
                                   const QString& startingFolder);

}  // namespace calvetor
