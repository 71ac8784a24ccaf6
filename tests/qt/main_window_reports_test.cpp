// The main window's ways to a report, through the real window on real
// files: "Ver relatório" in a written file's message, Ctrl+K, a file
// dropped on the window, and a report's "Corrigir". One report window a
// file; each stays beside the main window, which can still be used.

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "check/valid_records.hpp"
#include "flow/file_report.hpp"
#include "flow/report_texts.hpp"
#include "support/broken_files.hpp"
#include "support/window_harness.hpp"
#include "qt/path_conversion.hpp"
#include "qt/report_window.hpp"

using namespace calvetor;
using namespace calvetor::testing;

// Ways of starting a check in fileCheckedOpensItsReport. DropOnNameBox aims at a child of the
// window, not at the window itself. The enum and its metatype stand at global scope, since
// Q_DECLARE_METATYPE can't be used inside a namespace.
enum class Way { CtrlK, DropOnWindow, DropOnNameBox };
Q_DECLARE_METATYPE(Way)

namespace {

// The search is recursive and finds a report window as long as it is a descendant of the main
// window, so a deleted one drops out of the list. Where two are open, the tests sort titles or ask
// contains instead of relying on the order.
QList<ReportWindow*> ReportWindows(const WindowHarness& harness) {
  return harness.window.findChildren<ReportWindow*>();
}

// The caller owns the result and must keep it until the events made from it are handled, as they
// hold just its pointer.
QMimeData* FilesData(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

// Drops the file where a user would let go of it, and waits for its check.
void Drop(WindowHarness& harness, QWidget* target, const QString& file) {
  const std::unique_ptr<QMimeData> data(FilesData({QUrl::fromLocalFile(file)}));
  const QPointF at = QPointF(target->rect().center());
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(),
                        Qt::LeftButton, Qt::NoModifier);
  // The enter goes before the drop, because QApplication delivers a drop to the widget that
  // accepted the enter.
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  QVERIFY(drop.isAccepted());
  QVERIFY(harness.waitForRunEnd());
}

// Waits for the run's end but not for the report window, so callers go on with WaitForReports. A
// failed QVERIFY in here returns from the helper, not from the test.
void CheckByCtrlK(WindowHarness& harness, const QString& file) {
  // The key is the main window's: a report window may be in front.
  QApplication::setActiveWindow(&harness.window);
  // A window's shortcut needs that window active, and activation arrives through the event loop.
  QVERIFY(QTest::qWaitForWindowActive(&harness.window));
  // Set before the key, because handling the key asks the picker for the file.
  harness.picker.answers = {file};
  QTest::keyClick(&harness.window, Qt::Key_K, Qt::ControlModifier);
  QVERIFY(harness.waitForRunEnd());
}

// Lets the posted outcome reach the window and the report show.
bool WaitForReports(const WindowHarness& harness, int count) {
  // The count must match exactly: one window too many runs out the ten seconds and gives false, as
  // one too few does. If the count already holds it gives true at once, so it can't show that no
  // further window comes.
  return QTest::qWaitFor([&] { return ReportWindows(harness).size() == count; },
                         10000);
}

}  // namespace

// Qt Test runs a slot once for each row of its _data partner. Each run builds its own harness, so
// no window or message carries over.
class MainWindowReportsTest : public QObject {
  Q_OBJECT

 private slots:
  void mergeMessageOffersTheReport_data();
  void mergeMessageOffersTheReport();
  void fileCheckedOpensItsReport_data();
  void fileCheckedOpensItsReport();
  void dragOfferIsTakenForOneLocalFileOnly_data();
  void dragOfferIsTakenForOneLocalFileOnly();
  void secondReportOfAFileReusesItsWindow();
  void corrigirWritesTheCopyAndOpensItsReport_data();
  void corrigirWritesTheCopyAndOpensItsReport();
  void reportsCloseWithTheMainWindow();
};

void MainWindowReportsTest::mergeMessageOffersTheReport_data() {
  QTest::addColumn<bool>("answerOpenReport");
  QTest::newRow("Ver relatório") << true;
  QTest::newRow("OK") << false;
}

