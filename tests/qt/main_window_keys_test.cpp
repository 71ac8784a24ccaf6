// The keyboard and the focus: Enter moves on like Tab, the tab order, and the
// destination box selecting its whole text when it gains the focus.

#include <QTest>

#include "support/window_harness.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// Sends keys and clicks to the window and checks which control ends up with the focus, by object
// name. Each slot with a "_data" partner runs once per row, and QFETCH reads the columns back by
// name, so names and types have to agree between the two. A new WindowHarness is built for each
// row, so neither focus nor text carries over from one row to the next.
class MainWindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void enterMovesFocusLikeTab_data();
  void enterMovesFocusLikeTab();
  void tabOrderPassesOverHiddenAndDisabled_data();
  void tabOrderPassesOverHiddenAndDisabled();
  void destinationBoxSelectsAllOnFocus_data();
  void destinationBoxSelectsAllOnFocus();
};

void MainWindowKeysTest::enterMovesFocusLikeTab_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<bool>("executarEnabled");
  QTest::addColumn<QString>("to");

  QTest::newRow("destination box to Executar")
      << "TxtNomeArqDestino" << true << "CmdExecutar";
  // With CmdExecutar disabled, Enter passes over it to CmdNovo, as Tab would.
  QTest::newRow("past a disabled Executar")
      << "TxtNomeArqDestino" << false << "CmdNovo";
  QTest::newRow("list to destination box")
      << "CboExceto" << true << "TxtNomeArqDestino";
  // A click here would bring up a message, as no files are picked; the check for no messages tells
  // the two apart.
  QTest::newRow("on Executar: no click") << "CmdExecutar" << true << "CmdNovo";
  QTest::newRow("on Fechar: no close") << "CmdFechar" << true << "TxtCaminho1";
  QTest::newRow("read-only box") << "TxtCaminho1" << true << "TxtCaminho2";
}

void MainWindowKeysTest::enterMovesFocusLikeTab() {
  QFETCH(QString, from);
  QFETCH(bool, executarEnabled);
  QFETCH(QString, to);

  WindowHarness harness;
  harness.box("TxtNomeArqDestino")->setText(QStringLiteral("Agrupado"));
  harness.button("CmdExecutar")->setEnabled(executarEnabled);
  auto* start = harness.window.findChild<QWidget*>(from);
  start->setFocus();
  // Makes sure of the starting point: if the control had not taken the focus, the last comparison
  // would say nothing about Enter.
  QCOMPARE(harness.focusName(), from);

  QTest::keyClick(start, Qt::Key_Return);

  QCOMPARE(harness.focusName(), to);
  QVERIFY2(harness.messages.shown.isEmpty(), "Enter started nothing");
  QVERIFY(harness.window.isVisible());
  QCOMPARE(harness.box("TxtNomeArqDestino")->text(), "Agrupado");
}

void MainWindowKeysTest::tabOrderPassesOverHiddenAndDisabled_data() {
  QTest::addColumn<bool>("excluirShown");
  QTest::addColumn<bool>("novoEnabled");
  QTest::addColumn<QStringList>("order");

  // The walk starts on CmdProcurar1, so the ninth Tab comes back to it. CmdExcluir is hidden and
  // missing from the list.
  QTest::newRow("as opened")
      << false << true
      << QStringList{"CmdProcurar2", "CboExceto",   "TxtNomeArqDestino",
                     "CmdExecutar",  "CmdNovo",     "CmdFechar",
                     "TxtCaminho1",  "TxtCaminho2", "CmdProcurar1"};
  // Still nine stops: CmdNovo drops out after CmdExecutar, and CmdExcluir comes in after
  // TxtCaminho2.
  QTest::newRow("Excluir shown, Novo disabled")
      << true << false
      << QStringList{"CmdProcurar2", "CboExceto",  "TxtNomeArqDestino",
                     "CmdExecutar",  "CmdFechar",  "TxtCaminho1",
                     "TxtCaminho2",  "CmdExcluir", "CmdProcurar1"};
}

void MainWindowKeysTest::tabOrderPassesOverHiddenAndDisabled() {
  QFETCH(bool, excluirShown);
  QFETCH(bool, novoEnabled);
  QFETCH(QStringList, order);

  WindowHarness harness;
  harness.button("CmdExcluir")->setVisible(excluirShown);
  harness.button("CmdNovo")->setEnabled(novoEnabled);
  harness.button("CmdProcurar1")->setFocus();

  QStringList visited;
  for (qsizetype i = 0; i < order.size(); ++i) {
    // The focused widget is asked for anew each time, since every Tab has moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << harness.focusName();
  }
  QCOMPARE(visited, order);
}

enum class FocusWay { MouseClick, Program, EnterFromList, TabFromList };
// Lets QTest carry the enum in a data column.
Q_DECLARE_METATYPE(FocusWay)

void MainWindowKeysTest::destinationBoxSelectsAllOnFocus_data() {
  QTest::addColumn<FocusWay>("way");
  QTest::newRow("mouse click") << FocusWay::MouseClick;
  QTest::newRow("moved by the program") << FocusWay::Program;
  QTest::newRow("Enter in the list") << FocusWay::EnterFromList;
  QTest::newRow("Tab from the list") << FocusWay::TabFromList;
}

void MainWindowKeysTest::destinationBoxSelectsAllOnFocus() {
  QFETCH(FocusWay, way);

  WindowHarness harness;
  QLineEdit* box = harness.box("TxtNomeArqDestino");
  box->setText(QStringLiteral("Agrupado Outubro"));
  // Starts without a selection, so the one found later comes from gaining the focus.
  box->deselect();
  harness.list()->setFocus();

  switch (way) {
    // The press also places the cursor, which would undo a selection made on focus alone.
    case FocusWay::MouseClick:
      // Into the middle of the text, where a plain click puts the cursor.
      QTest::mouseClick(box, Qt::LeftButton, {},
                        QPoint(box->width() / 8, box->height() / 2));
      break;
    case FocusWay::Program:
      box->setFocus();
      break;
    case FocusWay::EnterFromList:
      QTest::keyClick(harness.list(), Qt::Key_Return);
      break;
    case FocusWay::TabFromList:
      QTest::keyClick(harness.list(), Qt::Key_Tab);
      break;
  }

  QCOMPARE(harness.focusName(), "TxtNomeArqDestino");
  QCOMPARE(box->selectedText(), "Agrupado Outubro");

  // Typing now replaces the old name.
  QTest::keyClicks(box, QStringLiteral("Novo"));
  QCOMPARE(box->text(), "Novo");
}

QTEST_MAIN(MainWindowKeysTest)
#include "main_window_keys_test.moc"
