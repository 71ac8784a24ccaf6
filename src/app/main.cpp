#include <QApplication>
#include <QSettings>

#include "app/modulo.hpp"
#include "records/interrupt_cleanup.hpp"
#include "records/native_file.hpp"
#include "qt/dialog_folder_setting.hpp"
#include "qt/qt_file_picker.hpp"
#include "qt/qt_message_sink.hpp"
#include "qt/qt_translation.hpp"

int main(int argc, char* argv[]) {
  calvetor::KeepRunningPastFileSizeLimit();
  calvetor::EndCleanlyOnInterrupt();
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Calvetor"));
  QApplication::setApplicationName(QStringLiteral("Calvetor"));
  // Before any box or dialog, the "already running" box included.
  calvetor::InstallQtTranslation(app);

  calvetor::QtMessageSink messages;
  calvetor::QtFilePicker picker;
  const QSettings settings;
  calvetor::Modulo modulo(messages, picker, calvetor::DefaultInstanceLockPath(),
                          calvetor::DialogFolderAtStart(settings));
  if (!modulo.start()) return 0;
  messages.setOwner(modulo.window());
  // The window's icon is the program's own, for every window it opens.
  QApplication::setWindowIcon(modulo.window()->windowIcon());
  return QApplication::exec();
}
