// A report window on its own, offscreen, over the real check of a broken
// file: the table read from the flow, the sort by a header's click, the
// line of the finding chosen with its field marked, and the buttons. What
// each of them decides is the flow's, tested in tests/flow.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "check/valid_records.hpp"
#include "flow/file_report.hpp"
#include "flow/report_texts.hpp"
#include "support/broken_files.hpp"
#include "support/csv_fields.hpp"
#include "support/pictures_dir.hpp"
#include "support/report_harness.hpp"
#include "qt/line_view.hpp"
#include "qt/path_conversion.hpp"
#include "qt/qt_file_picker.hpp"

using namespace calvetor;
using namespace calvetor::testing;

namespace {

// Expected texts from the flow are UTF-8 `std::string_view`s; they become `QString`s here so that
// they compare with what the widgets hold.
QString Q(std::string_view text) { return QString::fromUtf8(text); }

// Shared by most tests and never altered: each harness writes it to a temporary folder of its own,
// so a test that empties its file leaves the others alone.
const std::vector<std::string> kBroken = WithBadDate(ValidBody());

}  // namespace

// Qt Test runs each private slot as a test. Each test builds its own window and shares only the
// constant lines above, so none depends on the order in which they run.
class ReportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheReportsRowsAndTheFirstChosen();
  void headerClickSortsAndMarksTheColumn();
  void chosenRowShowsItsLineWithTheFieldMarked();
  void narrowWindowScrollsTheFieldIntoSight();
  void readsCellsOnlyWhenDrawn();
  void saveWritesACsvOfTheEightColumns();
  void saveDialogTakesTheChosenFiltersExtension();
  void corrigirAsksTheMainWindow();
  // Not a test itself: Qt Test pairs it with `closes` by the `_data` ending and runs that test
  // once for each row added here.
  void closes_data();
  void closes();
  void savesPictureForTheDocs();
};

void ReportWindowTest::opensWithTheReportsRowsAndTheFirstChosen() {
  ReportHarness harness(kBroken);
  QCOMPARE(harness.window->windowTitle(), "Verificação - Março.txt");
  QVERIFY(harness.window->windowFlags().testFlag(Qt::Window));
  QVERIFY(!harness.window->isModal());
  QCOMPARE(harness.window->findChild<QLabel*>("summaryText")->text(),
           Q(ReportSummary(*harness.report)));

  QTableView* table = harness.table();
  QCOMPARE(table->model()->rowCount(),
           static_cast<int>(harness.report->findings.size()));
  QCOMPARE(table->model()->columnCount(), 8);
  QCOMPARE(table->model()->headerData(5, Qt::Horizontal).toString(),
           "Mensagem");
  const int badDate = harness.rowWith(ReportColumn::Columns, "31-38");
  // `rowWith` gives -1 when nothing matches. Checked here, a missing finding fails at once and not
  // as an empty cell further down.
  QVERIFY(badDate >= 0);
  QCOMPARE(harness.cell(badDate, ReportColumn::Type), "50");
  QCOMPARE(harness.cell(badDate, ReportColumn::Severity), "Erro");
  QCOMPARE(harness.cell(badDate, ReportColumn::Found), "20240345");
  // Mensagem has the most room.
  for (int column = 0; column < 8; ++column) {
    if (column == static_cast<int>(ReportColumn::Message)) continue;
    // Strictly narrower: a column as wide as Mensagem fails too.
    QVERIFY(table->columnWidth(column) <
            table->columnWidth(static_cast<int>(ReportColumn::Message)));
  }

  // `value(0)` on an empty selection gives an invalid index, whose row is -1, so a table with
  // nothing chosen fails the comparison without crashing.
  QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);
  QVERIFY(harness.place().startsWith(
      QStringLiteral("Linha %1").arg(harness.cell(0, ReportColumn::Line))));
  QVERIFY(harness.button("repairButton")->isEnabled());
  // -1 is no section: no header carries the sort mark before the first click.
  QCOMPARE(harness.table()->horizontalHeader()->sortIndicatorSection(), -1);
}

