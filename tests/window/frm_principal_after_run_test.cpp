// What follows a run: "Novo", "Fechar" and "Excluir Registro 51".

#include <QDir>
#include <QFile>
#include <QTest>

#include "merge/record51_removal.hpp"
#include "support/merge_folder.hpp"
#include "support/sintegra_files.hpp"
#include "support/window_harness.hpp"
#include "window/path_conversion.hpp"
#include "window/window_messages.hpp"

using namespace calvetor;
using namespace calvetor::testing;

enum class BeforeRemoval {
  Nothing,
  MergedFileDeleted,
  MergedFileMadeAFolder,
  BoxEmptied,
  BoxEdited
};
Q_DECLARE_METATYPE(BeforeRemoval)
Q_DECLARE_METATYPE(calvetor::MessageStyle)

namespace {

// Picks the folder's two files and merges them into "Agrupado.txt".
void RunMerge(WindowHarness& harness, const MergeFolder& folder) {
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
  if (runFails) WriteRecordFile(folder.OriginPath(), HeaderlessRecords());
  WindowHarness harness;
  RunMerge(harness, folder);
  QCOMPARE(Describe(harness.Row()),
           Describe(runFails ? kRowFailed : kRowSucceeded));

  harness.Click("CmdNovo");

  QCOMPARE(Describe(harness.Row()), Describe(kRowReady));
  QCOMPARE(harness.FocusName(), "CmdProcurar1");
  QCOMPARE(harness.List()->currentText(), "90");
  for (const char* box : {"TxtCaminho1", "TxtCaminho2", "TxtNomeArqDestino"})
    QVERIFY2(harness.Box(box)->text().isEmpty(), box);
  QVERIFY(harness.window.RunState().destinationPath.isEmpty());

  // The window takes a new request at once.
  WriteRecordFile(folder.OriginPath(), OriginRecords());
  harness.PickOrigin(folder.OriginPath());
  harness.PickSecondary(folder.SecondaryPath());
  harness.TypeDestinationName(QStringLiteral("Segundo"));
  harness.Click("CmdExecutar");
  QCOMPARE(harness.messages.shown.last().text, kMergeSucceededMessage);
}

void FrmPrincipalAfterRunTest::fecharClosesTheWindow() {
  MergeFolder folder;
  WriteRecordFile(folder.OriginPath(), HeaderlessRecords());
  WindowHarness harness;
  RunMerge(harness, folder);

  harness.Click("CmdFechar");

  QVERIFY(!harness.window.isVisible());
  QCOMPARE(harness.messages.shown.size(), 1);
}

void FrmPrincipalAfterRunTest::removalWorksOnTheRunsDestination_data() {
  QTest::addColumn<BeforeRemoval>("before");
  QTest::addColumn<QString>("message");
  QTest::addColumn<MessageStyle>("style");
  QTest::addColumn<bool>("copyWritten");
  QTest::addColumn<QString>("focus");  // empty: not looked at

  const auto info = MessageStyle::Information;
  QTest::newRow("right after the run")
      << BeforeRemoval::Nothing << kRecord51RemovedMessage << info << true
      << "";
  QTest::newRow("merged file deleted")
      << BeforeRemoval::MergedFileDeleted << kMergedFileMissingMessage << info
      << false << "CmdExcluir";
  // Only a missing file has the short message; "%1" is the merged path.
  QTest::newRow("merged file replaced by a folder")
      << BeforeRemoval::MergedFileMadeAFolder
      << QStringLiteral("Erro no arquivo AGRUPADO \"%1\": o caminho é de uma "
                        "pasta, não de um arquivo.")
      << MessageStyle::Plain << false << "";
  QTest::newRow("destination box emptied")
      << BeforeRemoval::BoxEmptied << kDestinationNameMissingMessage << info
      << false << "TxtNomeArqDestino";
  QTest::newRow("destination box edited")
      << BeforeRemoval::BoxEdited << kRecord51RemovedMessage << info << true
      << "";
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
  const QString copy = ToQString(Record51CopyPath(ToFsPath(merged)));
  switch (before) {
    case BeforeRemoval::MergedFileDeleted:
      QVERIFY(QFile::remove(merged));
      break;
    case BeforeRemoval::MergedFileMadeAFolder:
      QVERIFY(QFile::remove(merged));
      QVERIFY(QDir().mkdir(merged));
      break;
    case BeforeRemoval::BoxEmptied:
      harness.TypeDestinationName(QString());
      break;
    case BeforeRemoval::BoxEdited:
      harness.TypeDestinationName(QStringLiteral("Outro"));
      break;
    case BeforeRemoval::Nothing:
      break;
  }
  harness.messages.shown.clear();

  harness.Click("CmdExcluir");

  QCOMPARE(harness.messages.shown.size(), 1);
  QCOMPARE(harness.messages.shown.first().text,
           message.contains(QStringLiteral("%1")) ? message.arg(merged) : message);
  QCOMPARE(harness.messages.shown.first().style, style);
  if (!focus.isEmpty()) QCOMPARE(harness.FocusName(), focus);
  QCOMPARE(Describe(harness.Row()), Describe(kRowSucceeded));
  QCOMPARE(QFile::exists(copy), copyWritten);
  if (copyWritten) {
    const QByteArrayList lines = folder.Lines(copy);
    QVERIFY(!lines.isEmpty());
    for (const QByteArray& line : lines)
      QVERIFY2(!line.startsWith("51"), line.constData());
    // A second click writes the same copy again.
    harness.Click("CmdExcluir");
    QCOMPARE(harness.messages.shown.last().text, kRecord51RemovedMessage);
    QCOMPARE(folder.Lines(copy), lines);
  }
}

QTEST_MAIN(FrmPrincipalAfterRunTest)
#include "frm_principal_after_run_test.moc"
