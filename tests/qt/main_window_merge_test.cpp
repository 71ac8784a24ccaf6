// A click on "Executar" through the real window, offscreen, on real files:
// the flow's calls reach the right widgets, the merge runs on its own
// thread, and its outcome comes back to the window. Each step of the click
// is the flow's, tested row by row in tests/flow.

#include <QDir>
#include <QTest>

#include "flow/window_texts.hpp"
#include "support/merge_folder.hpp"
#include "support/sintegra_files.hpp"
#include "support/window_harness.hpp"
#include "qt/path_conversion.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// Fills a temporary folder, picks files and types a name in the window, clicks CmdExecutar, and
// compares the message, the focus, the state of the controls and the files left in the folder with
// what the data row expects. Setup says what the folder holds before the click and RowKind which
// state the controls end in; Arrange and RowOf turn these into files and a WindowRow. The other
// two slots follow a refused name through to a second, successful click, and count record lines in
// the merged file for each excluded type.
enum class Setup { Nothing, DestinationFile, Subfolder, HeaderlessOrigin };
// Short tags for the four kRow states, so that a data row can carry them; RowOf gives the state
// itself.
enum class RowKind { Ready, DestinationRefused, Succeeded, Failed };
// QTest stores column values by their metatype, so each enum used in addColumn is declared here,
// outside any namespace and ahead of its use.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(RowKind)
Q_DECLARE_METATYPE(calvetor::MessageStyle)

namespace {

WindowRow RowOf(RowKind kind) {
  switch (kind) {
    case RowKind::Ready:
      return kRowReady;
    case RowKind::DestinationRefused:
      return kRowDestinationRefused;
    case RowKind::Succeeded:
      return kRowSucceeded;
    // Leaves the switch for the return below it, so the function ends with a value on every path.
    // A kind added without a case of its own would come out as kRowFailed too.
    case RowKind::Failed:
      break;
  }
  return kRowFailed;
}

void Arrange(const MergeFolder& folder, Setup setup) {
  switch (setup) {
    // The same file that typing "Agrupado" leads to, so the name is already taken.
    case Setup::DestinationFile:
      WriteRecordFile(folder.path("Agrupado.txt"), OriginRecords());
      break;
    case Setup::Subfolder:
      QDir().mkpath(folder.path("Sub"));
      break;
    // Writes over the origin file. The name is still accepted, and it is the run that fails.
    case Setup::HeaderlessOrigin:
      WriteRecordFile(folder.originPath(), HeaderlessRecords());
      break;
    case Setup::Nothing:
      break;
  }
}

}  // namespace

class MainWindowMergeTest : public QObject {
  Q_OBJECT

 private slots:
  void clickThroughTheWindow_data();
  void clickThroughTheWindow();
  void refusedNameCanBeCorrected_data();
  void refusedNameCanBeCorrected();
  void excludedTypeReachesTheMerge_data();
  void excludedTypeReachesTheMerge();
};

void MainWindowMergeTest::clickThroughTheWindow_data() {
  QTest::addColumn<bool>("pickOrigin");
  QTest::addColumn<QString>("typedName");
  QTest::addColumn<Setup>("setup");
  QTest::addColumn<QString>("message");   // exact; empty: the engine's words
  QTest::addColumn<QString>("mentions");  // what the engine's words name
  QTest::addColumn<MessageStyle>("style");
  QTest::addColumn<QString>("focus");  // empty: not looked at
  QTest::addColumn<RowKind>("row");
  QTest::addColumn<QString>("written");  // the new file, if any

  const auto info = MessageStyle::Information;
  // Nothing is wrong with the name here, so the controls go back to the ready state and the focus
  // goes to the empty origin box.
  QTest::newRow("origin missing")
      << false << "Agrupado" << Setup::Nothing << Q(kOriginMissingMessage) << ""
      << info << "TxtCaminho1" << RowKind::Ready << "";
  QTest::newRow("destination exists")
      << true << "Agrupado" << Setup::DestinationFile
      << Q(kDestinationExistsMessage) << "" << info << "TxtNomeArqDestino"
      << RowKind::DestinationRefused << "";
  // The message is left empty, so the text only has to contain "Falta".
  QTest::newRow("subfolder that does not exist")
      << true << "Falta/Agrupado" << Setup::Nothing << ""
      << "Falta" << info << "TxtNomeArqDestino" << RowKind::DestinationRefused
      << "";
  QTest::newRow("merged") << true << "Agrupado" << Setup::Nothing
                          << Q(kMergeSucceededMessage) << "" << info << ""
                          << RowKind::Succeeded << "Agrupado.txt";
  QTest::newRow("into a subfolder")
      << true << "Sub/Agrupado" << Setup::Subfolder << Q(kMergeSucceededMessage)
      << "" << info << "" << RowKind::Succeeded << "Sub/Agrupado.txt";
  // The only row with the Plain style. No file is listed as written: a failed run must leave none
  // behind.
  QTest::newRow("run failed")
      << true << "Agrupado" << Setup::HeaderlessOrigin << ""
      << "Loja1.txt" << MessageStyle::Plain << "" << RowKind::Failed << "";
}

