// The start: one instance at a time, and a lock that a crash cannot leave
// stuck.

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/modulo.hpp"
#include "support/recording_message_sink.hpp"
#include "support/scripted_file_picker.hpp"

using namespace calvetor;
using namespace calvetor::testing;

enum class Earlier { None, Running, Ended, Crashed };
// Lets QVariant carry the enum, which addColumn and QFETCH need to hand a row's value to the test.
Q_DECLARE_METATYPE(Earlier)

class ModuloTest : public QObject {
  Q_OBJECT

 private slots:
  void startDependsOnEarlierInstance_data();
  void startDependsOnEarlierInstance();
  void laterStartBringsRunningWindowForward();
  void defaultLockIsPerUserFile();
};

// Qt Test finds this slot by its _data suffix, calls it first and then runs the test once per row.
// The column names must match the variables that QFETCH names.
void ModuloTest::startDependsOnEarlierInstance_data() {
  QTest::addColumn<Earlier>("earlier");
  QTest::addColumn<bool>("starts");
  QTest::newRow("first instance") << Earlier::None << true;
  QTest::newRow("another instance running") << Earlier::Running << false;
  QTest::newRow("earlier instance ended") << Earlier::Ended << true;
  QTest::newRow("earlier instance crashed") << Earlier::Crashed << true;
}

void ModuloTest::startDependsOnEarlierInstance() {
  QFETCH(Earlier, earlier);
  QFETCH(bool, starts);

  QTemporaryDir dir;
  const QString lockPath = dir.filePath("calvetor.lock");
  RecordingMessageSink earlierMessages;
  ScriptedFilePicker picker;
  // Declared outside the switch so that a running instance still holds its lock when the second
  // one starts below.
  std::unique_ptr<Modulo> running;
  switch (earlier) {
    case Earlier::Running:
    case Earlier::Ended:
      running = std::make_unique<Modulo>(earlierMessages, picker, lockPath,
                                         QStringLiteral("/srv"));
      QVERIFY(running->start());
      // Destroying the Modulo stands for a normal end, after which the same lock path must be free
      // again.
      if (earlier == Earlier::Ended) running.reset();
      break;
    case Earlier::Crashed:
      // The helper exits with 0 only after taking the lock, with 1 if it cannot and with 2 for a
      // wrong argument count, so 0 shows that it ended while holding the lock.
      QCOMPARE(QProcess::execute(QStringLiteral(CRASHED_INSTANCE), {lockPath}),
               0);
      // Without a leftover file this row would test no more than a first start does.
      QVERIFY(QFile::exists(lockPath));
      break;
    case Earlier::None:
      break;
  }

  RecordingMessageSink messages;
  Modulo modulo(messages, picker, lockPath, QStringLiteral("/srv"));
  QCOMPARE(modulo.start(), starts);

  if (starts) {
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(modulo.window());
    QVERIFY(modulo.window()->isVisible());
  } else {
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text, " O Programa já está em execução! ");
    QCOMPARE(messages.shown.first().style, MessageStyle::Critical);
    QCOMPARE(modulo.window(), nullptr);
    // Only the running instance's window is open.
    int visibleWindows = 0;
    // topLevelWidgets() lists hidden widgets too, hence the count of visible ones. A window shown
    // by the refused start would make it 2.
    for (const QWidget* widget : QApplication::topLevelWidgets())
      visibleWindows += widget->isVisible() ? 1 : 0;
    QCOMPARE(visibleWindows, 1);
  }
}

void ModuloTest::laterStartBringsRunningWindowForward() {
  QTemporaryDir dir;
  const QString lockPath = dir.filePath("calvetor.lock");
  RecordingMessageSink runningMessages;
  ScriptedFilePicker picker;
  Modulo running(runningMessages, picker, lockPath, QStringLiteral("/srv"));
  QVERIFY(running.start());
  MainWindow* window = running.window();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  // Another program's window over it, and the window minimised.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QVERIFY(QTest::qWaitForWindowActive(&other));
  window->showMinimized();
  // The window system may apply the new state later, so this polls instead of looking once.
  QTRY_VERIFY(window->isMinimized());
  QVERIFY(!window->isActiveWindow());

  RecordingMessageSink messages;
  Modulo later(messages, picker, lockPath, QStringLiteral("/srv"));
  QVERIFY(!later.start());
  QCOMPARE(messages.shown.size(), 1);
  // Both instances live in this process, so the first needs events processed to react; QTRY_VERIFY
  // does that while it polls.
  QTRY_VERIFY(window->isActiveWindow());
  QVERIFY(!window->isMinimized());
  QVERIFY(window->isVisible());
  QVERIFY(runningMessages.shown.isEmpty());
}

void ModuloTest::defaultLockIsPerUserFile() {
  const QString path = DefaultInstanceLockPath();
  QVERIFY(path.endsWith(QStringLiteral("/calvetor.lock")));
  QVERIFY(QFileInfo(path).isAbsolute());
  // The socket sits beside the lock: /run/x/calvetor.lock gives /run/x/calvetor.socket.
  QCOMPARE(InstanceServerName(path),
           QFileInfo(path).path() + QStringLiteral("/calvetor.socket"));
}

// Supplies a main() that creates the QApplication these windows need.
QTEST_MAIN(ModuloTest)
#include "modulo_test.moc"
