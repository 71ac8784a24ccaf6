// A run that lasts, through the real window: the window stays free while
// the run works on its own thread, the progress box comes up over it
// without being waited on, and the box's "Cancelar" stops the run. The
// engine here reports 42% and then waits to be cancelled, and the box's
// delay is none, so that nothing depends on how fast the machine is. A
// report's "Corrigir" shows its box over that report.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "check/valid_records.hpp"
#include "flow/window_texts.hpp"
#include "support/broken_files.hpp"
#include "support/merge_folder.hpp"
#include "support/merge_waiting_to_be_cancelled.hpp"
#include "support/window_harness.hpp"
#include "qt/progress_box.hpp"
#include "qt/report_window.hpp"

using namespace calvetor;
using namespace calvetor::testing;

enum class CancelWay { Button, EscKey, CloseBox };
Q_DECLARE_METATYPE(CancelWay)

class MainWindowLongRunTest : public QObject {
  Q_OBJECT

 private slots:
  void progressBoxAndCancel_data();
  void progressBoxAndCancel();
  void corrigirShowsItsProgressOverItsReport();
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

void MainWindowLongRunTest::corrigirShowsItsProgressOverItsReport() {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Loja3.txt"));
  WriteLinesTo(file, WithBadDate(ValidBody()));
  WindowHarness harness(kDialogFolder, RepairWaitingToBeCancelled());
  QApplication::setActiveWindow(&harness.window);
  QVERIFY(QTest::qWaitForWindowActive(&harness.window));
  harness.picker.answers = {file};
  QTest::keyClick(&harness.window, Qt::Key_K, Qt::ControlModifier);
  QVERIFY(harness.waitForRunEnd());
  ReportWindow* report = nullptr;
  QTRY_VERIFY((report = harness.window.findChild<ReportWindow*>()));
  auto* repair = report->findChild<QPushButton*>("repairButton");
  auto* save = report->findChild<QPushButton*>("saveButton");
  QVERIFY(repair->isEnabled());

  QTest::mouseClick(repair, Qt::LeftButton);

  // Over the report, where the click was, and modal there.
  ProgressBox* box = nullptr;
  QTRY_VERIFY((box = report->findChild<ProgressBox*>()) && box->isVisible());
  QCOMPARE(box->parentWidget(), report);
  QCOMPARE(box->windowModality(), Qt::WindowModal);
  QTRY_COMPARE(box->findChild<QLabel*>(QStringLiteral("LblProgresso"))->text(),
               QStringLiteral("Corrigindo… 42%"));
  QVERIFY(!repair->isEnabled());
  QVERIFY(!save->isEnabled());
  QCOMPARE(report->cursor().shape(), Qt::WaitCursor);
  QVERIFY(QApplication::activeModalWidget() == box);

  QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("CmdCancelar")),
                    Qt::LeftButton);
  QVERIFY(harness.waitForRunEnd());

  QVERIFY(!box->isVisible());
  QCOMPARE(harness.messages.shown.size(), 1);
  QCOMPARE(harness.messages.shown.first().text, Q(kRunCancelledMessage));
  QVERIFY(repair->isEnabled());
  QVERIFY(save->isEnabled());
  QCOMPARE(report->cursor().shape(), Qt::ArrowCursor);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
           QStringList({QStringLiteral("Loja3.txt")}));
}

QTEST_MAIN(MainWindowLongRunTest)
#include "main_window_long_run_test.moc"
