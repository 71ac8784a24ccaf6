// A report window on its own, offscreen, over the real check of a broken
// file: the table read from the flow, the sort by a header's click, the
// line of the finding chosen with its field marked, and the buttons. What
// each of them decides is the flow's, tested in tests/flow.

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "check/valid_records.hpp"
#include "flow/file_report.hpp"
#include "flow/report_texts.hpp"
#include "support/broken_files.hpp"
#include "support/csv_fields.hpp"
#include "support/recording_message_sink.hpp"
#include "support/scripted_file_picker.hpp"
#include "window/line_view.hpp"
#include "window/path_conversion.hpp"
#include "window/report_window.hpp"

using namespace calvetor;
using namespace calvetor::testing;

namespace {

// The report texts are UTF-8, while the widgets hold QString. Converting here keeps accented
// letters intact in the comparisons.
QString Q(std::string_view text) { return QString::fromUtf8(text); }

// A report window, shown and active, over the report of one file.
class ReportHarness {
 public:
  // Writes the lines, checks the file for real, then opens the window on the result. A setup that
  // fails ends the program through qFatal, because a QCOMPARE in a constructor could not stop the
  // calling test.
  explicit ReportHarness(const std::vector<std::string>& lines) {
    WriteLinesTo(file, lines);
    FileReportOutcome outcome = BuildFileReport(ToFsPath(file));
    if (outcome.failure) qFatal("the check of the test file failed");
    report = outcome.report;
    window = new ReportWindow(nullptr, messages, picker);
    // Stands in for the main window: it notes the path the report window asks to have repaired and
    // does nothing else.
    window->showReport(report, {[this](const std::filesystem::path& path) {
                         repaired << ToQString(path);
                       }});
    // Key presses and focus depend on an active window, so the tests do not start before it is.
    if (!QTest::qWaitForWindowActive(window))
      qFatal("the report window did not become active");
  }
  // The pointer is null when a test has already closed the window, and deleting null does nothing.
  // The window goes before the sink and the picker it was given.
  ~ReportHarness() { delete window.data(); }

  // The widgets are found by object name, so renaming one in the window breaks these tests.
  QTableView* table() const {
    return window->findChild<QTableView*>(QStringLiteral("findingsTable"));
  }
  LineView* line() const {
    return window->findChild<LineView*>(QStringLiteral("lineView"));
  }
  QString place() const {
    return window->findChild<QLabel*>(QStringLiteral("placeText"))->text();
  }
  QPushButton* button(const char* name) const {
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // Reads through the table's model, so `row` is the row as now sorted and not an index into the
  // report's findings.
  QString cell(int row, ReportColumn column) const {
    return table()
        ->model()
        ->index(row, static_cast<int>(column))
        .data()
        .toString();
  }
  // The table's first row whose cell in `column` reads `text`; -1 if none.
  int rowWith(ReportColumn column, const QString& text) const {
    for (int row = 0; row < table()->model()->rowCount(); ++row) {
      if (cell(row, column) == text) return row;
    }
    return -1;
  }
  void clickRow(int row) const {
    QTableView* view = table();
    // A row outside the visible part has a rectangle outside the viewport, and a click there would
    // miss it.
    view->scrollTo(view->model()->index(row, 0));
    const QRect place = view->visualRect(view->model()->index(row, 0));
    // The click goes to the viewport, because visualRect is given in its coordinates and it is the
    // widget that receives the mouse.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
  }
  void clickHeader(ReportColumn column) const {
    QHeaderView* header = table()->horizontalHeader();
    const int section = static_cast<int>(column);
    // The position takes horizontal scrolling into account. The middle of the section keeps clear
    // of its edges, where a press would start a resize instead of a sort.
    const QPoint centre(header->sectionViewportPosition(section) +
                            header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
  }

  // Must stay above `file`: members are initialised in the order of declaration, and the file's
  // path is made from this folder.
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("Março.txt"));
  std::shared_ptr<FileReport> report;
  RecordingMessageSink messages;
  ScriptedFilePicker picker;
  QStringList repaired;
  // Becomes null by itself when the window is deleted, which is how closes() sees that it is gone.
  QPointer<ReportWindow> window;
};

// The bad date is in the record of type 50, at columns 31-38. The tests look its row up by that
// text, as the check may report other findings as well.
const std::vector<std::string> kBroken = WithBadDate(ValidBody());

}  // namespace

class ReportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheReportsRowsAndTheFirstChosen();
  void headerClickSortsAndMarksTheColumn();
  void chosenRowShowsItsLineWithTheFieldMarked();
  void readsCellsOnlyWhenDrawn();
  void saveWritesACsvOfTheEightColumns();
  void corrigirAsksTheMainWindow();
  void closes_data();
  void closes();
  void savesPictureForTheDocs();
};

