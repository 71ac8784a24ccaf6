// The menu bar of the real window, offscreen: its menus and entries as the
// flow's table has them, the keys that reach them, the manual in the
// browser (recorded, never started), "Sobre" and the entries of a run.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "flow/about_text.hpp"
#include "flow/report_texts.hpp"
#include "qt/path_conversion.hpp"
#include "support/merge_folder.hpp"
#include "support/merge_waiting_to_be_cancelled.hpp"
#include "support/window_harness.hpp"

using namespace calvetor;
using namespace calvetor::testing;

namespace {

// Works the menus by keys and by triggering their actions, and looks at what comes out of it: file
// dialogs asked for in harness.picker, messages in harness.messages, and manual pages in a browser
// that notes the file and opens nothing. Menus are turned into lists of strings, so one comparison
// covers captions, keys, separators and order. Slots that may reach the manual install the
// recording browser with setBrowser before they give the command.
class RecordingBrowser final : public Browser {
 public:
  bool open(const QString& file) override {
    opened.push_back(file);
    return true;
  }
  // Keeps each call, repeats included, so comparing it with a list of one file also proves there
  // was a single call.
  QStringList opened;
};

// The entries of a menu, as "caption [key]" and "-" for a separator.
QStringList Entries(const QMenu* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      entries << QStringLiteral("-");
      continue;
    }
    // text() keeps the "&", so the access letters are compared as well.
    QString entry = action->text();
    // toString() gives the portable form, the same in every language: Ctrl+K on "&Sair" would read
    // "&Sair [Ctrl+K]".
    if (!action->shortcut().isEmpty())
      entry += " [" + action->shortcut().toString() + "]";
    entries << entry;
  }
  return entries;
}

}  // namespace

class MainWindowMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void menusAndEntries();
  void altAndTheLetterOpenAMenu();
  void ctrlKOpensTheCheckDialog();
  void corrigirArquivoAsksForTheFile();
  void f1OpensTheBuildsManual();
  void sobreShowsTheVersion();
  void sairClosesTheWindow();
  void entriesTakeNoClicksWhileAMergeWorks();
};

void MainWindowMenuTest::menusAndEntries() {
  WindowHarness harness;
  const QList<QAction*> menus = harness.window.menuBar()->actions();
  // Checked first, because the lines below index into the list.
  QCOMPARE(menus.size(), 2);
  QCOMPARE(menus[0]->text(), QStringLiteral("&Arquivo"));
  QCOMPARE(menus[1]->text(), QStringLiteral("A&juda"));
  QCOMPARE(Entries(menus[0]->menu()),
           QStringList({"&Verificar arquivo… [Ctrl+K]", "&Corrigir arquivo…",
                        "A&grupar pastas…", "-", "&Sair"}));
  QCOMPARE(Entries(menus[1]->menu()),
           QStringList({"&Manual do Calvetor [F1]", "&Sobre o Calvetor"}));
  for (MenuCommand command :
       {MenuCommand::CheckFile, MenuCommand::RepairFile, MenuCommand::Quit,
        MenuCommand::Manual, MenuCommand::About})
    QVERIFY(harness.window.menuAction(command)->isEnabled());
}

void MainWindowMenuTest::altAndTheLetterOpenAMenu() {
  WindowHarness harness;
  QMenu* file = harness.window.menuBar()->actions()[0]->menu();
  // Alt with the letter marked in "&Arquivo".
  QTest::keyClick(&harness.window, Qt::Key_A, Qt::AltModifier);
  QTRY_VERIFY(file->isVisible());
  // Sent to the menu itself, which takes the keys while it is open. Closing it also leaves no
  // popup behind for the next slot.
  QTest::keyClick(file, Qt::Key_Escape);
  QTRY_VERIFY(!file->isVisible());
}

