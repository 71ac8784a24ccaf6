// The two open-file dialogs and the settings of the folder they start in.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "support/window_harness.hpp"
#include "qt/dialog_folder_setting.hpp"
#include "qt/qt_file_picker.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// What became of the file picked before the dialog opens again.
enum class Picked { Nothing, FileGone, FolderGone };
// Lets the enum be a column type of the test table, whose cells pass through Qt's meta-type
// system.
Q_DECLARE_METATYPE(Picked)
// Where the dialog opens.
enum class StartsAt { Home, InitialFolder, PickedFile };
Q_DECLARE_METATYPE(StartsAt)

class MainWindowDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void pickKeepsLastFileOnCancel_data();
  void pickKeepsLastFileOnCancel();
  void initialFolderSetting_data();
  void initialFolderSetting();
  void secondaryStartsInTheOriginsFolder();
  void pickedFolderIsKeptForTheNextStart();
  void folderThatIsGoneGivesWay_data();
  void folderThatIsGoneGivesWay();
};

void MainWindowDialogsTest::pickKeepsLastFileOnCancel_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("otherBox");
  QTest::addColumn<QString>("title");

  QTest::newRow("origin") << "CmdProcurar1"
                          << "TxtCaminho1"
                          << "TxtCaminho2"
                          << "Selecione o Arquivo de Texto Origem";
  QTest::newRow("secondary") << "CmdProcurar2"
                             << "TxtCaminho2"
                             << "TxtCaminho1"
                             << "Selecione o Arquivo de Texto Secundário";
}

// Takes one button through a cancel, a pick, another cancel and a reset in the same window,
// because each step depends on what the one before left remembered.
void MainWindowDialogsTest::pickKeepsLastFileOnCancel() {
  QFETCH(QString, button);
  QFETCH(QString, box);
  QFETCH(QString, otherBox);
  QFETCH(QString, title);
  WindowHarness harness;
  // Both byte arrays need names of their own: the pointers taken below point into them and would
  // dangle if they came from temporaries.
  const QByteArray buttonLatin = button.toLatin1();
  const QByteArray boxLatin = box.toLatin1();
  const char* buttonName = buttonLatin.constData();
  const char* boxName = boxLatin.constData();
  const QString picked =
      QDir::toNativeSeparators(QDir(kDialogFolder).filePath("loja1.txt"));

  // Cancelled before any pick: the box stays empty.
  harness.click(buttonName);
  QCOMPARE(harness.box(boxName)->text(), "");
  QCOMPARE(harness.picker.requests.size(), 1);
  const OpenFileRequest first = harness.picker.requests.first();
  QCOMPARE(first.title, title);
  QCOMPARE(first.filter, "Textos (*.txt);;Todos os arquivos (*.*)");
  QCOMPARE(first.startAt, kDialogFolder);

  // One answer serves one click; the clicks further down find none left and count as cancelled.
  harness.picker.answers = {picked};
  harness.click(buttonName);
  QCOMPARE(harness.box(boxName)->text(), picked);
  // A pick fills its own box only.
  QCOMPARE(harness.box(otherBox.toLatin1().constData())->text(), "");

  // Cancelled after a pick: the same file again, and the dialog opened on it.
  harness.box(boxName)->clear();
  // The box has just been emptied, so the path that comes back can only be the remembered pick,
  // not text left in the box.
  harness.click(buttonName);
  QCOMPARE(harness.box(boxName)->text(), picked);
  QCOMPARE(harness.picker.requests.last().startAt, picked);

  // "Novo" forgets the pick.
  harness.click("CmdNovo");
  harness.click(buttonName);
  QCOMPARE(harness.box(boxName)->text(), "");
  QCOMPARE(harness.picker.requests.last().startAt, kDialogFolder);
  QVERIFY(harness.messages.shown.isEmpty());
}

// An invalid QVariant means the key is not written at all, which keeps "not set" apart from "set
// empty".
void MainWindowDialogsTest::initialFolderSetting_data() {
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<QVariant>("last");
  QTest::addColumn<QString>("folder");

  const QString documents =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString share = R"(\\servidor\sintegra)";
  const QString month = QStringLiteral("/home/ana/2020-10");
  QTest::newRow("not set") << QVariant() << QVariant() << documents;
  // An empty value counts as no value for both keys, so the documents folder is still the answer.
  QTest::newRow("set empty")
      << QVariant(QString()) << QVariant(QString()) << documents;
  QTest::newRow("a share") << QVariant(share) << QVariant() << share;
  // The initial folder wins over the last one, which is used only when no initial folder is set.
  QTest::newRow("a share beside a last folder")
      << QVariant(share) << QVariant(month) << share;
  QTest::newRow("only a last folder") << QVariant() << QVariant(month) << month;
}

// The share and the month folder are not created here, and the rows expect them back exactly as
// stored: whether a folder still exists is not decided at this step.
void MainWindowDialogsTest::initialFolderSetting() {
  QFETCH(QVariant, stored);
  QFETCH(QVariant, last);
  QFETCH(QString, folder);

  QTemporaryDir dir;
  // An INI file in a temporary folder keeps each row apart from the other rows and from the user's
  // settings.
  QSettings settings(dir.filePath("calvetor.ini"), QSettings::IniFormat);
  // The keys are spelt out instead of taken from the constants, so a change to a stored name,
  // which would lose the settings already saved, fails here.
  if (stored.isValid()) settings.setValue("dialogs/initialFolder", stored);
  if (last.isValid()) settings.setValue("dialogs/lastFolder", last);
  QCOMPARE(DialogFolderAtStart(settings), folder);
}

