// A finding's texts read alike wherever they are shown: the report's
// table, the saved CSV and text report, and the command line's JSON.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "check/valid_records.hpp"
#include "cli/finding_output.hpp"
#include "flow/file_report.hpp"
#include "flow/report_export.hpp"
#include "flow/report_table.hpp"
#include "flow/report_texts.hpp"
#include "jobs/office_text.hpp"
#include "support/csv_fields.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::testing {
namespace {

struct OddTypeCase {
  std::string name;
  std::string typeBytes;  // the line's first two columns
  std::string shown;      // UTF-8

  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const OddTypeCase& c, std::ostream* os) { *os << c.name; }
};

class OddRecordType : public ::testing::TestWithParam<OddTypeCase> {};

// Puts one line of an unusual type into an otherwise valid file, finds the finding it causes, and
// follows that one finding through the table, its place text, the CSV, the text report and JSON.
// Each must show the type as `shown` spells it.
TEST_P(OddRecordType, ReadsAlikeInTheTableTheCsvTheTextAndJson) {
  const OddTypeCase& c = GetParam();
  TempDir dir;
  std::vector<std::string> body = ValidBody();
  constexpr std::size_t kOddIndex = 4;
  body.insert(body.begin() + kOddIndex, c.typeBytes + std::string(124, ' '));
  const std::filesystem::path file = dir / "Estranho.txt";
  // The totals are made after the insertion, from the body that already holds the odd line.
  WriteBytes(file, FileBytes(WithTotals(body)));

  const FileReportOutcome outcome = BuildFileReport(file);
  ASSERT_FALSE(outcome.failure);
  const ReportTable table(outcome.report);
  std::size_t row = 0;
  // Searches by line and rule, since the file may have other findings. If none matches, `row` ends
  // equal to rowCount(), and the assertion after the loop stops the test before that is used as an
  // index.
  while (row < table.rowCount() &&
         !(table.finding(row).line == kOddIndex + 1 &&
           table.finding(row).rule == check::Rule::UnknownType)) {
    ++row;
  }
  ASSERT_LT(row, table.rowCount()) << "no finding of the odd line";
  const check::Finding& finding = table.finding(row);

  EXPECT_EQ(table.cellText(row, ReportColumn::Type), c.shown);
  EXPECT_EQ(FindingPlaceText(finding),
            "Linha " + std::to_string(kOddIndex + 1) + ", registro " + c.shown);

  const std::vector<std::string> csv = ReportCsvLines(table);
  // The first CSV line holds the headings, so the finding of table row r is in csv[r + 1], and the
  // list must be longer than that index.
  ASSERT_GT(csv.size(), row + 1);
  EXPECT_EQ(
      SplitCsv(csv[row + 1]).at(static_cast<std::size_t>(ReportColumn::Type)),
      jobs::OfficeText(c.shown));

  const std::vector<std::string> text = ReportTextLines(*outcome.report);
  // The closing colon marks the end of the type, so a longer text that merely begins with `shown`
  // does not match.
  const std::string place = jobs::OfficeText(
      "linha " + std::to_string(kOddIndex + 1) + ", registro " + c.shown + ":");
  EXPECT_TRUE(std::any_of(text.begin(), text.end(), [&](const std::string& l) {
    return l.find(place) != std::string::npos;
  })) << place;

  std::ostringstream json;
  {
    // The writers live in their own block so that their destructors have run, and whatever they
    // still had to write is in the stream, before the text is parsed.
    cli::BlockOutput out(json);
    check::FindingTally tally;
    bool first = true;
    cli::JsonFindings findings(out, tally, "Estranho.txt", first);
    findings.add(finding);
  }
  EXPECT_EQ(nlohmann::json::parse(json.str()).at("type"), c.shown);
}

// Bytes that Windows-1252 maps to a character are shown as that character, as 0x80 is by the euro
// sign. Those without one, and control bytes, appear as hex in angle brackets: 0x81 0x9D gives
// "<81><9D>". The control case passes its length, 2, because a string built from the literal alone
// would end at its leading zero byte.
INSTANTIATE_TEST_SUITE_P(
    FindingTexts, OddRecordType,
    ::testing::Values(
        OddTypeCase{"utf16LittleEndianMark", "\xFF\xFE", "\u00FF\u00FE"},
        OddTypeCase{"utf16BigEndianMark", "\xFE\xFF", "\u00FE\u00FF"},
        OddTypeCase{"pdfStart", "%\xE2", "%\u00E2"},
        OddTypeCase{"windows1252Signs", "\x80\x9C", "\u20AC\u0153"},
        OddTypeCase{"bytesWithoutCharacter", "\x81\x9D", "<81><9D>"},
        OddTypeCase{"controlBytes", std::string("\x00\x1A", 2), "<00><1A>"},
        OddTypeCase{"letters", "AB", "AB"}),
    [](const auto& info) { return info.param.name; });

