// A run that lasts, through the real window: the window stays free while
// the run works on its own thread, the progress box comes up over it
// without being waited on, and the box's "Cancelar" stops the run. The
// engine here reports 42% and then waits to be cancelled, and the box's
// delay is none, so that nothing depends on how fast the machine is.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "flow/window_texts.hpp"
#include "support/merge_folder.hpp"
#include "support/merge_waiting_to_be_cancelled.hpp"
#include "support/window_harness.hpp"
#include "qt/progress_box.hpp"

using namespace calvetor;
using namespace calvetor::testing;

enum class CancelWay { Button, EscKey, CloseBox };
Q_DECLARE_METATYPE(CancelWay)

class MainWindowLongRunTest : public QObject {
  Q_OBJECT

 private slots:
  void progressBoxAndCancel_data();
  void progressBoxAndCancel();
};

void MainWindowLongRunTest::progressBoxAndCancel_data() {
  QTest::addColumn<CancelWay>("way");
  QTest::newRow("Cancelar clicked") << CancelWay::Button;
  QTest::newRow("Esc in the box") << CancelWay::EscKey;
  QTest::newRow("box closed") << CancelWay::CloseBox;
}

void MainWindowLongRunTest::progressBoxAndCancel() {
  QFETCH(CancelWay, way);

  MergeFolder folder;
  WindowHarness harness(kDialogFolder, MergeWaitingToBeCancelled());
  harness.pickOrigin(folder.originPath());
  harness.pickSecondary(folder.secondaryPath());
  harness.typeDestinationName(QStringLiteral("Agrupado"));
  const QStringList entries = folder.entries();

  harness.startClick("CmdExecutar");

  // The window's thread is free: the timer and the run's report reach it.
  ProgressBox* box = nullptr;
  QTRY_VERIFY((box = harness.window.findChild<ProgressBox*>()) &&
              box->isVisible());
  auto* text = box->findChild<QLabel*>(QStringLiteral("LblProgresso"));
  QTRY_COMPARE(text->text(), QStringLiteral("Agrupando… 42%"));
  QCOMPARE(box->findChild<QProgressBar*>()->value(), 42);
  QCOMPARE(box->windowModality(), Qt::WindowModal);
  QCOMPARE(box->windowTitle(), QStringLiteral("Calvetor"));
  QCOMPARE(Describe(harness.row()),
           Describe(WindowRow{true, false, false, false, false}));
  QVERIFY(harness.window.runInProgress());
  // Not closed half way through.
  QVERIFY(!harness.window.close());
  QVERIFY(harness.window.isVisible());
  QVERIFY(harness.messages.shown.isEmpty());

  switch (way) {
    case CancelWay::Button:
      QTest::mouseClick(
          box->findChild<QPushButton*>(QStringLiteral("CmdCancelar")),
          Qt::LeftButton);
      break;
    case CancelWay::EscKey:
      QTest::keyClick(box, Qt::Key_Escape);
      break;
    case CancelWay::CloseBox:
      box->close();
      break;
  }
  QVERIFY(harness.waitForRunEnd());

  QVERIFY(!box->isVisible());
  QCOMPARE(harness.messages.shown.size(), 1);
  QCOMPARE(harness.messages.shown.first().text, Q(kRunCancelledMessage));
  QCOMPARE(harness.messages.shown.first().style, MessageStyle::Information);
  QCOMPARE(Describe(harness.row()), Describe(kRowReady));
  QCOMPARE(harness.box("TxtNomeArqDestino")->text(),
           QStringLiteral("Agrupado"));
  QCOMPARE(folder.entries(), entries);
}

QTEST_MAIN(MainWindowLongRunTest)
#include "main_window_long_run_test.moc"