void MainWindowDialogsTest::secondaryStartsInTheOriginsFolder() {
  QTemporaryDir root;
  QDir(root.path()).mkpath("2020-10");
  const QString month = QDir::toNativeSeparators(root.filePath("2020-10"));
  WindowHarness harness;

  harness.pickOrigin(QDir(month).filePath("loja1.txt"));
  harness.click("CmdProcurar2");  // cancelled
  // With no pick of its own, the secondary's dialog gets the origin's folder, without the origin's
  // file name.
  QCOMPARE(harness.picker.requests.last().startAt, month);
  const QString secondary = QDir(kDialogFolder).filePath("loja2.txt");
  harness.pickSecondary(secondary);
  harness.click("CmdProcurar2");
  // Once the secondary has its own pick, that file comes before the origin's folder.
  QCOMPARE(harness.picker.requests.last().startAt, secondary);
  QVERIFY(harness.messages.shown.isEmpty());
}

void MainWindowDialogsTest::pickedFolderIsKeptForTheNextStart() {
  QTemporaryDir root;
  QDir(root.path()).mkpath("2020-10");
  const QString month = QDir::toNativeSeparators(root.filePath("2020-10"));
  WindowHarness harness;
  harness.click("CmdProcurar1");  // cancelled
  // A cancelled dialog must not store a folder, or the next start would be taken somewhere nobody
  // chose.
  QVERIFY(!QSettings().contains(kLastFolderKey));

  harness.pickOrigin(QDir::toNativeSeparators(month + "/loja1.txt"));
  // What is stored is the folder of the picked file, not the file's path.
  QCOMPARE(QSettings().value(kLastFolderKey).toString(), month);
  // In the test's settings, never the user's.
  QVERIFY(QSettings().fileName().startsWith(harness.settings.folder()));

  // The next start goes there, unless an office set its own folder.
  QSettings settings;
  QCOMPARE(DialogFolderAtStart(settings), month);
  // Both keys are now set, so this shows the initial folder winning over a last folder that the
  // window itself stored.
  settings.setValue(kInitialFolderKey, kDialogFolder);
  QCOMPARE(DialogFolderAtStart(settings), kDialogFolder);
}

void MainWindowDialogsTest::folderThatIsGoneGivesWay_data() {
  QTest::addColumn<bool>("initialFolderGone");
  QTest::addColumn<Picked>("picked");
  QTest::addColumn<StartsAt>("startsAt");

  QTest::newRow("initial folder removed")
      << true << Picked::Nothing << StartsAt::Home;
  QTest::newRow("picked file's folder removed")
      << false << Picked::FolderGone << StartsAt::InitialFolder;
  QTest::newRow("both removed") << true << Picked::FolderGone << StartsAt::Home;
  // The picked file's folder is still there, so the dialog goes back to it even though the file is
  // gone; the missing initial folder plays no part.
  QTest::newRow("only the picked file removed")
      << true << Picked::FileGone << StartsAt::PickedFile;
}

void MainWindowDialogsTest::folderThatIsGoneGivesWay() {
  QFETCH(bool, initialFolderGone);
  QFETCH(Picked, picked);
  QFETCH(StartsAt, startsAt);

  QTemporaryDir root;
  QDir(root.path()).mkpath("sintegra");
  QDir(root.path()).mkpath("2020-10");
  const QString initialFolder = root.filePath("sintegra");
  const QString pickedFile =
      QDir::toNativeSeparators(root.filePath("2020-10/loja1.txt"));
  // The temporary QFile closes at the end of the statement and leaves an empty file, which the row
  // that removes only the file needs.
  QFile(pickedFile).open(QIODevice::WriteOnly);

  // The window starts and the file is picked while both folders exist; the removals come
  // afterwards, so the window holds paths that went stale while it was open.
  WindowHarness harness(initialFolder);
  if (picked != Picked::Nothing) harness.pickOrigin(pickedFile);
  if (initialFolderGone) QVERIFY(QDir(initialFolder).removeRecursively());
  if (picked == Picked::FileGone) QVERIFY(QFile::remove(pickedFile));
  if (picked == Picked::FolderGone)
    QVERIFY(QDir(root.filePath("2020-10")).removeRecursively());

  harness.click("CmdProcurar1");
  const OpenFileRequest request = harness.picker.requests.last();
  // The order must match StartsAt, whose value is the index: Home is 0, InitialFolder 1 and
  // PickedFile 2.
  const QString expected[] = {QDir::homePath(), initialFolder, pickedFile};
  QCOMPARE(request.startAt, expected[static_cast<int>(startsAt)]);

  // The real dialog for that request opens in that folder, with a file name
  // typed in only when going back to the picked file.
  const auto dialog = BuildOpenFileDialog(&harness.window, request);
  dialog->show();
  // Found by the object name it has in Qt's own file dialog. A native dialog has no such child,
  // hence the check before the pointer is used.
  const auto* nameBox =
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(nameBox);
  // For a picked file the request holds the file's path, so the folder to expect is its parent;
  // otherwise the request is the folder itself.
  const QString folder = startsAt == StartsAt::PickedFile
                             ? QFileInfo(pickedFile).absolutePath()
                             : QDir(request.startAt).absolutePath();
  // Absolute paths on both sides, so that native and Qt separators do not make equal folders
  // differ.
  QCOMPARE(dialog->directory().absolutePath(), folder);
  QCOMPARE(nameBox->text(),
           startsAt == StartsAt::PickedFile ? "loja1.txt" : "");
  QVERIFY(harness.messages.shown.isEmpty());
}

QTEST_MAIN(MainWindowDialogsTest)
#include "main_window_dialogs_test.moc"
