#include "app/modulo.hpp"

#include <QDir>
#include <QStandardPaths>
#include <utility>

#include "flow/window_texts.hpp"

namespace calvetor {

QString DefaultInstanceLockPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
      .filePath(QStringLiteral("calvetor.lock"));
}

Modulo::Modulo(MessageSink& messages, FilePicker& picker,
               const QString& lockPath, QString dialogFolder)
    : messages_(messages),
      picker_(picker),
      dialogFolder_(std::move(dialogFolder)),
      instanceLock_(lockPath) {}

bool Modulo::start() {
  // Only a live holder refuses the start. A lock that cannot be made at all
  // (an unwritable folder) must not keep the user from working.
  if (!instanceLock_.tryLock(0) &&
      instanceLock_.error() == QLockFile::LockFailedError) {
    messages_.show(QString::fromUtf8(kAlreadyRunningMessage),
                   MessageStyle::Critical);
    return false;
  }
  window_ = std::make_unique<MainWindow>(messages_, picker_, dialogFolder_);
  window_->show();
  return true;
}

}  // namespace calvetor
