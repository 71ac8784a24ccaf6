// Qt's standard dialogs and buttons speak Portuguese beside the window's own
// controls, whatever the system's language.

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <memory>

#include "support/window_harness.hpp"
#include "qt/open_file_dialog.hpp"
#include "qt/qt_file_picker.hpp"
#include "qt/qt_message_sink.hpp"
#include "qt/qt_translation.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// The tests share one application-wide translation, installed once in initTestCase, so the dialogs
// and menus they build are Portuguese without further steps.
class QtTranslationTest : public QObject {
  Q_OBJECT

  // Where the dialogs keep their own state.
  TestSettings settings_;

 private slots:
  void initTestCase();
  void openFileDialogSpeaksPortuguese();
  void fileListShowsNamesWhole();
  void boxesAndMenusSpeakPortuguese();
};

// Runs once before the other tests, and must, because Qt's widgets look up their texts while they
// are being built. If it fails, Qt Test doesn't run the rest.
void QtTranslationTest::initTestCase() {
  QVERIFY(InstallQtTranslation(*QCoreApplication::instance()));
}

void QtTranslationTest::openFileDialogSpeaksPortuguese() {
  // The dialog the window opens, shown without running it; offscreen it is
  // Qt's own widget dialog, the one that carries these texts.
  const auto dialog = BuildOpenFileDialog(
      nullptr, {QStringLiteral("Selecione o Arquivo de Texto Origem"),
                kDialogFolder, kTextFileFilter});
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

  // A label that isn't found gives a text with its name, so the comparison below fails by saying
  // which one, where a null pointer would crash.
  auto label = [&](const char* name) {
    const auto* found = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return found ? found->text() : QStringLiteral("(no label %1)").arg(name);
  };
  auto tip = [&](const char* name) {
    const auto* found =
        dialog->findChild<QToolButton*>(QString::fromLatin1(name));
    return found ? found->toolTip()
                 : QStringLiteral("(no button %1)").arg(name);
  };
  // The names looked up here belong to the inside of Qt's own file dialog; a native dialog has no
  // such children.
  const auto* buttons =
      dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  QVERIFY(buttons);
  auto button = [&](QDialogButtonBox::StandardButton which) {
    const auto* found = buttons->button(which);
    return found ? found->text() : QStringLiteral("(no button)");
  };

  // What a user reads on the dialog, against Qt's English.
  const QList<std::pair<QString, QString>> seen = {
      {label("lookInLabel"), "Procurar em:"},          // Look in:
      {label("fileNameLabel"), "&Nome do arquivo:"},   // File &name:
      {label("fileTypeLabel"), "Arquivos do tipo:"},   // Files of type:
      {button(QDialogButtonBox::Open), "&Abrir"},      // &Open
      {button(QDialogButtonBox::Cancel), "Cancelar"},  // Cancel
      {tip("toParentButton"), "Pasta superior"},       // Parent Directory
      {tip("newFolderButton"), "Criar nova pasta"},    // Create New Folder
  };
  // The ampersands are part of the comparison: they mark the letter that works with Alt, which the
  // translation chooses anew, as "&Nome" for "File &name".
  for (const auto& [shown, portuguese] : seen) QCOMPARE(shown, portuguese);

  // The titles of the list's columns.
  const auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  QVERIFY(files);
  QStringList columns;
  // Read from the model, which supplies the titles that the tree's header shows.
  for (int column = 0; column < files->model()->columnCount(); ++column)
    columns << files->model()->headerData(column, Qt::Horizontal).toString();
  QCOMPARE(columns,
           QStringList({"Nome", "Tamanho", "Tipo", "Data de modificação"}));
}

void QtTranslationTest::fileListShowsNamesWhole() {
  QTemporaryDir folder;
  // Long enough to be cut in a narrow name column; the short second name shows that the width
  // follows the longest one.
  const QString longest = QStringLiteral(
      "SINTEGRA Loja Centro Comércio de Alimentos Ltda 2020-10 retificado.txt");
  // Opening for writing creates the file, and the temporary QFile closes it again at once; an
  // empty file is enough for a list of names.
  for (const QString& name : {longest, QStringLiteral("Loja2.txt")})
    QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
  const auto dialog = BuildOpenFileDialog(
      nullptr, {QStringLiteral("Selecione o Arquivo de Texto Origem"),
                folder.path(), kTextFileFilter});
  // The tree examined below exists only in Qt's widget dialog, so the option must be set by the
  // builder itself and not left to the platform.
  QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  QVERIFY(files);
  // The file model reads the folder in the background, so the rows are waited for. They are
  // counted under rootIndex, as the model's own top level is not this folder.
  QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 2);

  const int nameWidth = files->fontMetrics().horizontalAdvance(longest);
  // More than the text's width is asked for, since the cell also holds an icon and margins.
  // Retried, because the column may be widened after the rows arrive.
  QTRY_VERIFY2(files->columnWidth(0) > nameWidth,
               qPrintable(QStringLiteral("%1 wide for a name of %2")
                              .arg(files->columnWidth(0))
                              .arg(nameWidth)));
  const QHeaderView* header = files->header();
  // Starts after the name column: giving that one its room must not squeeze the others below what
  // their titles need. The title is printed for the column that fails.
  for (int column = 1; column < header->count(); ++column)
    QVERIFY2(
        header->sectionSize(column) >= header->sectionSizeHint(column),
        qPrintable(
            files->model()->headerData(column, Qt::Horizontal).toString()));
}

void QtTranslationTest::boxesAndMenusSpeakPortuguese() {
  const auto box = BuildMessageBox(QStringLiteral(" Arquivo não encontrado ! "),
                                   MessageStyle::Information, nullptr);
  QCOMPARE(box->button(QMessageBox::Ok)->text(), "OK");

  // The text boxes' context menu, on the window itself.
  WindowHarness harness;
  // createStandardContextMenu leaves the menu to its caller, hence the unique_ptr.
  const std::unique_ptr<QMenu> menu(
      harness.box("TxtNomeArqDestino")->createStandardContextMenu());
  QStringList actions;
  // The text of an action may carry its shortcut after a tab: "&Desfazer\tCtrl+Z" is cut to
  // "&Desfazer", so the list doesn't depend on the platform's keys. Separators have no text to
  // compare and are left out.
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) actions << action->text().section(u'\t', 0, 0);
  QCOMPARE(actions,
           QStringList({"&Desfazer", "&Refazer", "Recor&tar", "&Copiar",
                        "C&olar", "Excluir", "Selecionar tudo"}));
}

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
