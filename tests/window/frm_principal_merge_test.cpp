// A click on "Executar": the input checks, the destination naming and its
// refusals, the run through the engine, and the buttons after each outcome.

#include <QDir>
#include <QTest>

#include "support/merge_folder.hpp"
#include "support/sintegra_files.hpp"
#include "support/window_harness.hpp"
#include "window/window_messages.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// What Arrange puts on disk before the click, on top of the two input files that a MergeFolder
// holds.
enum class Setup {
  Nothing,
  DestinationFile,
  HiddenDestinationFile,
  DestinationFolder,
  Subfolder,
  HeaderlessOrigin,
  UnknownLineInSecondary,
};
// The button states a click can end in, short enough for a data table. RowOf turns them into the
// WindowRow the window is compared with.
enum class RowKind { Ready, DestinationRefused, Succeeded, Failed };
// QTest keeps the cells of a data table as QVariant, so an enum used as a column type must be
// declared as a metatype.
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
    // Leaves the switch for the return below it, so the function returns a value on every path.
    // With no default label, the compiler can warn when a new RowKind is not handled.
    case RowKind::Failed:
      break;
  }
  return kRowFailed;
}

// Most setups add an entry next to the inputs. The headerless and the unknown line ones write an
// input again under its own path, so they must run before the merge reads it.
void Arrange(const MergeFolder& folder, Setup setup) {
  switch (setup) {
    case Setup::DestinationFile:
      WriteRecordFile(folder.Path("Agrupado.txt"), OriginRecords());
      break;
    case Setup::HiddenDestinationFile:
      WriteRecordFile(folder.Path(".oculto.txt"), OriginRecords());
      break;
    case Setup::DestinationFolder:
      // The folder bears the full name, ending included, that the typed name "Pasta" leads to.
      QDir().mkpath(folder.Path("Pasta.txt"));
      break;
    case Setup::Subfolder:
      QDir().mkpath(folder.Path("Sub"));
      break;
    case Setup::HeaderlessOrigin:
      WriteRecordFile(folder.OriginPath(), HeaderlessRecords());
      break;
    case Setup::UnknownLineInSecondary:
      WriteRecordFile(folder.SecondaryPath(),
                      SecondaryRecords() << UnknownTypeRecord());
      break;
    case Setup::Nothing:
      break;
  }
}

}  // namespace

class FrmPrincipalMergeTest : public QObject {
  Q_OBJECT

 private slots:
  void clickFollowsStateTable_data();
  void clickFollowsStateTable();
  void refusedNameCanBeCorrected_data();
  void refusedNameCanBeCorrected();
  void hourglassWhileTheClickWorks_data();
  void hourglassWhileTheClickWorks();
  void excludedTypeReachesTheMerge_data();
  void excludedTypeReachesTheMerge();
};

