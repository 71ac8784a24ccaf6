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

  friend void PrintTo(const OddTypeCase& c, std::ostream* os) { *os << c.name; }
};

class OddRecordType : public ::testing::TestWithParam<OddTypeCase> {};

TEST_P(OddRecordType, ReadsAlikeInTheTableTheCsvTheTextAndJson) {
  const OddTypeCase& c = GetParam();
  TempDir dir;
  std::vector<std::string> body = ValidBody();
  constexpr std::size_t kOddIndex = 4;
  body.insert(body.begin() + kOddIndex, c.typeBytes + std::string(124, ' '));
  const std::filesystem::path file = dir / "Estranho.txt";
  WriteBytes(file, FileBytes(WithTotals(body)));

  const FileReportOutcome outcome = BuildFileReport(file);
  ASSERT_FALSE(outcome.failure);
  const ReportTable table(outcome.report);
  std::size_t row = 0;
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
  ASSERT_GT(csv.size(), row + 1);
  EXPECT_EQ(
      SplitCsv(csv[row + 1]).at(static_cast<std::size_t>(ReportColumn::Type)),
      jobs::OfficeText(c.shown));

  const std::vector<std::string> text = ReportTextLines(*outcome.report);
  const std::string place = jobs::OfficeText(
      "linha " + std::to_string(kOddIndex + 1) + ", registro " + c.shown + ":");
  EXPECT_TRUE(std::any_of(text.begin(), text.end(), [&](const std::string& l) {
    return l.find(place) != std::string::npos;
  })) << place;

  std::ostringstream json;
  {
    cli::BlockOutput out(json);
    check::FindingTally tally;
    bool first = true;
    cli::JsonFindings findings(out, tally, "Estranho.txt", first);
    findings.add(finding);
  }
  EXPECT_EQ(nlohmann::json::parse(json.str()).at("type"), c.shown);
}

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

}  // namespace
}  // namespace calvetor::testing
