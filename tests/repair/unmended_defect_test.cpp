// What the data does not decide stays as it is: the line is copied
// untouched and the check of the copy names it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "records/layout/company_records.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_records.hpp"
#include "repair/repair_file_support.hpp"
#include "support/encoded_text.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

Lines Body(const Lines& lines) {
  Lines body = lines;
  while (body.back().starts_with("90")) body.pop_back();
  return body;
}

// The valid body with one line changed, closed by totals that fit it.
std::string ChangedLine(std::string_view label,
                        const std::function<void(std::string&)>& change) {
  Lines body = Body(ValidRepairLines());
  change(body[label == "11" ? 1 : IndexOf(body, label)]);
  return FileBytes(WithTotals(body));
}

struct UnmendedCase {
  const char* name;
  std::function<std::string()> spoil;
  check::Rule rule;  // what the check of the copy still says
};

// Names the case in a failure, not the bytes of its parts.
void PrintTo(const UnmendedCase& tested, std::ostream* out) {
  *out << tested.name;
}

const std::vector<UnmendedCase>& UnmendedCases() {
  static const std::vector<UnmendedCase> cases = {
      {"TextPastColumn126",
       [] { return ChangedLine("50", [](std::string& l) { l += "XYZ"; }); },
       check::Rule::LineLength},
      {"ShortLineEndingInAField",
       [] { return ChangedLine("50", [](std::string& l) { l.resize(120); }); },
       check::Rule::LineLength},
      {"LetterInANumber",
       [] {
         return ChangedLine("11", [](std::string& l) {
           l = With(l, layout::k11::number.first, "0A010");
         });
       },
       check::Rule::NotDigits},
      {"CnpjCheckDigit",
       [] {
         return ChangedLine("50", [](std::string& l) {
           l = With(l, layout::k50::cnpj.first + 13,
                    l[layout::k50::cnpj.first + 12] == '9' ? "0" : "9");
         });
       },
       check::Rule::BadCnpjCpf},
      {"DateNotInTheCalendar",
       [] {
         return ChangedLine("50", [](std::string& l) {
           l = With(l, layout::k50::issueDate.first, "20240231");
         });
       },
       check::Rule::BadDate},
      {"RateWithoutItsDecimals",
       [] {
         return ChangedLine("60A", [](std::string& l) {
           l = With(l, layout::k60A::taxCode.first, "17  ");
         });
       },
       check::Rule::BadCode},
      {"RateRightAligned",
       [] {
         return ChangedLine("60D", [](std::string& l) {
           l = With(l, layout::k60D::taxCode.first, "  17");
         });
       },
       check::Rule::BadCode},
      {"ProductWithout75",
       [] {
         return ChangedLine("74", [](std::string& l) {
           l = With(l, layout::k74::productCode.first, "SEM-75        ");
         });
       },
       check::Rule::ProductWithout75},
  };
  return cases;
}

class UnmendedDefect : public ::testing::TestWithParam<UnmendedCase> {
 protected:
  TempDir dir;
};

TEST_P(UnmendedDefect, LineStaysAndTheCheckNamesIt) {
  const std::string spoilt = GetParam().spoil();
  const RepairedBytes repaired = RepairBytes(dir, spoilt);
  ASSERT_TRUE(repaired.outcome.succeeded());
  EXPECT_EQ(repaired.copy, spoilt);
  EXPECT_EQ(repaired.outcome.report.changes(), 0u);
  EXPECT_GT(repaired.check.tally.of(GetParam().rule), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, UnmendedDefect, ::testing::ValuesIn(UnmendedCases()),
    [](const ::testing::TestParamInfo<UnmendedCase>& info) {
      return std::string(info.param.name);
    });

// A character without a Windows-1252 byte nor a letter to stand for it is
// written as '?' and reported among what was not mended.
TEST(UnmendedCharacter, IsWrittenAsAQuestionMarkAndReported) {
  TempDir dir;
  Lines lines = ValidRepairLines();
  std::string line = AsUtf8(lines[0]);
  line.replace(line.find("LTDA"), 1, "\xE2\x82\xBD");  // the ruble sign
  lines[0] = line;
  const RepairedBytes repaired = RepairBytes(dir, FileBytes(lines));
  ASSERT_TRUE(repaired.outcome.succeeded());
  EXPECT_NE(repaired.copy.find("?TDA"), std::string::npos);
  EXPECT_EQ(repaired.outcome.report.count(repair::RepairKind::NoSuchCharacter),
            1u);
  const repair::Repair& told = repaired.outcome.report.kept().front();
  EXPECT_EQ(told.line, 1u);
  EXPECT_EQ(told.before, "\xE2\x82\xBD");
}

}  // namespace
}  // namespace calvetor
