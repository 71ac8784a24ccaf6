// The "Agrupar pastas" window of the real program, offscreen: opened from
// the menu, its folders filled through "Procurar", the pair shown before
// anything is written, then merged from the sample files and its outcome.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "qt/month_window.hpp"
#include "support/pictures_dir.hpp"
#include "qt/path_conversion.hpp"
#include "support/window_harness.hpp"

using namespace calvetor;
using namespace calvetor::testing;

namespace {

// A table gives a null item for a cell that was not filled or lies outside it; the empty string
// then fails the comparison with a readable value instead of crashing the test.
QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}

// The cast gives null for a control that isn't a push button, and the callers click without
// checking, so pass button controls here.
QPushButton* Button(MonthWindow* window, MonthControl control) {
  return qobject_cast<QPushButton*>(window->control(control));
}

}  // namespace

// The tests share one temporary folder through dir_ and the three paths below it; init() puts its
// content back to the start before each test, so they can run in any order.
class MonthWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void opensFromTheMenu();
  void procurarFillsTheFoldersAndThePairShows();
  void executarMergesTheSamples();

 private:
  MonthWindow* openMonth(WindowHarness& harness);
  void fillFolders(WindowHarness& harness, MonthWindow* month);

  QTemporaryDir dir_;
  QString origins_;
  QString secondaries_;
  QString destination_;
};

// Qt Test calls this before each test function. The folders are removed first because dir_
// outlives the tests, and because QFile::copy fails when its target is already there.
void MonthWindowTest::init() {
  QVERIFY(dir_.isValid());
  const QDir root(dir_.path());
  origins_ = root.filePath(QStringLiteral("origens"));
  secondaries_ = root.filePath(QStringLiteral("secundários"));
  destination_ = root.filePath(QStringLiteral("destino"));
  QDir(origins_).removeRecursively();
  QDir(secondaries_).removeRecursively();
  // Removed but not made again: procurarFillsTheFoldersAndThePairShows relies on its absence to
  // show that looking at the pair writes nothing.
  QDir(destination_).removeRecursively();
  QVERIFY(root.mkpath(origins_));
  QVERIFY(root.mkpath(secondaries_));
  // CALVETOR_SAMPLES has to be a string literal defined by the build, as QStringLiteral takes
  // nothing else.
  const QDir samples(QStringLiteral(CALVETOR_SAMPLES));
  QVERIFY(QFile::copy(samples.filePath(QStringLiteral("origem.txt")),
                      QDir(origins_).filePath(QStringLiteral("origem.txt"))));
  QVERIFY(QFile::copy(
      samples.filePath(QStringLiteral("secundario.txt")),
      QDir(secondaries_).filePath(QStringLiteral("secundario.txt"))));
}

MonthWindow* MonthWindowTest::openMonth(WindowHarness& harness) {
  harness.window.menuAction(MenuCommand::MergeMonth)->trigger();
  return harness.window.monthWindow();
}

void MonthWindowTest::fillFolders(WindowHarness& harness, MonthWindow* month) {
  // The answers stand in the order of the clicks below: origins, secondaries, destination.
  // Changing one order without the other would put a folder in the wrong box.
  harness.picker.folderAnswers = {QDir::toNativeSeparators(origins_),
                                  QDir::toNativeSeparators(secondaries_),
                                  QDir::toNativeSeparators(destination_)};
  Button(month, MonthControl::BrowseOrigins)->click();
  Button(month, MonthControl::BrowseSecondaries)->click();
  Button(month, MonthControl::BrowseDestination)->click();
}

void MonthWindowTest::opensFromTheMenu() {
  WindowHarness harness;
  MonthWindow* month = openMonth(harness);
  QVERIFY(month);
  QVERIFY(month->isVisible());
  QCOMPARE(month->windowTitle(), QStringLiteral("Agrupar pastas"));
  // Columns count from 0, so the six end at 5, the "Situação" column that the other tests read for
  // a pair's state.
  QCOMPARE(month->table()->columnCount(), 6);
  QCOMPARE(month->table()->horizontalHeaderItem(5)->text(),
           QStringLiteral("Situação"));
  QCOMPARE(month->findChildren<QCheckBox*>().value(0)->text(),
           QStringLiteral("Gravar também a cópia sem registro 51"));
  // A second choice brings the same window forward.
  QCOMPARE(openMonth(harness), month);
}

void MonthWindowTest::procurarFillsTheFoldersAndThePairShows() {
  WindowHarness harness;
  MonthWindow* month = openMonth(harness);
  fillFolders(harness, month);
  QCOMPARE(month->folderBox(MonthFolderBox::Destination)->text(),
           QDir::toNativeSeparators(destination_));
  QTableWidget* table = month->table();
  // One origin and one secondary file make a single row, not two: both names stand in it, beside
  // the CNPJ they are listed under.
  QCOMPARE(table->rowCount(), 1);
  QCOMPARE(Cell(table, 0, 1), QStringLiteral("12.345.678/0001-95"));
  QCOMPARE(Cell(table, 0, 3), QStringLiteral("origem.txt"));
  QCOMPARE(Cell(table, 0, 4), QStringLiteral("secundario.txt"));
  QCOMPARE(Cell(table, 0, 5), QStringLiteral("pronto"));
  QVERIFY(!QDir(destination_).exists());
}

void MonthWindowTest::executarMergesTheSamples() {
  WindowHarness harness;
  MonthWindow* month = openMonth(harness);
  fillFolders(harness, month);
  Button(month, MonthControl::Execute)->click();
  // The click returns before the merge is done. qWaitFor keeps the event loop turning, so the run
  // can report its end, and gives up after a minute.
  QVERIFY(
      QTest::qWaitFor([&] { return !month->flow().runInProgress(); }, 60000));
  QCOMPARE(Cell(month->table(), 0, 5), QStringLiteral("agrupado"));
  // The merged file takes the origin's name, in the destination folder.
  QVERIFY(QFile::exists(QDir(destination_).filePath("origem.txt")));
  // The outcome is told in the table, so no message box may come up for a merge that went well.
  QVERIFY(harness.messages.shown.isEmpty());
  QVERIFY(Button(month, MonthControl::Execute)->isEnabled());
  // The picture the documents show: the month merged.
  QVERIFY(
      month->grab().save(testing::PicturePath(QStringLiteral("month.png"))));

  const QString csv = QDir(dir_.path()).filePath(QStringLiteral("mês.csv"));
  // Laid out before the click, which asks the picker where to save.
  harness.picker.saveAnswers = {QDir::toNativeSeparators(csv)};
  Button(month, MonthControl::SaveReport)->click();
  QFile saved(csv);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // The byte ED is "í" in Latin-1 and Windows-1252, whereas UTF-8 would write C3 AD; the report
  // must keep the one-byte form. The escape ends by itself at the "o", which is no hex digit.
  QVERIFY(saved.readAll().startsWith("Empresa;CNPJ;Per\xEDodo;"));

  // Closing must also make monthWindow() null, which may take a turn of the event loop, hence the
  // wait.
  Button(month, MonthControl::Close)->click();
  QVERIFY(QTest::qWaitFor([&] { return !harness.window.monthWindow(); }));
}

QTEST_MAIN(MonthWindowTest)
#include "month_window_test.moc"
