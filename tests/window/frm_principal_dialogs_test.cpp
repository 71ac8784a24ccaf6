// The two open-file dialogs and the setting of the folder they start in.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "support/window_harness.hpp"
#include "window/dialog_folder_setting.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// One test body serves both dialogs, and the data rows tell it which button and box to use.
// WindowHarness supplies a scripted picker, so no real dialog opens.
class FrmPrincipalDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void pickKeepsLastFileOnCancel_data();
  void pickKeepsLastFileOnCancel();
  void initialFolderSetting_data();
  void initialFolderSetting();
};

// A row pairs a button with the box it fills, the box it must leave alone and the title its dialog
// must carry.
void FrmPrincipalDialogsTest::pickKeepsLastFileOnCancel_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("otherBox");
  QTest::addColumn<QString>("title");

  QTest::newRow("origin") << "CmdProcurar1" << "TxtCaminho1" << "TxtCaminho2"
                          << "Selecione o Arquivo de Texto Origem";
  QTest::newRow("secondary")
      << "CmdProcurar2" << "TxtCaminho2" << "TxtCaminho1"
      << "Selecione o Arquivo de Texto Secundário";
}

void FrmPrincipalDialogsTest::pickKeepsLastFileOnCancel() {
  QFETCH(QString, button);
  QFETCH(QString, box);
  QFETCH(QString, otherBox);
  QFETCH(QString, title);
  WindowHarness harness;
  // The byte arrays need names of their own: the char pointers below point into them and are used
  // until the end of the test.
  const QByteArray buttonLatin = button.toLatin1();
  const QByteArray boxLatin = box.toLatin1();
  const char* buttonName = buttonLatin.constData();
  const char* boxName = boxLatin.constData();
  const QString picked = QStringLiteral("/srv/sintegra/2020-10/loja1.txt");

  // Cancelled before any pick: the box stays empty.
  harness.Click(buttonName);
  QCOMPARE(harness.Box(boxName)->text(), "");
  QCOMPARE(harness.picker.requests.size(), 1);
  const OpenFileRequest first = harness.picker.requests.first();
  QCOMPARE(first.title, title);
  QCOMPARE(first.filter, "Textos (*.txt)");
  // With no earlier pick to go back to, the dialog starts in the folder given by the setting.
  QCOMPARE(first.startAt, kDialogFolder);

  // One answer is scripted for one click. The later clicks script none, which stands for a
  // cancelled dialog.
  harness.picker.answers = {picked};
  harness.Click(buttonName);
  QCOMPARE(harness.Box(boxName)->text(), picked);
  // Catches a button that fills the wrong box or both.
  QCOMPARE(harness.Box(otherBox.toLatin1().constData())->text(), "");

  // Cancelled after a pick: the same file again, and the dialog opened on it.
  harness.Box(boxName)->clear();
  // The box was emptied by hand, so a path found in it now must come from this click and not from
  // the earlier pick.
  harness.Click(buttonName);
  QCOMPARE(harness.Box(boxName)->text(), picked);
  QCOMPARE(harness.picker.requests.last().startAt, picked);

  // "Novo" forgets the pick.
  harness.Click("CmdNovo");
  harness.Click(buttonName);
  QCOMPARE(harness.Box(boxName)->text(), "");
  QCOMPARE(harness.picker.requests.last().startAt, kDialogFolder);
  // Cancelling is no error: none of the clicks above may bring up a message.
  QVERIFY(harness.messages.shown.isEmpty());
}

void FrmPrincipalDialogsTest::initialFolderSetting_data() {
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<QString>("folder");

  const QString documents =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // An invalid QVariant means that the key is not written at all. The next row holds a valid one
  // with an empty string, so there the key exists, and both must lead to the documents folder.
  QTest::newRow("not set") << QVariant() << documents;
  QTest::newRow("set empty") << QVariant(QString()) << documents;
  // The raw string keeps the two leading backslashes, which must survive being written to the INI
  // format and read back.
  QTest::newRow("a share") << QVariant(R"(\\servidor\sintegra)")
                           << R"(\\servidor\sintegra)";
}

void FrmPrincipalDialogsTest::initialFolderSetting() {
  QFETCH(QVariant, stored);
  QFETCH(QString, folder);

  // Declared before the settings, so it is destroyed after them: QSettings may still write its
  // file on destruction and needs the folder then.
  QTemporaryDir dir;
  QSettings settings(dir.filePath("calvetor.ini"), QSettings::IniFormat);
  if (stored.isValid()) settings.setValue("dialogs/initialFolder", stored);
  QCOMPARE(DialogInitialFolder(settings), folder);
}

QTEST_MAIN(FrmPrincipalDialogsTest)
#include "frm_principal_dialogs_test.moc"