void ReportWindowTest::opensWithTheReportsRowsAndTheFirstChosen() {
  ReportHarness harness(kBroken);
  QCOMPARE(harness.window->windowTitle(), "Verificação - Março.txt");
  // A window of its own that is not modal, so the main window stays usable while the report is
  // open.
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
  QVERIFY(badDate >= 0);
  QCOMPARE(harness.cell(badDate, ReportColumn::Type), "50");
  QCOMPARE(harness.cell(badDate, ReportColumn::Severity), "Erro");
  // The value as it stands in the file: month 03 has no day 45.
  QCOMPARE(harness.cell(badDate, ReportColumn::Found), "20240345");
  // Mensagem has the most room.
  for (int column = 0; column < 8; ++column) {
    if (column == static_cast<int>(ReportColumn::Message)) continue;
    QVERIFY(table->columnWidth(column) <
            table->columnWidth(static_cast<int>(ReportColumn::Message)));
  }

  // value(0) gives an invalid index, with row -1, when nothing is selected. The comparison then
  // fails instead of the test crashing.
  QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);
  QVERIFY(harness.place().startsWith(
      QStringLiteral("Linha %1").arg(harness.cell(0, ReportColumn::Line))));
  QVERIFY(harness.button("repairButton")->isEnabled());
  // Qt's -1 means that no column carries the sort arrow: the table opens unsorted.
  QCOMPARE(harness.table()->horizontalHeader()->sortIndicatorSection(), -1);
}

void ReportWindowTest::headerClickSortsAndMarksTheColumn() {
  ReportHarness harness(kBroken);
  // With fewer than two rows the loop that checks the order would compare nothing and pass.
  QVERIFY(harness.table()->model()->rowCount() >= 2);
  const int chosen = harness.rowWith(ReportColumn::Columns, "31-38");
  harness.clickRow(chosen);
  // Kept as text, because the row number loses its meaning once the table is sorted.
  const QString chosenLine = harness.cell(chosen, ReportColumn::Line);

  QHeaderView* header = harness.table()->horizontalHeader();
  // The same header is clicked twice: the first click must sort upwards and the second downwards.
  for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
    harness.clickHeader(ReportColumn::Line);
    QCOMPARE(header->sortIndicatorSection(),
             static_cast<int>(ReportColumn::Line));
    QCOMPARE(header->sortIndicatorOrder(), order);
    for (int row = 1; row < harness.table()->model()->rowCount(); ++row) {
      const int before = harness.cell(row - 1, ReportColumn::Line).toInt();
      const int after = harness.cell(row, ReportColumn::Line).toInt();
      // Equal values are allowed, as one line can have several findings.
      QVERIFY(order == Qt::AscendingOrder ? before <= after : before >= after);
    }
    // The finding chosen stays chosen, wherever it now stands.
    const int selected =
        harness.table()->selectionModel()->selectedRows().value(0).row();
    QCOMPARE(harness.cell(selected, ReportColumn::Columns), "31-38");
    QCOMPARE(harness.cell(selected, ReportColumn::Line), chosenLine);
  }
}

void ReportWindowTest::chosenRowShowsItsLineWithTheFieldMarked() {
  ReportHarness harness(kBroken);
  const int row = harness.rowWith(ReportColumn::Columns, "31-38");
  harness.clickRow(row);

  const int lineNumber = static_cast<int>(IndexOf(kBroken, "50")) + 1;
  QVERIFY2(harness.place().startsWith(
               QStringLiteral("Linha %1, registro 50, campo ").arg(lineNumber)),
           qPrintable(harness.place()));
  QVERIFY(harness.place().endsWith(QStringLiteral("colunas 31-38")));
  LineView* line = harness.line();
  // Latin-1 turns one byte into one character, so a column number in the report is also a position
  // in this text.
  QCOMPARE(line->cells(), QString::fromLatin1(kBroken[lineNumber - 1]));
  QCOMPARE(line->firstColumn(), kBadDateFirstColumn);
  QCOMPARE(line->lastColumn(), kBadDateLastColumn);

  // Drawn on the highlight: the field's columns, and no other.
  const QImage drawn = line->grab().toImage();
  // Takes one pixel close to the cell's top left corner, to read the background and not a stroke
  // of the character.
  const auto background = [&](int column) {
    const QRect place = line->columnRect(column);
    return QColor(drawn.pixel(place.left() + 1, place.top() + 2));
  };
  // Both ends of the field and a column inside it.
  for (const int column : {kBadDateFirstColumn, 34, kBadDateLastColumn})
    QCOMPARE(background(column), kFieldHighlight);
  // The first column of the line and the direct neighbours of the field, 30 and 39, which would
  // show a mark one column too wide.
  for (const int column : {1, kBadDateFirstColumn - 1, kBadDateLastColumn + 1})
    QVERIFY(background(column) != kFieldHighlight);
  // The whole line can be scrolled to: 126 columns wide at least.
  QVERIFY(line->width() >= line->columnRect(126).right());
}