void MainWindowReportsTest::mergeMessageOffersTheReport() {
  QFETCH(bool, answerOpenReport);
  QTemporaryDir dir;
  const QString origin = dir.filePath(QStringLiteral("Loja1.txt"));
  const QString secondary = dir.filePath(QStringLiteral("Loja2.txt"));
  WriteLinesTo(origin, WithTotals(WithBadDate(ValidBody())));
  WriteLinesTo(secondary, WithTotals(ValidBody()));

  // The check after writing is asked for here, since the message must carry its "Verificação: "
  // line.
  WindowHarness harness(kDialogFolder, {}, /*checkWritten=*/true);
  harness.messages.answerOpenReport = answerOpenReport;
  harness.pickOrigin(origin);
  harness.pickSecondary(secondary);
  harness.typeDestinationName(QStringLiteral("Agrupado"));
  harness.click("CmdExecutar");

  QCOMPARE(harness.messages.offered, QList<int>{0});
  QVERIFY(harness.messages.shown.first().text.contains(
      QStringLiteral("Verificação: ")));
  // A fixed pause, because the "OK" row expects no window: waiting for a count of 0 would succeed
  // at once and miss a report that opens a moment later.
  QTest::qWait(50);
  const QList<ReportWindow*> reports = ReportWindows(harness);
  QCOMPARE(reports.size(), answerOpenReport ? 1 : 0);
  if (!answerOpenReport) return;
  // The name was typed as "Agrupado"; the title shows the file as written, with ".txt" added.
  QCOMPARE(reports.first()->windowTitle(), "Verificação - Agrupado.txt");
  QVERIFY(reports.first()->isVisible());
  QVERIFY(!reports.first()->isModal());
  // The main window still takes clicks.
  QVERIFY(harness.button("CmdNovo")->isEnabled());
  // A modal report would block this click. The emptied origin box shows that the click was acted
  // on, not merely that the button was enabled.
  QTest::mouseClick(harness.button("CmdNovo"), Qt::LeftButton);
  QVERIFY(harness.box("TxtCaminho1")->text().isEmpty());
}

void MainWindowReportsTest::fileCheckedOpensItsReport_data() {
  QTest::addColumn<Way>("way");
  QTest::newRow("Ctrl+K") << Way::CtrlK;
  QTest::newRow("dropped on the window") << Way::DropOnWindow;
  QTest::newRow("dropped on the destination box") << Way::DropOnNameBox;
}

void MainWindowReportsTest::fileCheckedOpensItsReport() {
  QFETCH(Way, way);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Março.txt"));
  WriteLinesTo(file, WithBadDate(ValidBody()));
  WindowHarness harness;

  switch (way) {
    case Way::CtrlK:
      CheckByCtrlK(harness, file);
      QCOMPARE(harness.picker.requests.size(), 1);
      QCOMPARE(harness.picker.requests.first().title, "Verificar arquivo");
      break;
    case Way::DropOnWindow:
      Drop(harness, &harness.window, file);
      break;
    case Way::DropOnNameBox:
      Drop(harness, harness.box("TxtNomeArqDestino"), file);
      // The box must not keep the dropped file as text, which would stand there as the
      // destination's name.
      QVERIFY(harness.box("TxtNomeArqDestino")->text().isEmpty());
      break;
  }

  QVERIFY(WaitForReports(harness, 1));
  ReportWindow* report = ReportWindows(harness).first();
  QCOMPARE(report->windowTitle(), "Verificação - Março.txt");
  QVERIFY(report->isVisible());
  QVERIFY(harness.messages.shown.isEmpty());
  // A finished check leaves the main window's row ready for the next run.
  QCOMPARE(Describe(harness.row()), Describe(kRowReady));
}

void MainWindowReportsTest::dragOfferIsTakenForOneLocalFileOnly_data() {
  QTest::addColumn<QList<QUrl>>("urls");
  QTest::addColumn<bool>("taken");
  // The paths need not exist: the test stops at the drag's offer and drops nothing, so no file is
  // opened.
  const QUrl local = QUrl::fromLocalFile(QStringLiteral("/tmp/Loja1.txt"));
  QTest::newRow("one file") << QList<QUrl>{local} << true;
  QTest::newRow("two files")
      << QList<QUrl>{local,
                     QUrl::fromLocalFile(QStringLiteral("/tmp/Loja2.txt"))}
      << false;
  QTest::newRow("a web address")
      << QList<QUrl>{QUrl(QStringLiteral("https://example.com/Loja1.txt"))}
      << false;
  QTest::newRow("no file at all") << QList<QUrl>{} << false;
}

void MainWindowReportsTest::dragOfferIsTakenForOneLocalFileOnly() {
  QFETCH(QList<QUrl>, urls);
  QFETCH(bool, taken);
  WindowHarness harness;
  QVERIFY(harness.window.acceptDrops());
  const std::unique_ptr<QMimeData> data(FilesData(urls));
  // With no URLs the data would be empty; the text makes it a real drag that carries something
  // other than a file.
  if (urls.isEmpty()) data->setText(QStringLiteral("Loja1"));
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(),
                        Qt::LeftButton, Qt::NoModifier);
  // Cleared first, so that an accepted event afterwards can only be the doing of whoever handled
  // it.
  enter.ignore();
  QApplication::sendEvent(&harness.window, &enter);
  QCOMPARE(enter.isAccepted(), taken);
}

