#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <memory>

#include "qt/file_picker.hpp"
#include "qt/main_window.hpp"
#include "qt/message_sink.hpp"

namespace calvetor {

// The per-user lock that marks a running instance. It lives where the
// system clears files at log-out or restart, and a lock left by a crashed
// instance is recognised as stale and taken over.
QString DefaultInstanceLockPath();

// Where the running instance listens for a later start, beside its lock:
// per user as the lock is, and one per lock.
QString InstanceServerName(const QString& lockPath);

// The program's start: one instance at a time, then the main window.
class Modulo {
 public:
  Modulo(MessageSink& messages, FilePicker& picker, const QString& lockPath,
         QString dialogFolder);

  // Shows the main window and returns true; when another instance runs,
  // tells the user so, has that instance's window come to the front, and
  // returns false, and the program is to end.
  bool start();

  // The window Start() showed, or null.
  MainWindow* window() const { return window_.get(); }

 private:
  void listenForLaterStarts();

  MessageSink& messages_;
  FilePicker& picker_;
  QString dialogFolder_;
  QString serverName_;
  QLockFile instanceLock_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<QLocalServer> laterStarts_;
};

}  // namespace calvetor