void ReportWindowTest::readsCellsOnlyWhenDrawn() {
  // As many findings as a report keeps, made up: the table opens on them
  // without reading each row's texts.
  auto report = std::make_shared<FileReport>();
  report->path = "/srv/sintegra/Grande.txt";
  check::Finding finding;
  finding.rule = check::Rule::BadDate;
  finding.recordType = "50";
  // One finding is copied in again and again with just its line changed, so row i holds line i +
  // 1. The tally is counted along so that it agrees with the list.
  for (std::size_t i = 0; i < kReportedFindings; ++i) {
    finding.line = i + 1;
    report->findings.push_back(finding);
    report->tally.count(finding);
  }
  RecordingMessageSink messages;
  ScriptedFilePicker picker;
  QPointer<ReportWindow> window = new ReportWindow(nullptr, messages, picker);
  // No repair callback is given here, and the test expects the repair button to be off.
  window->showReport(report, {});
  auto* table = window->findChild<QTableView*>(QStringLiteral("findingsTable"));
  QCOMPARE(table->model()->rowCount(), static_cast<int>(kReportedFindings));
  // Brings the far end of the table into view. The last row must then give its own line, which
  // equals the number of findings.
  table->scrollToBottom();
  QCOMPARE(table->model()->index(table->model()->rowCount() - 1, 0).data(),
           QString::number(kReportedFindings));
  QVERIFY(!window->findChild<QPushButton*>("repairButton")->isEnabled());
  // No ReportHarness owns this window, so it is deleted here, before the sink and the picker it
  // refers to go out of scope.
  delete window.data();
}

void ReportWindowTest::saveWritesACsvOfTheEightColumns() {
  ReportHarness harness(kBroken);
  const QString csv = harness.dir.filePath(QStringLiteral("relatório.csv"));
  // Scripted before the click, as the window asks for the name while handling it.
  harness.picker.saveAnswers = {csv};
  QTest::mouseClick(harness.button("saveButton"), Qt::LeftButton);

  QCOMPARE(harness.picker.saveRequests.size(), 1);
  const SaveFileRequest request = harness.picker.saveRequests.first();
  QCOMPARE(request.title, "Salvar relatório");
  // The suggestion lies in the checked file's own folder and adds a word to its name: Março.txt
  // gives "Março Verificação.csv".
  QCOMPARE(request.suggested, QDir::toNativeSeparators(harness.dir.filePath(
                                  QStringLiteral("Março Verificação.csv"))));
  QVERIFY(request.filter.startsWith(QStringLiteral("Planilha CSV (*.csv)")));
  QVERIFY(request.filter.contains(QStringLiteral("Texto (*.txt)")));

  QFile saved(csv);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // The pieces are the heading, one for each finding and an empty one after the last break. Three
  // findings would give five pieces, hence the rows + 2 below.
  const QList<QByteArray> lines = saved.readAll().split('\n');
  // Every line ends in CR LF: the last split is empty.
  QCOMPARE(lines.size(), harness.table()->model()->rowCount() + 2);
  // Stops before the empty last piece, which has neither a CR nor fields.
  for (int i = 0; i + 1 < lines.size(); ++i) {
    QVERIFY(lines[i].endsWith('\r'));
    // Splitting at LF leaves the CR at the end of the piece. It is cut off so that it does not end
    // up in the last field.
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

void ReportWindowTest::corrigirAsksTheMainWindow() {
  ReportHarness harness(kBroken);
  QTest::mouseClick(harness.button("repairButton"), Qt::LeftButton);
  // One click gives one request, and the path comes back equal after its conversion to a file
  // system path and back, the "ç" included.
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
  // Sent to the table and not to the window: the key has to work from where the focus usually is.
  if (byEsc)
    QTest::keyClick(harness.table(), Qt::Key_Escape);
  else
    QTest::mouseClick(harness.button("closeButton"), Qt::LeftButton);
  // The window may be deleted only after the event has returned, so the check is repeated until
  // the pointer is null or the time is up.
  QTRY_VERIFY(harness.window.isNull());
}

// The docs show this picture: the report of a file with several kinds of
// problems, the row of a field at fault chosen.
void ReportWindowTest::savesPictureForTheDocs() {
  std::vector<std::string> lines = WithBadDate(ValidBody());
  // A reference into the vector, valid because no line is added or removed afterwards. The texts
  // put in are as long as those they replace, so the later fields keep their columns. Positions
  // count from 0: 27 is column 28.
  std::string& line54 = lines[IndexOf(lines, "54")];
  line54.replace(27, 4, "5999");                     // CFOP
  line54.replace(2, 14, "11222333000182");           // CNPJ's check digits
  lines[IndexOf(lines, "51")].replace(38, 2, "XX");  // state
  ReportHarness harness(lines);
  harness.clickRow(harness.rowWith(ReportColumn::Columns, "31-38"));
  // Many styles draw the selected row paler in a table without focus, and the picture should show
  // it clearly.
  harness.table()->setFocus();

  // The folder is fixed at build time. Running the test replaces the picture there, and it fails
  // if the file cannot be written.
  const QString path =
      QDir(QStringLiteral(CALVETOR_DOCS_DIR)).filePath("report.png");
  QVERIFY(harness.window->grab().save(path));
}

QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
