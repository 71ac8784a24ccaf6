// Qt's standard dialogs and buttons speak Portuguese beside the window's own
// controls, whatever the system's language.

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "support/window_harness.hpp"
#include "qt/open_file_dialog.hpp"
#include "qt/qt_file_picker.hpp"
#include "qt/qt_message_sink.hpp"
#include "qt/qt_translation.hpp"

using namespace calvetor;
using namespace calvetor::testing;

class QtTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void openFileDialogSpeaksPortuguese();
  void boxesAndMenusSpeakPortuguese();
};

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
  for (const auto& [shown, portuguese] : seen) QCOMPARE(shown, portuguese);
}

void QtTranslationTest::boxesAndMenusSpeakPortuguese() {
  const auto box = BuildMessageBox(QStringLiteral(" Arquivo não encontrado ! "),
                                   MessageStyle::Information, nullptr);
  QCOMPARE(box->button(QMessageBox::Ok)->text(), "OK");

  // The text boxes' context menu, on the window itself.
  WindowHarness harness;
  const std::unique_ptr<QMenu> menu(
      harness.box("TxtNomeArqDestino")->createStandardContextMenu());
  QStringList actions;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) actions << action->text().section(u'\t', 0, 0);
  QCOMPARE(actions,
           QStringList({"&Desfazer", "&Refazer", "Recor&tar", "&Copiar",
                        "C&olar", "Excluir", "Selecionar tudo"}));
}

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
