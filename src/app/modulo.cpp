#include "app/modulo.hpp"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <utility>

#include "flow/window_texts.hpp"

namespace calvetor {

namespace {

// A running instance answers at once; one that hangs must not keep the
// second start from ending.
constexpr int kConnectWaitMs = 2000;

// A connection is the whole request: there is nothing else to ask.
void AskRunningInstanceToComeForward(const QString& serverName) {
  QLocalSocket socket;
  socket.connectToServer(serverName);
  if (!socket.waitForConnected(kConnectWaitMs)) return;
  socket.disconnectFromServer();
}

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

QString DefaultInstanceLockPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
      .filePath(QStringLiteral("calvetor.lock"));
}

QString InstanceServerName(const QString& lockPath) {
  const QFileInfo lock(lockPath);
  return QDir(lock.path())
      .filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

Modulo::Modulo(MessageSink& messages, FilePicker& picker,
               const QString& lockPath, QString dialogFolder)
    : messages_(messages),
      picker_(picker),
      dialogFolder_(std::move(dialogFolder)),
      serverName_(InstanceServerName(lockPath)),
      instanceLock_(lockPath) {}

bool Modulo::start() {
  // Only a live holder refuses the start. A lock that cannot be made at all
  // (an unwritable folder) must not keep the user from working.
  if (!instanceLock_.tryLock(0) &&
      instanceLock_.error() == QLockFile::LockFailedError) {
    messages_.show(QString::fromUtf8(kAlreadyRunningMessage),
                   MessageStyle::Critical);
    // After the box: the user, done reading, looks for the window.
    AskRunningInstanceToComeForward(serverName_);
    return false;
  }
  window_ = std::make_unique<MainWindow>(messages_, picker_, dialogFolder_);
  window_->show();
  listenForLaterStarts();
  return true;
}

void Modulo::listenForLaterStarts() {
  laterStarts_ = std::make_unique<QLocalServer>();
  laterStarts_->setSocketOptions(QLocalServer::UserAccessOption);
  // A crashed instance leaves its socket behind; holding the lock, this
  // instance knows no other listens there.
  QLocalServer::removeServer(serverName_);
  // Without it a second start still ends with its box; only the window
  // stays where it is.
  if (!laterStarts_->listen(serverName_)) return;
  QObject::connect(
      laterStarts_.get(), &QLocalServer::newConnection, laterStarts_.get(),
      [this] {
        while (QLocalSocket* socket = laterStarts_->nextPendingConnection())
          socket->deleteLater();
        BringToFront(*window_);
      });
}

}  // namespace calvetor