// `found` also serves as the finding's expected value and message, so one text is tried in three
// columns; `cell` is what the first two of them must hold.
struct CellCase {
  std::string name;
  std::string found;  // as the file held it
  std::string cell;   // the CSV's cell, unquoted
};

class CsvCell : public ::testing::TestWithParam<CellCase> {};

// A spreadsheet opening the CSV reads no formula out of a file's text; the
// text report and JSON, which no spreadsheet runs, keep the text as found.
TEST_P(CsvCell, NeverReadsAsAFormulaWhileTheTextAndJsonKeepIt) {
  const CellCase& c = GetParam();
  // The report is built by hand, so any text can be tried without a file that would produce it.
  // The tally is counted along with the list to keep the two in agreement.
  auto report = std::make_shared<FileReport>();
  report->path = "Loja.txt";
  check::Finding finding;
  finding.line = 1;
  finding.recordType = "10";
  finding.rule = check::Rule::BadDate;
  finding.found = c.found;
  finding.expected = c.found;
  finding.message = c.found;
  report->tally.count(finding);
  report->findings.push_back(finding);
  const ReportTable table(report);

  TempDir dir;
  const std::filesystem::path saved = dir / "relatorio.csv";
  // SaveReport() gives back a failure, so a false result means the file was written.
  ASSERT_FALSE(SaveReport(table, saved));
  const std::string bytes = ReadBytes(saved);
  const std::vector<std::string> csv = ReportCsvLines(table);
  ASSERT_EQ(csv.size(), 2u);
  // Every line ends in CR LF, the last one included, and nothing comes before the headings.
  EXPECT_EQ(bytes, csv[0] + "\r\n" + csv[1] + "\r\n");
  const std::vector<std::string> cells = SplitCsv(csv[1]);
  // Both columns carry text from the file, so both need the leading apostrophe: "-3" must come out
  // as "'-3" in each.
  EXPECT_EQ(cells.at(static_cast<std::size_t>(ReportColumn::Found)), c.cell);
  EXPECT_EQ(cells.at(static_cast<std::size_t>(ReportColumn::Expected)), c.cell);
  // The message's cell begins with the rule's code, never with the text.
  EXPECT_EQ(cells.at(static_cast<std::size_t>(ReportColumn::Message)),
            std::string(check::RuleInfo(finding.rule).code) + " " +
                jobs::OfficeText(std::string(finding.text())));

  const std::vector<std::string> text = ReportTextLines(*report);
  ASSERT_GE(text.size(), 2u);
  // The full line is compared only when there is text. For "-3" it ends "erro C02, -3; encontrado:
  // -3; esperado: -3", with no apostrophe added.
  if (!c.found.empty()) {
    EXPECT_EQ(text[1], "  linha 1, registro 10: erro C02, " + c.found +
                           "; encontrado: " + c.found +
                           "; esperado: " + c.found);
  }

  std::ostringstream json;
  {
    cli::BlockOutput out(json);
    check::FindingTally tally;
    bool first = true;
    cli::JsonFindings findings(out, tally, "Loja.txt", first);
    findings.add(finding);
  }
  EXPECT_EQ(nlohmann::json::parse(json.str()).at("found"), c.found);
}

// The first six cases begin with a character that can make a spreadsheet read a formula, and gain
// an apostrophe. A sign further in, as in "LOJA = 1", adds none, an apostrophe already there is
// not doubled, and an empty cell stays empty.
INSTANTIATE_TEST_SUITE_P(
    FindingTexts, CsvCell,
    ::testing::Values(CellCase{"equals", "=HYPERLINK(\"http://x\";\"a\")",
                               "'=HYPERLINK(\"http://x\";\"a\")"},
                      CellCase{"plus", "+5511", "'+5511"},
                      CellCase{"minus", "-3", "'-3"},
                      CellCase{"at", "@SOMA(A1)", "'@SOMA(A1)"},
                      CellCase{"tab", "\tX", "'\tX"},
                      CellCase{"carriageReturn", "\rX", "'\rX"},
                      CellCase{"signInside", "LOJA = 1", "LOJA = 1"},
                      CellCase{"quoteFirst", "'LOJA", "'LOJA"},
                      CellCase{"empty", "", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calvetor::testing