void MainWindowMergeTest::clickThroughTheWindow() {
  QFETCH(bool, pickOrigin);
  QFETCH(QString, typedName);
  QFETCH(Setup, setup);
  QFETCH(QString, message);
  QFETCH(QString, mentions);
  QFETCH(MessageStyle, style);
  QFETCH(QString, focus);
  QFETCH(RowKind, row);
  QFETCH(QString, written);

  MergeFolder folder;
  // Comes before the listing below, so that an arranged file counts as already there and not as
  // new.
  Arrange(folder, setup);
  WindowHarness harness;
  if (pickOrigin) harness.pickOrigin(folder.originPath());
  harness.pickSecondary(folder.secondaryPath());
  harness.typeDestinationName(typedName);
  QStringList entries = folder.entries();
  QList<WindowRow> rowsWhileShown;
  // Notes the state of the controls while a message is up; after the click that moment is gone.
  harness.messages.whileShown = [&] { rowsWhileShown << harness.row(); };

  harness.click("CmdExecutar");

  QCOMPARE(harness.messages.shown.size(), 1);
  const ShownMessage shown = harness.messages.shown.first();
  if (message.isEmpty()) {
    QVERIFY2(shown.text.contains(mentions), qPrintable(shown.text));
  } else {
    QCOMPARE(shown.text, message);
  }
  QCOMPARE(shown.style, style);
  // The message comes while the window is seen busy; the arrow is back after.
  const WindowRow busy{true, false, false, false, false};
  // value(0) gives a default row if nothing was noted, instead of reading past the end of the
  // list.
  QCOMPARE(Describe(rowsWhileShown.value(0)), Describe(busy));
  if (!focus.isEmpty()) QCOMPARE(harness.focusName(), focus);
  QCOMPARE(Describe(harness.row()), Describe(RowOf(row)));

  const bool accepted = row == RowKind::Succeeded || row == RowKind::Failed;
  // A failed run writes nothing but has its path worked out all the same, hence the fallback to
  // "Agrupado.txt".
  const QString destination =
      folder.path(written.isEmpty() ? "Agrupado.txt" : written);
  // An accepted name is replaced by its full path: "Sub/Agrupado" becomes the folder's path to
  // "Sub/Agrupado.txt". A refused one stays as typed.
  QCOMPARE(harness.box("TxtNomeArqDestino")->text(),
           accepted ? destination : typedName);
  if (row == RowKind::DestinationRefused)
    QCOMPARE(harness.box("TxtNomeArqDestino")->selectedText(), typedName);

  if (!written.isEmpty()) entries << written;
  // The new name was added at the end and the lists are compared by position: "Agrupado.txt"
  // belongs before "Loja1.txt".
  entries.sort();
  QCOMPARE(folder.entries(), entries);
}

void MainWindowMergeTest::refusedNameCanBeCorrected_data() {
  QTest::addColumn<bool>("byAccessKey");
  QTest::newRow("mouse click on Executar") << false;
  // The focus never leaves the box, and the name is selected all the same.
  QTest::newRow("access key typed in the box") << true;
}

void MainWindowMergeTest::refusedNameCanBeCorrected() {
  QFETCH(bool, byAccessKey);

  MergeFolder folder;
  // Takes the name "Agrupado", so the first click is refused.
  Arrange(folder, Setup::DestinationFile);
  WindowHarness harness;
  harness.pickOrigin(folder.originPath());
  harness.pickSecondary(folder.secondaryPath());
  harness.typeDestinationName(QStringLiteral("Agrupado"));
  if (byAccessKey)
    harness.button("CmdExecutar")->click();  // as Alt+E: no focus move
  else
    harness.click("CmdExecutar");
  QCOMPARE(harness.messages.shown.size(), 1);
  QCOMPARE(Describe(harness.row()), Describe(kRowDestinationRefused));

  // The whole name is selected: typing replaces it.
  QTest::keyClicks(harness.box("TxtNomeArqDestino"), QStringLiteral("Outubro"));
  harness.click("CmdExecutar");

  // One message for the refusal and one for the merge.
  QCOMPARE(harness.messages.shown.size(), 2);
  QCOMPARE(harness.messages.shown.last().text, Q(kMergeSucceededMessage));
  QCOMPARE(Describe(harness.row()), Describe(kRowSucceeded));
  // Shows that the second run used the corrected name and kept nothing of the refused one.
  QCOMPARE(ToQString(harness.window.runState().destinationPath),
           folder.path("Outubro.txt"));
  QVERIFY(!folder.lines("Outubro.txt").isEmpty());
}

void MainWindowMergeTest::excludedTypeReachesTheMerge_data() {
  QTest::addColumn<QString>("excluded");
  QTest::addColumn<int>("lines51");
  QTest::addColumn<int>("lines54");
  // Excludes nothing and so gives the full counts: two lines of type 51 and one of type 54.
  QTest::newRow("NENHUM") << "NENHUM" << 2 << 1;
  // Leaves one of the two 51 lines: the exclusion does not clear the type out of the whole result.
  QTest::newRow("51") << "51" << 1 << 1;
  QTest::newRow("54") << "54" << 2 << 0;
}

void MainWindowMergeTest::excludedTypeReachesTheMerge() {
  QFETCH(QString, excluded);
  QFETCH(int, lines51);
  QFETCH(int, lines54);

  MergeFolder folder;
  WindowHarness harness;
  harness.pickOrigin(folder.originPath());
  harness.pickSecondary(folder.secondaryPath());
  // The list is not editable, so this picks the entry with that very text; a text not in the list
  // would leave the choice as it was.
  harness.list()->setCurrentText(excluded);
  harness.typeDestinationName(QStringLiteral("Agrupado"));
  harness.click("CmdExecutar");

  QCOMPARE(harness.messages.shown.last().text, Q(kMergeSucceededMessage));
  int found51 = 0;
  int found54 = 0;
  for (const QByteArray& line : folder.lines("Agrupado.txt")) {
    // A record's type is the first two characters of its line.
    found51 += line.startsWith("51") ? 1 : 0;
    found54 += line.startsWith("54") ? 1 : 0;
  }
  QCOMPARE(found51, lines51);
  QCOMPARE(found54, lines54);
}

QTEST_MAIN(MainWindowMergeTest)
#include "main_window_merge_test.moc"