void ReportWindowTest::headerClickSortsAndMarksTheColumn() {
  ReportHarness harness(kBroken);
  // With fewer than two rows the loop over neighbours below would compare nothing and pass.
  QVERIFY(harness.table()->model()->rowCount() >= 2);
  const int chosen = harness.rowWith(ReportColumn::Columns, "31-38");
  harness.clickRow(chosen);
  // Read before any sort, because the row number in `chosen` stops pointing at this finding once
  // the rows move.
  const QString chosenLine = harness.cell(chosen, ReportColumn::Line);

  QHeaderView* header = harness.table()->horizontalHeader();
  // The list follows the clicks: the first on a header sorts upwards, the second on the same
  // header turns the order round.
  for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
    harness.clickHeader(ReportColumn::Line);
    QCOMPARE(header->sortIndicatorSection(),
             static_cast<int>(ReportColumn::Line));
    QCOMPARE(header->sortIndicatorOrder(), order);
    for (int row = 1; row < harness.table()->model()->rowCount(); ++row) {
      // Compared as numbers, since as text "10" would come before "9".
      const int before = harness.cell(row - 1, ReportColumn::Line).toInt();
      const int after = harness.cell(row, ReportColumn::Line).toInt();
      // Equal neighbours are allowed: one line can have several findings.
      QVERIFY(order == Qt::AscendingOrder ? before <= after : before >= after);
    }
    // The finding chosen stays chosen, wherever it now stands.
    const int selected =
        harness.table()->selectionModel()->selectedRows().value(0).row();
    // Columns and line are checked together, as neither alone need tell one finding from another.
    QCOMPARE(harness.cell(selected, ReportColumn::Columns), "31-38");
    QCOMPARE(harness.cell(selected, ReportColumn::Line), chosenLine);
  }
}

void ReportWindowTest::chosenRowShowsItsLineWithTheFieldMarked() {
  ReportHarness harness(kBroken);
  const int row = harness.rowWith(ReportColumn::Columns, "31-38");
  harness.clickRow(row);

  // The window counts lines from 1 and the vector from 0: index 2 would read "Linha 3".
  const int lineNumber = static_cast<int>(IndexOf(kBroken, "50")) + 1;
  QVERIFY2(harness.place().startsWith(
               QStringLiteral("Linha %1, registro 50, campo ").arg(lineNumber)),
           qPrintable(harness.place()));
  QVERIFY(harness.place().endsWith(QStringLiteral("colunas 31-38")));
  LineView* line = harness.line();
  // Latin-1 turns each byte into one character, so character positions stay equal to the file's
  // columns.
  QCOMPARE(line->cells(), QString::fromLatin1(kBroken[lineNumber - 1]));
  QCOMPARE(line->firstColumn(), kBadDateFirstColumn);
  QCOMPARE(line->lastColumn(), kBadDateLastColumn);

  // Drawn on the highlight: the field's columns, and no other.
  const QImage drawn = line->grab().toImage();
  // Samples a pixel just inside the cell's top left corner, 1 right and 2 down, to meet the
  // background and not the character drawn on it.
  const auto background = [&](int column) {
    const QRect place = line->columnRect(column);
    return QColor(drawn.pixel(place.left() + 1, place.top() + 2));
  };
  // Both ends and a column between them must be marked. Below, columns 30 and 39, right beside the
  // field, catch a mark that is one column too wide.
  for (const int column : {kBadDateFirstColumn, 34, kBadDateLastColumn})
    QCOMPARE(background(column), kFieldHighlight);
  for (const int column : {1, kBadDateFirstColumn - 1, kBadDateLastColumn + 1})
    QVERIFY(background(column) != kFieldHighlight);
  // The whole line can be scrolled to: 126 columns wide at least.
  QVERIFY(line->width() >= line->columnRect(126).right());

  // The arrow keys choose too; a line the file no longer holds is said so.
  WriteLinesTo(harness.file, {});
  // The file has just been rewritten with no lines, while the table still lists the findings of
  // the earlier check. Choosing another row therefore asks for a line that is gone.
  const int next = (row + 1) % harness.table()->model()->rowCount();
  QTest::keyClick(harness.table(),
                  row + 1 == next ? Qt::Key_Down : Qt::Key_Home);
  QCOMPARE(harness.table()->currentIndex().row(), next);
  QVERIFY(harness.place().startsWith(
      QStringLiteral("Linha %1").arg(harness.cell(next, ReportColumn::Line))));
  if (harness.cell(next, ReportColumn::Line) != "0")
    QCOMPARE(line->cells(), Q(kLineUnreadableText));
  // Columns count from 1 as well, so 0 means that no field is marked.
  QCOMPARE(line->firstColumn(), 0);
}

