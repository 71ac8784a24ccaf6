// The window as it opens: its controls, their places, fonts and texts.

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "support/pictures_dir.hpp"
#include "support/window_harness.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// Compares the freshly opened window with fixed numbers and texts: its size and flags, the menu
// bar and the form below it, the place and caption of the controls, fonts, list entries and
// starting state. Each slot opens its own window through WindowHarness, so they can run in any
// order. The last slot fills in the window and saves a picture of it instead of comparing.
class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void windowSettings();
  void formStandsBelowTheMenu();
  void controlPlaces_data();
  void controlPlaces();
  void fonts();
  void listEntriesAndChoiceOnOpen();
  void stateOnOpen();
  void savesPictureForTheDocs();
};

void MainWindowLayoutTest::windowSettings() {
  WindowHarness harness;
  const MainWindow& window = harness.window;
  // The comparison is exact, so the space at the start of the title counts.
  QCOMPARE(window.windowTitle(), " MENU PRINCIPAL - Varnelo - 2020");
  // The form's size, and the menu bar above it.
  const int menuHeight = window.menuBar()->height();
  QVERIFY(menuHeight > 0);
  // Equal minimum and maximum sizes keep the user from resizing the window. The menu bar's height
  // depends on the style and font, so it is measured and added to the form's 502.
  QCOMPARE(window.minimumSize(), QSize(717, 502 + menuHeight));
  QCOMPARE(window.maximumSize(), QSize(717, 502 + menuHeight));
  const Qt::WindowFlags flags = window.windowFlags();
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  // value(0) gives an invalid size when there is no icon, so the comparison fails instead of
  // reading past an empty list.
  QCOMPARE(window.windowIcon().availableSizes().value(0), QSize(32, 32));
  const QRect screen = window.screen()->availableGeometry();
  // frameGeometry() takes in the window's frame, so the whole window is centred and not just its
  // contents.
  QCOMPARE(window.frameGeometry().center(), screen.center());
}

void MainWindowLayoutTest::formStandsBelowTheMenu() {
  WindowHarness harness;
  const QMenuBar* bar = harness.window.menuBar();
  QCOMPARE(bar->parentWidget(), &harness.window);
  // A native menu bar would be drawn by the platform outside the window and take no room above the
  // form.
  QVERIFY(!bar->isNativeMenuBar());
  QVERIFY(bar->isVisible());
  QCOMPARE(bar->geometry(), QRect(0, 0, 717, bar->sizeHint().height()));
  const QWidget* form = harness.window.form();
  QCOMPARE(form->parentWidget(), &harness.window);
  // The form starts exactly where the bar ends, whatever height the bar has.
  QCOMPARE(form->geometry(), QRect(0, bar->height(), 717, 502));
  QVERIFY2(form->objectName().isEmpty(),
           "the form's items read as the window's");
}

void MainWindowLayoutTest::controlPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parentName");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("geometry");

  // The form below the menu bar, from which places are measured, has no
  // object name: its items stand in the window.
  const QString window;
  // The picture's label is 720 wide, 3 more than the form's 717.
  QTest::newRow("Image1") << "Image1" << window << "" << QRect(0, 0, 720, 77);
  QTest::newRow("Frame1") << "Frame1" << window
                          << "1 - Arquivo Origem:" << QRect(0, 112, 713, 65);
  QTest::newRow("Frame2") << "Frame2" << window << "2 - Arquivo Secundário:"
                          << QRect(0, 192, 713, 89);
  QTest::newRow("Frame3") << "Frame3" << window
                          << "3 - Arquivo Destino:" << QRect(0, 296, 713, 65);
  // Places inside a frame are measured from that frame: y 24 in Frame1, which stands at y 112, is
  // y 136 in the form.
  QTest::newRow("CmdProcurar1") << "CmdProcurar1"
                                << "Frame1"
                                << "Procurar" << QRect(8, 24, 81, 25);
  QTest::newRow("TxtCaminho1") << "TxtCaminho1"
                               << "Frame1"
                               << "" << QRect(104, 24, 593, 25);
  QTest::newRow("CmdProcurar2") << "CmdProcurar2"
                                << "Frame2"
                                << "Procurar" << QRect(8, 24, 81, 25);
  QTest::newRow("TxtCaminho2") << "TxtCaminho2"
                               << "Frame2"
                               << "" << QRect(104, 24, 593, 25);
  // The list ends where the box above it does: 608 + 89 and 104 + 593 both give 697.
  QTest::newRow("CboExceto") << "CboExceto"
                             << "Frame2"
                             << "NENHUM" << QRect(608, 56, 89, 24);
  QTest::newRow("TxtNomeArqDestino") << "TxtNomeArqDestino"
                                     << "Frame3"
                                     << "" << QRect(8, 24, 689, 25);
  // A hidden button is found and has its geometry too, so this row holds whether or not CmdExcluir
  // is shown.
  QTest::newRow("CmdExcluir") << "CmdExcluir" << window << "Excluir Registro 51"
                              << QRect(8, 448, 81, 49);
  // The three buttons on the right stand 15 apart: 440 + 81 is 521, and the next begins at 536.
  // The captions keep their "&", as text() returns it.
  QTest::newRow("CmdExecutar")
      << "CmdExecutar" << window << "&Executar" << QRect(440, 448, 81, 49);
  QTest::newRow("CmdNovo") << "CmdNovo" << window << "&Novo"
                           << QRect(536, 448, 81, 49);
  QTest::newRow("CmdFechar")
      << "CmdFechar" << window << "&Fechar" << QRect(632, 448, 81, 49);
}

