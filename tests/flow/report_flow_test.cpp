// A report window's decisions: what it shows of a checked file, the sort,
// the line of the finding chosen, "Corrigir" and "Salvar relatório…".

#include <gtest/gtest.h>

#include "fake_report_view.hpp"
#include "check/valid_records.hpp"
#include "flow/report_flow.hpp"
#include "flow/report_texts.hpp"
#include "flow_harness.hpp"
#include "repair/windows1252_text.hpp"
#include "support/csv_fields.hpp"
#include "support/record_lines.hpp"

namespace calvetor::testing {
namespace {

// A valid file with a date that no calendar has on its type-50 line, and
// without its type-90 lines: one error the repair cannot mend and one it
// can.
class ReportFlowTest : public ::testing::Test {
 protected:
  // gtest's ASSERT macros return from the function and so cannot be used in a constructor; hence
  // the EXPECT on the outcome. The members below are initialised before this body runs, so file
  // and dir can be used here.
  ReportFlowTest() {
    std::vector<std::string> lines = ValidBody();
    const std::size_t bad = IndexOf(lines, "50");
    lines[bad].replace(30, 8, "20240345");
    WriteLines(file, lines);
    badLine = lines[bad];
    // IndexOf counts from 0 and the report counts lines from 1.
    badLineNumber = bad + 1;
    FileReportOutcome outcome = BuildFileReport(file);
    EXPECT_FALSE(outcome.failure);
    report = outcome.report;
  }

  // The row of the first finding of `rule`.
  std::size_t RowOf(const ReportFlow& flow, check::Rule rule) const {
    // Searches in the table's present order, so a row found before a sort may be another finding's
    // row after it.
    for (std::size_t row = 0; row < flow.table().rowCount(); ++row) {
      if (flow.table().finding(row).rule == rule) return row;
    }
    // A missing finding fails the test but still returns row 0, so later expectations in the same
    // test may fail as a consequence; read this failure first.
    ADD_FAILURE() << "no finding of the rule";
    return 0;
  }