void ReportWindowTest::narrowWindowScrollsTheFieldIntoSight() {
  std::vector<std::string> lines = WithBadDate(ValidBody());
  // Index 109 is column 110, so the three letters land in columns 110 to 112, inside the field
  // reported as 106-125.
  lines[IndexOf(lines, "51")].replace(109, 3, "OBS");  // columns 106-125
  ReportHarness harness(lines);
  harness.window->resize(500, 600);
  auto* area = harness.window->findChild<QScrollArea*>("lineArea");
  // The new size may reach the scroll area only after some events, hence the retry. Unless the
  // line is wider than the viewport there is nothing to scroll, and the test would prove nothing.
  QTRY_VERIFY(area->viewport()->width() < harness.line()->width());

  // Works in the line's own coordinates, where the visible part starts at the scroll value and is
  // as wide as the viewport. Scrolled by 300 in a viewport of 480, it shows 300 to 779, so a right
  // edge at 780 is out of sight.
  const auto fieldInSight = [&](int first, int last) {
    const int left = harness.line()->columnRect(first).left();
    const int right = harness.line()->columnRect(last).right();
    const int scrolled = area->horizontalScrollBar()->value();
    return left >= scrolled && right < scrolled + area->viewport()->width();
  };
  harness.clickRow(harness.rowWith(ReportColumn::Columns, "106-125"));
  // Shows that the click did scroll, and that the field was not in sight from the start.
  QVERIFY(area->horizontalScrollBar()->value() > 0);
  QVERIFY(fieldInSight(106, 125));
  // Back to a field near the start: the line's start is in sight again.
  harness.clickRow(harness.rowWith(ReportColumn::Columns, "31-38"));
  QCOMPARE(area->horizontalScrollBar()->value(), 0);
  QVERIFY(fieldInSight(31, 38));
}

void ReportWindowTest::readsCellsOnlyWhenDrawn() {
  // As many findings as a report keeps, made up: the table opens on them
  // without reading each row's texts.
  auto report = std::make_shared<FileReport>();
  // Only a name for the report: the test writes no file there.
  report->path = "/srv/sintegra/Grande.txt";
  check::Finding finding;
  finding.rule = check::Rule::BadDate;
  finding.recordType = "50";
  // One finding is copied again and again with only its line changed, from 1 up to
  // `kReportedFindings`. The tally is fed beside the list because the report keeps the two
  // separately.
  for (std::size_t i = 0; i < kReportedFindings; ++i) {
    finding.line = i + 1;
    report->findings.push_back(finding);
    report->tally.count(finding);
  }
  RecordingMessageSink messages;
  ScriptedFilePicker picker;
  // Made without a parent, so the test has to delete it, and declared after the sink and the
  // picker it is given, which must outlive it.
  QPointer<ReportWindow> window = new ReportWindow(nullptr, messages, picker);
  window->showReport(report, {});
  auto* table = window->findChild<QTableView*>(QStringLiteral("findingsTable"));
  QCOMPARE(table->model()->rowCount(), static_cast<int>(kReportedFindings));
  table->scrollToBottom();
  // The first column holds the line number, and the last finding's line equals the number of
  // findings, so this shows that the last row is really there.
  QCOMPARE(table->model()->index(table->model()->rowCount() - 1, 0).data(),
           QString::number(kReportedFindings));
  // Off here and on in the opening test: this report holds bad dates alone, and the window was
  // given nothing to call for a repair.
  QVERIFY(!window->findChild<QPushButton*>("repairButton")->isEnabled());
  delete window.data();
}

void ReportWindowTest::saveWritesACsvOfTheEightColumns() {
  ReportHarness harness(kBroken);
  const QString csv = harness.dir.filePath(QStringLiteral("relatório.csv"));
  // Must be set before the click: the picker takes its answer while the click is being handled,
  // and with none left it would cancel.
  harness.picker.saveAnswers = {csv};
  QTest::mouseClick(harness.button("saveButton"), Qt::LeftButton);

  QCOMPARE(harness.picker.saveRequests.size(), 1);
  const SaveFileRequest request = harness.picker.saveRequests.first();
  QCOMPARE(request.title, "Salvar relatório");
  // The suggestion is built from the checked file, "Março.txt", and lies in the same folder.
  QCOMPARE(request.suggested, QDir::toNativeSeparators(harness.dir.filePath(
                                  QStringLiteral("Março Verificação.csv"))));
  QVERIFY(request.filter.startsWith(QStringLiteral("Planilha CSV (*.csv)")));
  QVERIFY(request.filter.contains(QStringLiteral("Texto (*.txt)")));

  QFile saved(csv);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // Splitting at LF leaves the CR on each line and an empty piece after the last break. With 3
  // findings that makes 5 pieces: the header, 3 rows and the empty one.
  const QList<QByteArray> lines = saved.readAll().split('\n');
  // Every line ends in CR LF: the last split is empty.
  QCOMPARE(lines.size(), harness.table()->model()->rowCount() + 2);
  // Stops before the empty last piece, which has no CR to find.
  for (int i = 0; i + 1 < lines.size(); ++i) {
    QVERIFY(lines[i].endsWith('\r'));
    const std::string line = lines[i].chopped(1).toStdString();
    QCOMPARE(SplitCsv(line).size(), kReportColumnCount);
    if (i > 0) {
      QCOMPARE(QString::fromStdString(SplitCsv(line)[0]),
               harness.cell(i - 1, ReportColumn::Line));
    }
  }
  QCOMPARE(harness.messages.shown.size(), 1);
  QCOMPARE(harness.messages.shown.first().text,
           Q(ReportSavedMessage(ToFsPath(csv))));
  QCOMPARE(harness.messages.shown.first().over, harness.window.data());
}