void MainWindowReportsTest::secondReportOfAFileReusesItsWindow() {
  QTemporaryDir dir;
  const QString first = dir.filePath(QStringLiteral("Loja1.txt"));
  const QString second = dir.filePath(QStringLiteral("Loja2.txt"));
  WriteLinesTo(first, WithBadDate(ValidBody()));
  WriteLinesTo(second, ValidBody());
  // Counted without the window and before the file changes, to be set against the count after the
  // change.
  const int rowsBefore = static_cast<int>(
      BuildFileReport(ToFsPath(first)).report->findings.size());
  WindowHarness harness;

  CheckByCtrlK(harness, first);
  QVERIFY(WaitForReports(harness, 1));
  ReportWindow* firstReport = ReportWindows(harness).first();
  // A second file gets a window of its own, which opens later than the first; the reuse below then
  // has to bring the first one forward again.
  CheckByCtrlK(harness, second);
  QVERIFY(WaitForReports(harness, 2));

  // The file changed meanwhile: the window shows its new report.
  WriteLinesTo(first, WithTotals(WithBadDate(ValidBody())));
  Drop(harness, &harness.window, first);
  // Two windows are open already, so WaitForReports(harness, 2) would return at once. The pause
  // gives a wrongly opened third one time to appear.
  QTest::qWait(50);
  QCOMPARE(ReportWindows(harness).size(), 2);
  QVERIFY(ReportWindows(harness).contains(firstReport));
  QTRY_COMPARE(QApplication::activeWindow(), firstReport);
  // Were both counts equal, the row count compared below would also hold for a table still showing
  // the old findings.
  QVERIFY(BuildFileReport(ToFsPath(first)).report->findings.size() !=
          static_cast<std::size_t>(rowsBefore));
  auto* table = firstReport->findChild<QAbstractItemView*>("findingsTable");
  QCOMPARE(table->model()->rowCount(),
           static_cast<int>(
               BuildFileReport(ToFsPath(first)).report->findings.size()));
}

void MainWindowReportsTest::corrigirWritesTheCopyAndOpensItsReport_data() {
  QTest::addColumn<bool>("badDate");
  // The date stays wrong in the copy, whose report opens; without it the
  // copy is clean, and a message says so.
  QTest::newRow("an error left") << true;
  QTest::newRow("all mended") << false;
}

void MainWindowReportsTest::corrigirWritesTheCopyAndOpensItsReport() {
  QFETCH(bool, badDate);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Março.txt"));
  const QString copy = dir.filePath(QStringLiteral("Março Corrigido.txt"));
  // Neither row adds totals to the body, so "Corrigir" has something to mend even where the date
  // is right.
  WriteLinesTo(file, badDate ? WithBadDate(ValidBody()) : ValidBody());
  WindowHarness harness;
  CheckByCtrlK(harness, file);
  QVERIFY(WaitForReports(harness, 1));
  ReportWindow* report = ReportWindows(harness).first();

  auto* repair = report->findChild<QPushButton*>("repairButton");
  QCOMPARE(repair->text(), "Corrigir");
  QVERIFY(repair->isEnabled());
  QTest::mouseClick(repair, Qt::LeftButton);
  QVERIFY(harness.waitForRunEnd());

  QVERIFY(QFile::exists(copy));
  if (badDate) {
    // The first report stays open and the copy gets its own window, since it is another file.
    QVERIFY(WaitForReports(harness, 2));
    QStringList titles;
    for (const ReportWindow* shown : ReportWindows(harness))
      titles << shown->windowTitle();
    // Sorting makes the order fixed: "Março Corrigido.txt" comes before "Março.txt" because a
    // blank sorts before a full stop.
    titles.sort();
    QCOMPARE(titles, QStringList({"Verificação - Março Corrigido.txt",
                                  "Verificação - Março.txt"}));
    QVERIFY(harness.messages.shown.isEmpty());
  } else {
    // The message may come after the run's end, so it is waited for. It takes the place of a
    // second report window, as the count of 1 below confirms.
    QTRY_COMPARE(harness.messages.shown.size(), 1);
    QVERIFY2(harness.messages.shown.first().text.endsWith(
                 QStringLiteral("Verificação: nenhum erro.")),
             qPrintable(harness.messages.shown.first().text));
    QCOMPARE(ReportWindows(harness).size(), 1);
  }
}

void MainWindowReportsTest::reportsCloseWithTheMainWindow() {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Loja1.txt"));
  WriteLinesTo(file, ValidBody());
  WindowHarness harness;
  CheckByCtrlK(harness, file);
  QVERIFY(WaitForReports(harness, 1));
  // QPointer turns null when the report is destroyed. The harness, and its main window with it,
  // lives to the end of the test, so a null here comes from the closing and not from the parent's
  // destruction.
  QPointer<ReportWindow> report = ReportWindows(harness).first();

  QTest::mouseClick(harness.button("CmdFechar"), Qt::LeftButton);
  QVERIFY(!harness.window.isVisible());
  // Retried, since the deletion may need a turn of the event loop after the click.
  QTRY_VERIFY(report.isNull());
}

QTEST_MAIN(MainWindowReportsTest)
#include "main_window_reports_test.moc"