// Gives the text a control shows, by trying one widget class after another. What is left at the
// end is taken for a QLabel, so only these five kinds may be passed in. A label that holds a
// picture, such as Image1, gives an empty text.
QString CaptionOf(const QWidget* control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(control))
    return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(control))
    return frame->title();
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  if (auto* list = qobject_cast<const QComboBox*>(control))
    return list->currentText();
  return qobject_cast<const QLabel*>(control)->text();
}

void MainWindowLayoutTest::controlPlaces() {
  QFETCH(QString, name);
  QFETCH(QString, parentName);
  QFETCH(QString, caption);
  QFETCH(QRect, geometry);

  WindowHarness harness;
  const auto* control = harness.window.findChild<QWidget*>(name);
  // Leaves the slot when the name is not found, before the pointer is used.
  QVERIFY(control);
  // Controls directly on the form have the nameless form as parent, which matches the empty
  // parentName of their rows.
  QCOMPARE(control->parentWidget()->objectName(), parentName);
  QCOMPARE(CaptionOf(control), caption);
  QCOMPARE(control->geometry(), geometry);
}

void MainWindowLayoutTest::fonts() {
  WindowHarness harness;
  for (const char* name : {"CmdProcurar1", "TxtCaminho2", "CboExceto", "Frame3",
                           "Label1", "CmdExecutar"}) {
    const QFont font =
        harness.window.findChild<QWidget*>(QString::fromLatin1(name))->font();
    QCOMPARE(font.family(), "Arial");
    QCOMPARE(font.pointSizeF(), 9.75);
    QVERIFY2(font.bold(), name);
  }

  const auto* label1 = harness.window.findChild<QLabel*>("Label1");
  QCOMPARE(label1->text(),
           "Agrupar todos registros, com exceção do Registro :");
  // right() is the last column inside the label. With the list at x 608 in its frame, a label in
  // that frame may reach 607 at most.
  QVERIFY2(label1->geometry().right() < harness.list()->geometry().left(),
           "Label1 stands left of the list");

  const auto* label2 = harness.window.findChild<QLabel*>("Label2");
  QCOMPARE(label2->text(), "Atualizado em 05/11/2020");
  QCOMPARE(label2->pos(), QPoint(248, 472));
  QCOMPARE(label2->font().pointSizeF(), 11.25);
  QVERIFY(label2->font().bold());
  // WindowText is the palette role a QLabel draws its text in.
  QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void MainWindowLayoutTest::listEntriesAndChoiceOnOpen() {
  WindowHarness harness;
  QStringList entries;
  for (int i = 0; i < harness.list()->count(); ++i)
    entries << harness.list()->itemText(i);
  QCOMPARE(entries, QStringList({"50", "51", "54", "60", "70", "75", "88",
                                 "88SME", "90", "NENHUM"}));
  // Counted from 0, so 9 is the last of the ten entries, "NENHUM".
  QCOMPARE(harness.list()->currentIndex(), 9);
  QVERIFY2(!harness.list()->isEditable(), "pick only, no typing");
}

void MainWindowLayoutTest::stateOnOpen() {
  WindowHarness harness;
  QCOMPARE(Describe(harness.row()), Describe(kRowReady));
  QCOMPARE(harness.focusName(), "CmdProcurar1");
  QVERIFY(harness.box("TxtCaminho1")->isReadOnly());
  QVERIFY(harness.box("TxtCaminho2")->isReadOnly());
  QVERIFY(!harness.box("TxtNomeArqDestino")->isReadOnly());

  const auto* banner = harness.window.findChild<QLabel*>("Image1");
  // The pixmap keeps its own 448 by 77; the scaled contents stretch it to the label's 720 in
  // width, while the height stays 77.
  QCOMPARE(banner->pixmap().size(), QSize(448, 77));
  QVERIFY(banner->hasScaledContents());
}

// The README shows this picture: the window ready to merge two files.
void MainWindowLayoutTest::savesPictureForTheDocs() {
  WindowHarness harness;
  // Fixed paths keep the picture the same from one machine or run to the next, which a temporary
  // folder's name would not.
  harness.pickOrigin(QStringLiteral("/srv/sintegra/2020-10/loja1.txt"));
  harness.pickSecondary(QStringLiteral("/srv/sintegra/2020-10/loja2.txt"));
  harness.typeDestinationName(QStringLiteral("Agrupado"));
  // Away from the text box, whose blinking cursor would vary the picture.
  harness.button("CmdProcurar1")->setFocus();

  const QString path = testing::PicturePath(QStringLiteral("window.png"));
  // save() returns false when the file cannot be written, and the slot then fails.
  QVERIFY(harness.window.grab().save(path));
}

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
