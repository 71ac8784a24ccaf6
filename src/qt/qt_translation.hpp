#pragma once

class QCoreApplication;

namespace calvetor {

// Qt's own Brazilian Portuguese texts for its standard dialogs and buttons
// (the file dialog's labels, "Cancelar", the text boxes' context menus), so
// that they speak the window's language whatever the system's is.
inline constexpr char kQtTranslationName[] = "qtbase_pt_BR";

// Loads them from Qt's translations folder and installs them into `app`,
// which owns them from then on. False when they cannot be found: Qt's
// English texts stay, and the program works all the same.
bool InstallQtTranslation(QCoreApplication& app);

}  // namespace calvetor
