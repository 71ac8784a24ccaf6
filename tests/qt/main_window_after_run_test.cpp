// What follows a run, through the real window: "Novo", "Fechar" and
// "Excluir Registro 51", whose copy is written on the run's own thread.
// Every outcome of each is the flow's, tested in tests/flow.

#include <QDir>
#include <QFile>
#include <QTest>

#include "flow/window_texts.hpp"
#include "merge/record51_removal.hpp"
#include "support/merge_folder.hpp"
#include "support/sintegra_files.hpp"
#include "support/window_harness.hpp"
#include "qt/path_conversion.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// Drives the real window through a merge and then clicks one of the buttons that follow it,
// checking messages, focus, the button row and the files on disk. RunMerge brings each test to
// that point; a test that needs a failed run first overwrites the origin with headerless records.
// The enum names what is disturbed between the merge and the removal click, so that one test body
// can serve the undisturbed case and both refusals.
enum class BeforeRemoval { Nothing, MergedFileDeleted, BoxEmptied };
// Makes the enum known to Qt's meta-type system, through which the test table stores its columns.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BeforeRemoval)
Q_DECLARE_METATYPE(calvetor::MessageStyle)

namespace {

// Picks the folder's two files and merges them into "Agrupado.txt".
void RunMerge(WindowHarness& harness, const MergeFolder& folder) {
  harness.pickOrigin(folder.originPath());
  harness.pickSecondary(folder.secondaryPath());
  harness.typeDestinationName(QStringLiteral("Agrupado"));
  // Callers compare the row as soon as this returns, so they rely on the run having ended by then.
  harness.click("CmdExecutar");
}

}  // namespace

class MainWindowAfterRunTest : public QObject {
  Q_OBJECT

 private slots:
  void novoResetsTheWindow_data();
  void novoResetsTheWindow();
  void fecharClosesTheWindow();
  void removalWorksOnTheRunsDestination_data();
  void removalWorksOnTheRunsDestination();
};

void MainWindowAfterRunTest::novoResetsTheWindow_data() {
  QTest::addColumn<bool>("runFails");
  QTest::newRow("after a merge") << false;
  QTest::newRow("after a failed run") << true;
}

void MainWindowAfterRunTest::novoResetsTheWindow() {
  QFETCH(bool, runFails);

  // Declared before the harness, so the window is destroyed first and the folder outlives it.
  MergeFolder folder;
  if (runFails) WriteRecordFile(folder.originPath(), HeaderlessRecords());
  WindowHarness harness;
  RunMerge(harness, folder);
  QCOMPARE(Describe(harness.row()),
           Describe(runFails ? kRowFailed : kRowSucceeded));

  harness.click("CmdNovo");

  QCOMPARE(Describe(harness.row()), Describe(kRowReady));
  QCOMPARE(harness.focusName(), "CmdProcurar1");
  QCOMPARE(harness.list()->currentText(), "90");
  for (const char* box : {"TxtCaminho1", "TxtCaminho2", "TxtNomeArqDestino"})
    QVERIFY2(harness.box(box)->text().isEmpty(), box);
  QVERIFY(harness.window.runState().destinationPath.empty());

  // The window takes a new request at once.
  WriteRecordFile(folder.originPath(), OriginRecords());
  harness.pickOrigin(folder.originPath());
  harness.pickSecondary(folder.secondaryPath());
  // A different name from the first run's, whose "Agrupado.txt" is already in the folder when that
  // run succeeded.
  harness.typeDestinationName(QStringLiteral("Segundo"));
  harness.click("CmdExecutar");
  // The first run's message is still in the list, so only the last entry tells how this run ended.
  QCOMPARE(harness.messages.shown.last().text, Q(kMergeSucceededMessage));
}

void MainWindowAfterRunTest::fecharClosesTheWindow() {
  MergeFolder folder;
  WriteRecordFile(folder.originPath(), HeaderlessRecords());
  WindowHarness harness;
  RunMerge(harness, folder);

  harness.click("CmdFechar");

  QVERIFY(!harness.window.isVisible());
  // The one message is the failed run's own; closing adds none.
  QCOMPARE(harness.messages.shown.size(), 1);
}

void MainWindowAfterRunTest::removalWorksOnTheRunsDestination_data() {
  QTest::addColumn<BeforeRemoval>("before");
  QTest::addColumn<QString>("message");
  QTest::addColumn<MessageStyle>("style");
  QTest::addColumn<bool>("copyWritten");
  QTest::addColumn<QString>("focus");

  const auto info = MessageStyle::Information;
  QTest::newRow("right after the run")
      << BeforeRemoval::Nothing << Q(kRecord51RemovedMessage) << info << true
      << "CmdExcluir";
  QTest::newRow("merged file deleted")
      << BeforeRemoval::MergedFileDeleted << Q(kMergedFileMissingMessage)
      << info << false << "CmdExcluir";
  // Checked before any run starts.
  QTest::newRow("destination box emptied")
      << BeforeRemoval::BoxEmptied << Q(kDestinationNameMissingMessage) << info
      << false << "TxtNomeArqDestino";
}

void MainWindowAfterRunTest::removalWorksOnTheRunsDestination() {
  QFETCH(BeforeRemoval, before);
  QFETCH(QString, message);
  QFETCH(MessageStyle, style);
  QFETCH(bool, copyWritten);
  QFETCH(QString, focus);

  MergeFolder folder;
  WindowHarness harness;
  RunMerge(harness, folder);
  const QString merged = folder.path("Agrupado.txt");
  // Derived with the function that names the copy, so the test follows that rule instead of
  // repeating it.
  const QString copy = ToQString(Record51CopyPath(ToFsPath(merged)));
  switch (before) {
    case BeforeRemoval::MergedFileDeleted:
      QVERIFY(QFile::remove(merged));
      break;
    case BeforeRemoval::BoxEmptied:
      // Emptied only after the merge, so the run has a destination while the box no longer names
      // one.
      harness.typeDestinationName(QString());
      break;
    case BeforeRemoval::Nothing:
      break;
  }
  // Drops the merge's message, so that the count below covers the removal click alone.
  harness.messages.shown.clear();

  harness.click("CmdExcluir");

  QCOMPARE(harness.messages.shown.size(), 1);
  QCOMPARE(harness.messages.shown.first().text, message);
  QCOMPARE(harness.messages.shown.first().style, style);
  QCOMPARE(harness.focusName(), focus);
  // The removal leaves the row as the merge set it, even when no copy could be written.
  QCOMPARE(Describe(harness.row()), Describe(kRowSucceeded));
  QCOMPARE(QFile::exists(copy), copyWritten);
  if (copyWritten) {
    const QByteArrayList lines = folder.lines(copy);
    // Without this check, an empty copy would pass the loop below without a single line being
    // looked at.
    QVERIFY(!lines.isEmpty());
    for (const QByteArray& line : lines)
      QVERIFY2(!line.startsWith("51"), line.constData());
    // A second click writes the same copy again.
    harness.click("CmdExcluir");
    QCOMPARE(harness.messages.shown.last().text, Q(kRecord51RemovedMessage));
    // Equal lines show that the second click replaced the copy; appending to it would have doubled
    // them.
    QCOMPARE(folder.lines(copy), lines);
  }
}

QTEST_MAIN(MainWindowAfterRunTest)
#include "main_window_after_run_test.moc"