void ReportWindowTest::saveDialogTakesTheChosenFiltersExtension() {
  ReportHarness harness(kBroken);
  // No answer was scripted, so the picker returns an empty path. The request is recorded all the
  // same and serves to build the real dialog below.
  QTest::mouseClick(harness.button("saveButton"), Qt::LeftButton);  // cancel
  QCOMPARE(harness.picker.saveRequests.size(), 1);
  QVERIFY(harness.messages.shown.isEmpty());

  // The real dialog for that request: in the file's folder, the name typed
  // in, a spreadsheet unless the user chooses text.
  const auto dialog =
      BuildSaveFileDialog(harness.window, harness.picker.saveRequests.first());
  dialog->show();
  QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
  // Both sides go through `QDir`, so a difference in how the path is written does not fail the
  // test.
  QCOMPARE(dialog->directory().absolutePath(),
           QDir(harness.dir.path()).absolutePath());
  QCOMPARE(
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
      "Março Verificação.csv");
  QCOMPARE(dialog->nameFilters(),
           QStringList({"Planilha CSV (*.csv)", "Texto (*.txt)"}));
  QCOMPARE(dialog->defaultSuffix(), "csv");
  auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  QVERIFY(types);
  // Moves from the first filter to the second as a user would; the suffix has to follow the
  // choice.
  QTest::keyClick(types, Qt::Key_Down);
  QCOMPARE(dialog->selectedNameFilter(), "Texto (*.txt)");
  QCOMPARE(dialog->defaultSuffix(), "txt");
}

void ReportWindowTest::corrigirAsksTheMainWindow() {
  ReportHarness harness(kBroken);
  QTest::mouseClick(harness.button("repairButton"), Qt::LeftButton);
  // The whole list is compared, so a second call or another path fails as well. The path has gone
  // to a filesystem path and back by then.
  QCOMPARE(harness.repaired, QStringList{harness.file});
}

void ReportWindowTest::closes_data() {
  QTest::addColumn<bool>("byEsc");
  QTest::newRow("Fechar") << false;
  QTest::newRow("Esc") << true;
}

void ReportWindowTest::closes() {
  QFETCH(bool, byEsc);
  ReportHarness harness(kBroken);
  QCOMPARE(harness.button("closeButton")->text(), "Fechar");
  if (byEsc)
    QTest::keyClick(harness.table(), Qt::Key_Escape);
  else
    QTest::mouseClick(harness.button("closeButton"), Qt::LeftButton);
  // Retried, because the window may be deleted only once events are handled. The `QPointer` turns
  // null by itself, which leaves the harness nothing to delete.
  QTRY_VERIFY(harness.window.isNull());
}

// The docs show this picture: the report of a file with several kinds of
// problems, the row of a field at fault chosen.
void ReportWindowTest::savesPictureForTheDocs() {
  std::vector<std::string> lines = WithBadDate(ValidBody());
  // A reference, so the edits below change `lines` itself. Each replacement is as long as what it
  // replaces, which keeps the later columns in place.
  std::string& line54 = lines[IndexOf(lines, "54")];
  line54.replace(27, 4, "9102");                       // CFOP
  line54.replace(2, 14, "11222333000182");             // CNPJ's check digits
  lines[IndexOf(lines, "51")].replace(109, 3, "OBS");  // reserved columns
  ReportHarness harness(lines);
  harness.clickRow(harness.rowWith(ReportColumn::Columns, "31-38"));
  harness.table()->setFocus();

  const QString path = testing::PicturePath(QStringLiteral("report.png"));
  // `save` returns false when the picture cannot be written, and that fails the test.
  QVERIFY(harness.window->grab().save(path));
}

// Supplies `main` with a `QApplication`. The moc output is included after it because a class with
// `Q_OBJECT` is defined in this source file.
QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
