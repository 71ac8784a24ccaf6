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
#include "window/path_conversion.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// What happens between the run and the click on "CmdExcluir". The enum stands outside the unnamed
// namespace so that the declaration below, which must be at global scope, can name it and let it
// travel through a test's table.
enum class BeforeRemoval { Nothing, MergedFileDeleted, BoxEmptied };
Q_DECLARE_METATYPE(BeforeRemoval)
Q_DECLARE_METATYPE(calvetor::MessageStyle)

namespace {

// Picks the folder's two files and merges them into "Agrupado.txt".
void RunMerge(WindowHarness& harness, const MergeFolder& folder) {
  // The three fields are filled before the click, as a user would. Callers read the row right
  // after this returns, so they count on the click coming back only when the run is over.
  harness.PickOrigin(folder.OriginPath());
  harness.PickSecondary(folder.SecondaryPath());
  harness.TypeDestinationName(QStringLiteral("Agrupado"));
  harness.Click("CmdExecutar");
}

}  // namespace

class FrmPrincipalAfterRunTest : public QObject {
  Q_OBJECT

 private slots:
  void novoResetsTheWindow_data();
  void novoResetsTheWindow();
  void fecharClosesTheWindow();
  void removalWorksOnTheRunsDestination_data();
  void removalWorksOnTheRunsDestination();
};

void FrmPrincipalAfterRunTest::novoResetsTheWindow_data() {
  QTest::addColumn<bool>("runFails");
  QTest::newRow("after a merge") << false;
  QTest::newRow("after a failed run") << true;
}

void FrmPrincipalAfterRunTest::novoResetsTheWindow() {
  QFETCH(bool, runFails);

  MergeFolder folder;
  // Overwrites the good origin with records that lack their header, which makes the run fail.
  if (runFails) WriteRecordFile(folder.OriginPath(), HeaderlessRecords());
  WindowHarness harness;
  RunMerge(harness, folder);
  // Shows that the run really left its mark, or the reset checked below would prove nothing.
  QCOMPARE(Describe(harness.Row()),
           Describe(runFails ? kRowFailed : kRowSucceeded));

  harness.Click("CmdNovo");

  QCOMPARE(Describe(harness.Row()), Describe(kRowReady));
  QCOMPARE(harness.FocusName(), "CmdProcurar1");
  QCOMPARE(harness.List()->currentText(), "90");
  for (const char* box : {"TxtCaminho1", "TxtCaminho2", "TxtNomeArqDestino"})
    QVERIFY2(harness.Box(box)->text().isEmpty(), box);
  // The path remembered from the run must go too, not only the text in the boxes.
  QVERIFY(harness.window.RunState().destinationPath.empty());

  // The window takes a new request at once.
  WriteRecordFile(folder.OriginPath(), OriginRecords());
  // The boxes were emptied, so both files are picked again; the origin was rewritten above because
  // the failed case had spoiled it. The new name keeps this merge apart from the first one's
  // "Agrupado.txt".
  harness.PickOrigin(folder.OriginPath());
  harness.PickSecondary(folder.SecondaryPath());
  harness.TypeDestinationName(QStringLiteral("Segundo"));
  harness.Click("CmdExecutar");
  QCOMPARE(harness.messages.shown.last().text, Q(kMergeSucceededMessage));
}

void FrmPrincipalAfterRunTest::fecharClosesTheWindow() {
  MergeFolder folder;
  // Closing is tried after a failed run.
  WriteRecordFile(folder.OriginPath(), HeaderlessRecords());
  WindowHarness harness;
  RunMerge(harness, folder);

  harness.Click("CmdFechar");

  QVERIFY(!harness.window.isVisible());
  // The one message is the run's own: closing adds none and asks nothing.
  QCOMPARE(harness.messages.shown.size(), 1);
}

void FrmPrincipalAfterRunTest::removalWorksOnTheRunsDestination_data() {
  QTest::addColumn<BeforeRemoval>("before");
  QTest::addColumn<QString>("message");
  QTest::addColumn<MessageStyle>("style");
  QTest::addColumn<bool>("copyWritten");
  QTest::addColumn<QString>("focus");

  const auto info = MessageStyle::Information;
  QTest::newRow("right after the run")
      << BeforeRemoval::Nothing << Q(kRecord51RemovedMessage) << info << true
      << "CmdExcluir";
  // The box still holds the name here, but the file is gone; the message tells of the file, and
  // the focus stays on the button.
  QTest::newRow("merged file deleted")
      << BeforeRemoval::MergedFileDeleted << Q(kMergedFileMissingMessage)
      << info << false << "CmdExcluir";
  // Checked before any run starts.
  QTest::newRow("destination box emptied")
      << BeforeRemoval::BoxEmptied << Q(kDestinationNameMissingMessage) << info
      << false << "TxtNomeArqDestino";
}

void FrmPrincipalAfterRunTest::removalWorksOnTheRunsDestination() {
  QFETCH(BeforeRemoval, before);
  QFETCH(QString, message);
  QFETCH(MessageStyle, style);
  QFETCH(bool, copyWritten);
  QFETCH(QString, focus);

  MergeFolder folder;
  WindowHarness harness;
  RunMerge(harness, folder);
  const QString merged = folder.Path("Agrupado.txt");
  // The copy's path is asked of the program's own function, so the rule for its name is not
  // repeated here.
  const QString copy = ToQString(Record51CopyPath(ToFsPath(merged)));
  switch (before) {
    case BeforeRemoval::MergedFileDeleted:
      QVERIFY(QFile::remove(merged));
      break;
    case BeforeRemoval::BoxEmptied:
      // Only the box changes; the merged file stays on disk. The message about the missing name
      // thus comes from the box, and the focus goes there.
      harness.TypeDestinationName(QString());
      break;
    case BeforeRemoval::Nothing:
      break;
  }
  // Drops the merge's message, so that the count below is of the removal's alone.
  harness.messages.shown.clear();

  harness.Click("CmdExcluir");

  QCOMPARE(harness.messages.shown.size(), 1);
  QCOMPARE(harness.messages.shown.first().text, message);
  QCOMPARE(harness.messages.shown.first().style, style);
  QCOMPARE(harness.FocusName(), focus);
  // The removal leaves the row as the merge set it, also when it is refused.
  QCOMPARE(Describe(harness.Row()), Describe(kRowSucceeded));
  // Compared both ways: a refused removal must leave no copy behind.
  QCOMPARE(QFile::exists(copy), copyWritten);
  if (copyWritten) {
    const QByteArrayList lines = folder.Lines(copy);
    // With no lines at all the loop below would pass without checking any.
    QVERIFY(!lines.isEmpty());
    for (const QByteArray& line : lines)
      QVERIFY2(!line.startsWith("51"), line.constData());
    // A second click writes the same copy again.
    harness.Click("CmdExcluir");
    // The last message is read, since the second click adds one to the first's. Equal lines then
    // show that the copy was replaced, not added to.
    QCOMPARE(harness.messages.shown.last().text, Q(kRecord51RemovedMessage));
    QCOMPARE(folder.Lines(copy), lines);
  }
}

// The real window needs an application object, which this macro makes before the tests run.
QTEST_MAIN(FrmPrincipalAfterRunTest)
#include "frm_principal_after_run_test.moc"