// A row gives the inputs, then the expected message, style, focus, buttons and new file. An empty
// message means that the text is checked for the words in "mentions" instead of being compared
// whole.
void FrmPrincipalMergeTest::clickFollowsStateTable_data() {
  QTest::addColumn<bool>("pickOrigin");
  QTest::addColumn<bool>("pickSecondary");
  QTest::addColumn<QString>("typedName");
  QTest::addColumn<Setup>("setup");
  QTest::addColumn<QString>("message");   // exact; empty: the engine's words
  QTest::addColumn<QString>("mentions");  // what the engine's words name
  QTest::addColumn<MessageStyle>("style");
  QTest::addColumn<QString>("focus");     // empty: not looked at
  QTest::addColumn<RowKind>("row");
  QTest::addColumn<QString>("written");   // the new file, if any

  const auto info = MessageStyle::Information;
  const auto nothing = Setup::Nothing;
  // With everything missing, one message comes and it is about the origin, so that check goes
  // first. The focus moves to the box to be filled.
  QTest::newRow("all inputs missing")
      << false << false << "" << nothing << kOriginMissingMessage << ""
      << info << "TxtCaminho1" << RowKind::Ready << "";
  QTest::newRow("origin missing")
      << false << true << "Agrupado" << nothing << kOriginMissingMessage << ""
      << info << "TxtCaminho1" << RowKind::Ready << "";
  QTest::newRow("secondary missing")
      << true << false << "Agrupado" << nothing << kSecondaryMissingMessage
      << "" << info << "TxtCaminho2" << RowKind::Ready << "";
  QTest::newRow("name missing")
      << true << true << "" << nothing << kDestinationNameMissingMessage << ""
      << info << "TxtNomeArqDestino" << RowKind::Ready << "";
  // "Agrupado" is typed without an ending, yet it must collide with the Agrupado.txt that Arrange
  // wrote.
  QTest::newRow("destination exists")
      << true << true << "Agrupado" << Setup::DestinationFile
      << kDestinationExistsMessage << "" << info << "TxtNomeArqDestino"
      << RowKind::DestinationRefused << "";
  // The origin is picked from the same folder, so this name leads back to the origin's own path.
  // The refusal keeps the merge from writing over its input.
  QTest::newRow("name of the origin itself")
      << true << true << "Loja1.txt" << nothing << kDestinationExistsMessage
      << "" << info << "TxtNomeArqDestino" << RowKind::DestinationRefused << "";
  // The leading dot does not count as an ending: ".oculto" becomes ".oculto.txt". Hidden files
  // must be seen by the existence check too.
  QTest::newRow("hidden file of that name")
      << true << true << ".oculto" << Setup::HiddenDestinationFile
      << kDestinationExistsMessage << "" << info << "TxtNomeArqDestino"
      << RowKind::DestinationRefused << "";
  // A folder in the way is refused in other words than an existing file, and the words must name
  // it.
  QTest::newRow("name of a folder")
      << true << true << "Pasta" << Setup::DestinationFolder << ""
      << "Pasta.txt" << info << "TxtNomeArqDestino"
      << RowKind::DestinationRefused << "";
  // The missing folder is not created for the user: the click is refused and the list of entries
  // must stay as it was.
  QTest::newRow("subfolder that does not exist")
      << true << true << "Falta/Agrupado" << nothing << "" << "Falta" << info
      << "TxtNomeArqDestino" << RowKind::DestinationRefused << "";
  // 300 letters exceed the 255 that common file systems allow for one name. The name is not there
  // to be found, so the refusal must come from elsewhere than the existence check.
  QTest::newRow("name too long for the file system")
      << true << true << QString(300, u'a') << nothing << "" << "aaaa" << info
      << "TxtNomeArqDestino" << RowKind::DestinationRefused << "";
  QTest::newRow("merged") << true << true << "Agrupado" << nothing
                          << kMergeSucceededMessage << "" << info << ""
                          << RowKind::Succeeded << "Agrupado.txt";
  // The ending is not added twice: both "Agrupado" and "Agrupado.txt" give Agrupado.txt.
  QTest::newRow("ending typed") << true << true << "Agrupado.txt" << nothing
                                << kMergeSucceededMessage << "" << info << ""
                                << RowKind::Succeeded << "Agrupado.txt";
  // The name is not trimmed. Three blanks pass the check for a missing name and give a file called
  // "   .txt".
  QTest::newRow("blanks are a name") << true << true << "   " << nothing
                                     << kMergeSucceededMessage << "" << info
                                     << "" << RowKind::Succeeded << "   .txt";
  QTest::newRow("into a subfolder")
      << true << true << "Sub/Agrupado" << Setup::Subfolder
      << kMergeSucceededMessage << "" << info << "" << RowKind::Succeeded
      << "Sub/Agrupado.txt";
  // Lines of an unknown type do not fail the run. They are counted, here one, so the wording is
  // singular, and the count is added to the success message after an empty line.
  QTest::newRow("unknown lines told")
      << true << true << "Agrupado" << Setup::UnknownLineInSecondary
      << kMergeSucceededMessage +
             "\n\n1 linha de tipo de registro desconhecido do arquivo "
             "SECUNDÁRIO foi deixada de fora."
      << "" << info << "" << RowKind::Succeeded << "Agrupado.txt";
  // The fault is in the content of the origin, so the name is accepted and the run starts before
  // it fails. The message names the file at fault and has the plain style.
  QTest::newRow("run failed")
      << true << true << "Agrupado" << Setup::HeaderlessOrigin << ""
      << "Loja1.txt" << MessageStyle::Plain << "" << RowKind::Failed << "";
}