void MainWindowMenuTest::ctrlKOpensTheCheckDialog() {
  WindowHarness harness;
  QTest::keyClick(&harness.window, Qt::Key_K, Qt::ControlModifier);
  // The size is checked before the first request is read, so a missing dialog fails here and not
  // on the index.
  QCOMPARE(harness.picker.requests.size(), 1);
  QCOMPARE(harness.picker.requests[0].title, Q(kCheckFileTitle));
}

void MainWindowMenuTest::corrigirArquivoAsksForTheFile() {
  WindowHarness harness;
  // This entry has no shortcut, so its action is triggered directly.
  harness.window.menuAction(MenuCommand::RepairFile)->trigger();
  QCOMPARE(harness.picker.requests.size(), 1);
  QCOMPARE(harness.picker.requests[0].title, Q(kRepairFileTitle));
  QVERIFY(harness.messages.shown.isEmpty());
}

// The test runs from <build>/tests/qt, as the program from <build>/src/app.
void MainWindowMenuTest::f1OpensTheBuildsManual() {
  WindowHarness harness;
  RecordingBrowser browser;
  harness.window.setBrowser(browser);
  QTest::keyClick(&harness.window, Qt::Key_F1);
  // cleanPath() resolves the "..", as the paths are compared as text: <build>/tests/qt/../../docs
  // becomes <build>/docs.
  const QString manual =
      QDir::cleanPath(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/../../docs/manual/manual.html"));
  // The manual has to be built before this test runs.
  QVERIFY2(QFile::exists(manual), qPrintable(manual));
  QCOMPARE(browser.opened, QStringList{manual});
  QVERIFY(harness.messages.shown.isEmpty());
}

void MainWindowMenuTest::sobreShowsTheVersion() {
  WindowHarness harness;
  RecordingBrowser browser;
  harness.window.setBrowser(browser);
  harness.window.menuAction(MenuCommand::About)->trigger();
  QCOMPARE(harness.messages.shown.size(), 1);
  const QString text = harness.messages.shown[0].text;
  // The newline is part of the comparison, so nothing may follow the version on the first line.
  QVERIFY2(text.startsWith("Calvetor " + Q(ProgramVersion()) + "\n"),
           qPrintable(text));
  QVERIFY(text.contains(Q(kProgramPurpose)));
  QVERIFY(text.contains(QStringLiteral("docs/manual/manual.html")));
  QCOMPARE(harness.messages.shown[0].style, MessageStyle::Information);
  // The text names the manual's file, but showing it opens nothing.
  QVERIFY(browser.opened.isEmpty());
}

void MainWindowMenuTest::sairClosesTheWindow() {
  WindowHarness harness;
  harness.window.menuAction(MenuCommand::Quit)->trigger();
  // Looked at without waiting, so the window has to close within trigger().
  QVERIFY(!harness.window.isVisible());
}

void MainWindowMenuTest::entriesTakeNoClicksWhileAMergeWorks() {
  MergeFolder folder;
  // This merge lasts until it is cancelled, so the window is still busy during the checks below.
  WindowHarness harness(kDialogFolder, MergeWaitingToBeCancelled());
  harness.pickOrigin(folder.originPath());
  harness.pickSecondary(folder.secondaryPath());
  harness.typeDestinationName(QStringLiteral("Agrupado"));
  harness.startClick("CmdExecutar");
  for (MenuCommand command :
       {MenuCommand::CheckFile, MenuCommand::RepairFile, MenuCommand::Quit,
        MenuCommand::Manual, MenuCommand::About})
    QVERIFY(!harness.window.menuAction(command)->isEnabled());
  QTest::keyClick(&harness.window, Qt::Key_K, Qt::ControlModifier);
  // A disabled action ignores its shortcut; a working Ctrl+K would have made this 3.
  QCOMPARE(harness.picker.requests.size(), 2);  // the two "Procurar"
  // The window going stops the merge.
}

QTEST_MAIN(MainWindowMenuTest)
#include "main_window_menu_test.moc"