  // dir comes first because file is built from it, and it must outlive what the tests write there.
  // The name with a ç also takes the title and the suggested report name through non-ASCII text.
  TempDir dir;
  std::filesystem::path file = dir / "Março.txt";
  std::string badLine;
  std::size_t badLineNumber = 0;
  std::shared_ptr<FileReport> report;
  FakeReportView view;
  std::vector<std::filesystem::path> repaired;
  // The action only notes the path, so these tests see what the flow asks for without any repair
  // running. It captures this, which holds because the fixture outlives each flow made in a test.
  ReportActions actions{
      [this](const std::filesystem::path& path) { repaired.push_back(path); }};
};

TEST_F(ReportFlowTest, OpensWithTheFindingsErrorsFirstAndTheFirstLineShown) {
  // With fewer than two findings the order check below would pass without comparing anything.
  ASSERT_GE(report->findings.size(), 2u);
  ReportFlow flow(view, report, actions);
  flow.open();

  EXPECT_EQ(view.title, "Verificação - Março.txt");
  EXPECT_EQ(view.rows.size(), report->findings.size());
  bool warningSeen = false;
  for (std::size_t row = 0; row < flow.table().rowCount(); ++row) {
    // warningSeen stays true once set: error, warning, warning passes, while error, warning, error
    // fails at the third row. The order inside each severity is not checked here.
    const bool warning =
        flow.table().finding(row).severity() == check::Severity::Warning;
    EXPECT_FALSE(warningSeen && !warning) << "an error after a warning";
    warningSeen = warningSeen || warning;
  }
  // No row was chosen by the test: open itself selects the first one and fills the line panel, as
  // chooseRow does later.
  EXPECT_EQ(view.selected, 0u);
  EXPECT_EQ(view.line.place, FindingPlaceText(flow.table().finding(0)));
  EXPECT_TRUE(view.repairEnabled);
  EXPECT_NE(view.summary.find("erro"), std::string::npos);
  EXPECT_NE(view.summary.find("\"Corrigir\" corrige"), std::string::npos);
}

TEST_F(ReportFlowTest, ChosenFindingShowsItsLineWithTheFieldAtFault) {
  ReportFlow flow(view, report, actions);
  flow.open();
  const std::size_t row = RowOf(flow, check::Rule::BadDate);
  // Choosing a row reads the line from the file on disk, which is why the end of this test can
  // change the answer by rewriting the file.
  flow.chooseRow(row);

  EXPECT_TRUE(view.line.known);
  EXPECT_EQ(view.line.cells, badLine);
  // The fixture replaced offsets 30 to 37 counted from 0; the view speaks of columns counted from
  // 1, so 31 to 38.
  EXPECT_EQ(view.line.firstColumn, 31);
  EXPECT_EQ(view.line.lastColumn, 38);
  const std::string number = std::to_string(badLineNumber);
  EXPECT_EQ(
      view.line.place.rfind("Linha " + number + ", registro 50, campo ", 0), 0u)
      << view.line.place;
  // A row's cells arrive in the fake view joined by " | ", so line number and type at the start
  // fix the first two columns.
  EXPECT_EQ(view.rows[row].rfind(number + " | 50 | ", 0), 0u);
  EXPECT_NE(view.rows[row].find(" | 31-38 | Erro | "), std::string::npos);
  EXPECT_NE(view.rows[row].find(" | 20240345 | "), std::string::npos);

  // A line the file no longer holds is said so, not shown wrong.
  WriteLines(file, {});
  // The same row is chosen again on purpose: the finding is still in the table, but its line must
  // be read anew and not kept from the first time.
  flow.chooseRow(row);
  EXPECT_FALSE(view.line.known);
  EXPECT_EQ(view.line.cells, kLineUnreadableText);
}

TEST_F(ReportFlowTest, SortByAColumnAscendingThenDescendingKeepsTheChoice) {
  ReportFlow flow(view, report, actions);
  flow.open();
  const std::size_t row = RowOf(flow, check::Rule::BadDate);
  flow.chooseRow(row);
  // Kept as an address, not a row number, since sorting changes the row. The comparison below
  // works only while the table orders the report's findings without moving or copying them.
  const check::Finding* chosen = &flow.table().finding(row);

  // The first sortBy on the column sorts ascending and the second, on the same column, turns it
  // round; the loop value is the direction expected after each call.
  for (const bool descending : {false, true}) {
    flow.sortBy(ReportColumn::Line);
    EXPECT_EQ(flow.table().descending(), descending);
    for (std::size_t r = 1; r < flow.table().rowCount(); ++r) {
      const auto before = flow.table().finding(r - 1).line;
      const auto after = flow.table().finding(r).line;
      // Equal neighbours are allowed in both directions, because several findings can stand on one
      // line.
      EXPECT_TRUE(descending ? before >= after : before <= after);
    }
    // selected is an optional and is dereferenced next, so an empty choice must stop the test
    // here.
    ASSERT_TRUE(view.selected);
    EXPECT_EQ(&flow.table().finding(*view.selected), chosen);
  }
}

TEST_F(ReportFlowTest, CorrigirAsksTheWindowToRepairTheFile) {
  ReportFlow flow(view, report, actions);
  flow.open();
  flow.repair();
  // Comparing the whole list also proves that the action was called once, not merely that it was
  // called.
  EXPECT_EQ(repaired, std::vector<std::filesystem::path>{file});
}

TEST_F(ReportFlowTest, NothingRepairableLeavesCorrigirOff) {
  WriteLines(file, OriginLines());
  std::shared_ptr<FileReport> clean = BuildFileReport(file).report;
  ASSERT_TRUE(clean);
  // Every finding gets a rule the repair cannot mend, and repairable is cleared by hand below, so
  // the report agrees with itself whatever the check found in these lines.
  for (auto& finding : clean->findings) finding.rule = check::Rule::BadDate;
  clean->repairable = false;
  ReportFlow flow(view, clean, actions);
  flow.open();
  EXPECT_FALSE(view.repairEnabled);
  // Called in spite of the disabled button: the flow must refuse by itself and not lean on the
  // view to block the click.
  flow.repair();
  EXPECT_TRUE(repaired.empty());
}

TEST_F(ReportFlowTest, SavesACsvThatASpreadsheetSplitsIntoTheColumns) {
  ReportFlow flow(view, report, actions);
  flow.open();
  const std::filesystem::path csv = dir / "relatorio.csv";
  // The scripted answer to the save dialog. Its .csv ending picks the table format; the next test
  // gives .txt and gets the check text.
  view.saveAnswers = {csv};
  flow.saveReport();

  EXPECT_EQ(view.saveTitle, "Salvar relatório");
  EXPECT_EQ(view.saveSuggested, dir / "Março Verificação.csv");
  const std::vector<std::string> lines = SplitCrLf(ReadBytes(csv));
  // One heading line and then one per row, so table row 0 is lines[1]. The assertion also guards
  // the lines[row + 1] below.
  ASSERT_EQ(lines.size(), flow.table().rowCount() + 1);
  EXPECT_EQ(lines[0],
            "Linha;Tipo;Campo;Colunas;Gravidade;Mensagem;Encontrado;Esperado");
  for (std::size_t row = 0; row < flow.table().rowCount(); ++row) {
    const std::vector<std::string> fields = SplitCsv(lines[row + 1]);
    // A message holding a semicolon would give too many fields if it were not quoted. The
    // assertion must stop the test before fields[5] is read.
    ASSERT_EQ(fields.size(), kReportColumnCount) << lines[row + 1];
    EXPECT_EQ(fields[0], flow.table().cellText(row, ReportColumn::Line));
    EXPECT_EQ(fields[1], flow.table().cellText(row, ReportColumn::Type));
    // Windows-1252, as Excel reads a CSV on a Brazilian machine.
    std::string message;
    std::vector<repair::CharacterSwap> swaps;
    // The expected text goes through the same conversion as the repair uses. If it returns false,
    // the message is expected as the table has it; swaps is only there because the call needs it.
    if (!repair::Utf8ToWindows1252(
            flow.table().cellText(row, ReportColumn::Message), message,
            swaps)) {
      message = flow.table().cellText(row, ReportColumn::Message);
    }
    EXPECT_EQ(fields[5], message);
  }
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, ReportSavedMessage(csv));
}

TEST_F(ReportFlowTest, SavesTheCheckTextForAnyOtherName) {
  ReportFlow flow(view, report, actions);
  flow.open();
  const std::filesystem::path text = dir / "relatorio.txt";
  view.saveAnswers = {text};
  flow.saveReport();

  const std::vector<std::string> lines = SplitCrLf(ReadBytes(text));
  // The text has a heading, one line per finding and a result. With 3 findings the heading is
  // lines[0], the findings are lines[1] to lines[3] and the result is lines[4], hence size() + 2
  // lines and the index size() + 1.
  ASSERT_GE(lines.size(), report->findings.size() + 2);
  // \xE7 and \xE3 are ç and ã as single Windows-1252 bytes; a UTF-8 file would have two bytes for
  // each and fail here.
  EXPECT_EQ(lines[0].rfind("Verifica\xE7\xE3o de \"", 0), 0u);
  EXPECT_EQ(lines[1].rfind("  linha ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[report->findings.size() + 1].rfind("Resultado: ", 0), 0u);
}

TEST_F(ReportFlowTest, SaveCancelledWritesNothingAndAFailureIsSaid) {
  ReportFlow flow(view, report, actions);
  flow.open();
  // With no answer in saveAnswers the fake dialog counts as cancelled.
  flow.saveReport();  // cancelled
  EXPECT_TRUE(view.messages.empty());

  // The folder does not exist, so the file cannot be opened. The flow must say so, naming the
  // file, and must not create the folder.
  view.saveAnswers = {dir / "sem pasta" / "relatorio.csv"};
  flow.saveReport();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].style, MessageStyle::Plain);
  EXPECT_NE(view.messages[0].text.find("relatorio.csv"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "sem pasta"));
}

TEST_F(ReportFlowTest, FecharClosesTheWindow) {
  ReportFlow flow(view, report, actions);
  flow.open();
  flow.close();
  EXPECT_TRUE(view.closed);
}

// errors and warnings are the counts of the whole file, while kept is how many findings the report
// holds and may be smaller. name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct SummaryCase {
  std::string name;
  std::uint64_t errors;
  std::uint64_t warnings;
  std::size_t kept;
  std::uint64_t mendable;
  bool repairable;
  std::string expected;
};

class ReportSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(ReportSummaryTest, SaysTheCountsAndWhatCorrigirDoes) {
  const SummaryCase& c = GetParam();
  FileReport report;
  check::Finding error;
  error.rule = check::Rule::BadDate;
  check::Finding warning;
  warning.rule = check::Rule::OrderInsideType;
  // Severity follows from the rule. If this rule became an error, the warnings below would be
  // tallied as errors and each case would fail for a misleading reason.
  ASSERT_EQ(warning.severity(), check::Severity::Warning);
  for (std::uint64_t i = 0; i < c.errors; ++i) report.tally.count(error);
  for (std::uint64_t i = 0; i < c.warnings; ++i) report.tally.count(warning);
  // Blank findings are enough, as only their number is set here; the counts come from the tally.
  report.findings.resize(c.kept);
  report.mendableErrors = c.mendable;
  report.repairable = c.repairable;
  EXPECT_EQ(ReportSummary(report), c.expected);
}

// The wording turns on mendable against errors. 2 of 3 gives "alguns", 1 of 1 promises the repair,
// and 0 with repairable set only says "pode". When repairable is false, errors bring the advice
// about the source system but warnings alone bring no second sentence. In "cut", 200,000 kept of
// 250,000 adds the sentence about the table's limit.
INSTANTIATE_TEST_SUITE_P(
    Reports, ReportSummaryTest,
    ::testing::Values(
        SummaryCase{"clean", 0, 0, 0, 0, false, "Nenhum problema encontrado."},
        SummaryCase{"mendable", 3, 1, 4, 2, true,
                    "3 erros e 1 aviso. \"Corrigir\" corrige alguns dos "
                    "erros; depois da correção, a mensagem diz quantos."},
        SummaryCase{"maybe", 1, 0, 1, 0, true,
                    "1 erro e 0 avisos. \"Corrigir\" pode corrigir o erro; "
                    "depois da correção, a mensagem diz se corrigiu."},
        SummaryCase{"allMendable", 1, 2, 3, 1, true,
                    "1 erro e 2 avisos. \"Corrigir\" corrige o erro."},
        SummaryCase{"warningsMendable", 0, 2, 2, 0, true,
                    "0 erros e 2 avisos. \"Corrigir\" pode corrigir avisos."},
        SummaryCase{"none", 2, 0, 2, 0, false,
                    "2 erros e 0 avisos. Nenhum deles pode ser corrigido "
                    "aqui: os dados certos estão no sistema que gerou o "
                    "arquivo."},
        SummaryCase{"warningsOnly", 0, 2, 2, 0, false, "0 erros e 2 avisos."},
        SummaryCase{"cut", 250000, 0, 200000, 250000, true,
                    "250.000 erros e 0 avisos. A tabela mostra os primeiros "
                    "200.000. \"Corrigir\" corrige os 250.000 erros."}),
    [](const auto& info) { return info.param.name; });