void FrmPrincipalMergeTest::clickFollowsStateTable() {
  QFETCH(bool, pickOrigin);
  QFETCH(bool, pickSecondary);
  QFETCH(QString, typedName);
  QFETCH(Setup, setup);
  QFETCH(QString, message);
  QFETCH(QString, mentions);
  QFETCH(MessageStyle, style);
  QFETCH(QString, focus);
  QFETCH(RowKind, row);
  QFETCH(QString, written);

  MergeFolder folder;
  // The disk has to be ready before the click, as both the refusals and the run depend on what
  // lies in the folder.
  Arrange(folder, setup);
  WindowHarness harness;
  if (pickOrigin) harness.PickOrigin(folder.OriginPath());
  if (pickSecondary) harness.PickSecondary(folder.SecondaryPath());
  harness.TypeDestinationName(typedName);
  // Taken after the setup and before the click, so the comparison at the end shows just what the
  // click changed.
  QStringList entries = folder.Entries();

  harness.Click("CmdExecutar");

  QCOMPARE(harness.messages.shown.size(), 1);
  const ShownMessage shown = harness.messages.shown.first();
  // The exact words are not fixed here, but they must name the cause and must not be the general
  // message for an existing file.
  if (message.isEmpty()) {
    QVERIFY2(shown.text.contains(mentions), qPrintable(shown.text));
    QVERIFY(shown.text != kDestinationExistsMessage);
  } else {
    QCOMPARE(shown.text, message);
  }
  QCOMPARE(shown.style, style);
  if (!focus.isEmpty()) QCOMPARE(harness.FocusName(), focus);
  QCOMPARE(Describe(harness.Row()), Describe(RowOf(row)));

  // A failed run counts as accepted too: the name had passed its checks by then.
  const bool accepted = row == RowKind::Succeeded || row == RowKind::Failed;
  // The failed row has no new file to name, so the path falls back to Agrupado.txt, which is what
  // the name typed in that row leads to.
  const QString destination = folder.Path(written.isEmpty() ? "Agrupado.txt"
                                                            : written);
  // Once the name is accepted, the box shows the full path with its ending. Until then it keeps
  // what the user typed, unchanged.
  QCOMPARE(harness.Box("TxtNomeArqDestino")->text(),
           accepted ? destination : typedName);
  if (row == RowKind::DestinationRefused)
    QCOMPARE(harness.Box("TxtNomeArqDestino")->selectedText(), typedName);

  // For a refused or failed click nothing is added, so the comparison also proves that no partial
  // output is left behind. A new name goes in at the end, hence the sort before comparing with
  // Entries().
  if (!written.isEmpty()) entries << written;
  entries.sort();
  QCOMPARE(folder.Entries(), entries);
}

void FrmPrincipalMergeTest::refusedNameCanBeCorrected_data() {
  QTest::addColumn<bool>("byAccessKey");
  QTest::newRow("mouse click on Executar") << false;
  // The focus never leaves the box, and the name is selected all the same.
  QTest::newRow("access key typed in the box") << true;
}

void FrmPrincipalMergeTest::refusedNameCanBeCorrected() {
  QFETCH(bool, byAccessKey);

  MergeFolder folder;
  // Agrupado.txt exists from the start, so the first click below is bound to be refused.
  Arrange(folder, Setup::DestinationFile);
  WindowHarness harness;
  harness.PickOrigin(folder.OriginPath());
  harness.PickSecondary(folder.SecondaryPath());
  harness.TypeDestinationName(QStringLiteral("Agrupado"));
  if (byAccessKey)
    harness.Button("CmdExecutar")->click();  // as Alt+E: no focus move
  else
    harness.Click("CmdExecutar");
  QCOMPARE(harness.messages.shown.size(), 1);
  QCOMPARE(Describe(harness.Row()), Describe(kRowDestinationRefused));

  // The whole name is selected: typing replaces it.
  QTest::keyClicks(harness.Box("TxtNomeArqDestino"), QStringLiteral("Outubro"));
  // The refusal leaves Executar usable, so the second try needs no click on "Novo" in between.
  harness.Click("CmdExecutar");

  QCOMPARE(harness.messages.shown.size(), 2);
  QCOMPARE(harness.messages.shown.last().text, kMergeSucceededMessage);
  QCOMPARE(Describe(harness.Row()), Describe(kRowSucceeded));
  // Had the old name not been selected, the typed letters would have joined it and the path would
  // not end in just Outubro.txt.
  QCOMPARE(harness.window.RunState().destinationPath,
           folder.Path("Outubro.txt"));
  QVERIFY(!folder.Lines("Outubro.txt").isEmpty());
}

// Covers a click that stops at the input checks, one refused for its destination, and runs that
// end well and badly.
void FrmPrincipalMergeTest::hourglassWhileTheClickWorks_data() {
  QTest::addColumn<bool>("pickOrigin");
  QTest::addColumn<Setup>("setup");
  // The test picks the secondary in every row, so here the origin is the input that is missing.
  QTest::newRow("input missing") << false << Setup::Nothing;
  QTest::newRow("destination exists") << true << Setup::DestinationFile;
  QTest::newRow("merged") << true << Setup::Nothing;
  QTest::newRow("run failed") << true << Setup::HeaderlessOrigin;
}

// The message of each outcome comes while the click still holds the window
// busy; the arrow is back once the click is done.
void FrmPrincipalMergeTest::hourglassWhileTheClickWorks() {
  QFETCH(bool, pickOrigin);
  QFETCH(Setup, setup);

  MergeFolder folder;
  Arrange(folder, setup);
  WindowHarness harness;
  if (pickOrigin) harness.PickOrigin(folder.OriginPath());
  harness.PickSecondary(folder.SecondaryPath());
  harness.TypeDestinationName(QStringLiteral("Agrupado"));
  QList<WindowRow> rowsWhileShown;
  // The sink calls this from within show(), in the middle of the click. Reading the row after
  // Click returns would be too late, as the window is released by then.
  harness.messages.whileShown = [&] { rowsWhileShown << harness.Row(); };

  harness.Click("CmdExecutar");

  // One reading means one message, so the row compared below belongs to the outcome of this click.
  QCOMPARE(rowsWhileShown.size(), 1);
  // In the order of the fields: hourglass on, then Executar, Novo and Fechar disabled and Excluir
  // hidden.
  const WindowRow busy{true, false, false, false, false};
  QCOMPARE(Describe(rowsWhileShown.first()), Describe(busy));
  QVERIFY(!harness.Row().busyPointer);
}

// Without an exclusion the merged file has two lines of type 51 and one of type 54. Excluding 51
// takes away one of the two, and excluding 54 takes away the single one. The other type's count
// must stay the same.
void FrmPrincipalMergeTest::excludedTypeReachesTheMerge_data() {
  QTest::addColumn<QString>("excluded");
  QTest::addColumn<int>("lines51");
  QTest::addColumn<int>("lines54");
  QTest::newRow("NENHUM") << "NENHUM" << 2 << 1;
  QTest::newRow("51") << "51" << 1 << 1;
  QTest::newRow("54") << "54" << 2 << 0;
}

void FrmPrincipalMergeTest::excludedTypeReachesTheMerge() {
  QFETCH(QString, excluded);
  QFETCH(int, lines51);
  QFETCH(int, lines54);

  MergeFolder folder;
  WindowHarness harness;
  harness.PickOrigin(folder.OriginPath());
  harness.PickSecondary(folder.SecondaryPath());
  // Chosen before the click, because the run takes its settings from the window as it stands then.
  harness.List()->setCurrentText(excluded);
  harness.TypeDestinationName(QStringLiteral("Agrupado"));
  harness.Click("CmdExecutar");

  QCOMPARE(harness.messages.shown.last().text, kMergeSucceededMessage);
  int found51 = 0;
  int found54 = 0;
  // A record's type is its first two characters, so the start of the line is enough to count it.
  for (const QByteArray& line : folder.Lines("Agrupado.txt")) {
    found51 += line.startsWith("51") ? 1 : 0;
    found54 += line.startsWith("54") ? 1 : 0;
  }
  QCOMPARE(found51, lines51);
  QCOMPARE(found54, lines54);
}

QTEST_MAIN(FrmPrincipalMergeTest)
#include "frm_principal_merge_test.moc"