// before and after are the error counts of the file and of its copy.
struct CopyCase {
  std::string name;
  std::uint64_t before;
  std::uint64_t after;
  std::string said;  // after the changes
};

class RepairedCopySummary : public ::testing::TestWithParam<CopyCase> {};

// The errors gone are the file's count less the copy's: what a report
// could not promise before the repair ran, the copy's report says.
TEST_P(RepairedCopySummary, SaysHowManyOfTheFilesErrorsAreGone) {
  const CopyCase& c = GetParam();
  FileReport report;
  report.path = "/dados/Loja Corrigido.txt";
  // repairedFrom, repairs and errorsBefore are what make this the report of a copy, with the other
  // opening sentence. 1200 must come out as "1.200", with the Brazilian separator.
  report.repairedFrom = "/dados/Loja.txt";
  report.repairs = 1200;
  report.errorsBefore = c.before;
  check::Finding error;
  error.rule = check::Rule::BadDate;
  for (std::uint64_t i = 0; i < c.after; ++i) report.tally.count(error);
  report.findings.resize(c.after);
  const std::string start = "Cópia corrigida gravada em " +
                            PathText(report.path) + ", com 1.200 mudanças";
  // The space after c.said makes the match end exactly there: without it, a case that expects just
  // "." would not show that the sentence stops and another follows.
  EXPECT_EQ(ReportSummary(report).rfind(start + c.said + " ", 0), 0u)
      << ReportSummary(report);
  // A copy without errors is told in a box instead of a report, and both must give the same
  // account of the changes.
  if (c.after == 0) {
    EXPECT_EQ(RepairCleanMessage(report.path, 1200, c.before),
              start + c.said + "\n\nVerificação: nenhum erro.");
  }
}

// 7 before and 6 after leaves 1 mended, in the singular; 7 and 2 leaves 5. In "more" the copy has
// 4 errors against 3, and the counts are unsigned, so a plain subtraction would wrap to a huge
// number; the text must say that none was corrected.
INSTANTIATE_TEST_SUITE_P(
    Reports, RepairedCopySummary,
    ::testing::Values(
        CopyCase{"none", 0, 0, "."},
        CopyCase{"theOne", 1, 0, "; o erro foi corrigido."},
        CopyCase{"all", 6901689, 0, "; os 6.901.689 erros foram corrigidos."},
        CopyCase{"one", 7, 6, "; 1 dos 7 erros foi corrigido."},
        CopyCase{"some", 7, 2, "; 5 dos 7 erros foram corrigidos."},
        CopyCase{"noneGone", 3, 3, "; nenhum erro foi corrigido."},
        CopyCase{"more", 3, 4, "; nenhum erro foi corrigido."}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calvetor::testing
