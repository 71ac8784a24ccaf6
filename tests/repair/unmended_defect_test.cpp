// What the data does not decide stays as it is: the line is copied
// untouched and the check of the copy names it; a line whose mend would
// leave a field out of its shape is named among what was not mended.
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
#include "support/record_lines.hpp"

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

// The valid body with a copy of the line of `label`, changed, after it.
std::string WithCopy(std::string_view label,
                     const std::function<void(std::string&)>& change) {
  Lines body = Body(ValidRepairLines());
  const std::size_t at = IndexOf(body, label);
  std::string copy = body[at];
  change(copy);
  body.insert(body.begin() + static_cast<std::ptrdiff_t>(at) + 1, copy);
  return FileBytes(WithTotals(body));
}

void Unchanged(std::string&) {}

struct UnmendedCase {
  const char* name;
  std::function<std::string()> spoil;
  check::Rule rule;  // what the check of the copy still says
  // The field out of shape that the report names the line by; null when
  // no mend was in sight and the report says nothing.
  const layout::Field* outOfShape = nullptr;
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
      // A month's total or an inventory line may be two facts alike.
      {"Repeated60R", [] { return WithCopy("60R", Unchanged); },
       check::Rule::RepeatedDocument},
      {"Repeated61R", [] { return WithCopy("61R", Unchanged); },
       check::Rule::RepeatedDocument},
      {"Repeated74", [] { return WithCopy("74", Unchanged); },
       check::Rule::RepeatedDocument},
      {"ItemOfTheSameKeyWithOtherValues",
       [] {
         return WithCopy("54", [](std::string& l) {
           l = With(l, layout::k54::quantity.first, "00000000002");
         });
       },
       check::Rule::RepeatedDocument},
      // An equipment model's name, padded with blanks, after the serial
      // number: the blanks past column 126 are the line's own shifted.
      {"PrinterDayWithAModelNameInserted",
       [] {
         return ChangedLine("60M", [](std::string& l) {
           l.insert(layout::k60::equipmentSerial.last(), "MODELO X   ");
           ASSERT_EQ(l.size(), 137u);
         });
       },
       check::Rule::LineLength, &layout::k60M::equipmentOrder},
      // A column lost inside the product code: the trailing blanks are
      // one short, and a blank stands in the last value's last column.
      {"ShortLineOfShiftedFields",
       [] {
         return ChangedLine("60I", [](std::string& l) {
           l.erase(layout::k60I::productCode.last() - 1u, 1);
         });
       },
       check::Rule::LineLength, &layout::k60I::icmsValue},
      // A CFOP is a code: blank, it is unknown, not zero.
      {"BlankCfop",
       [] {
         return ChangedLine("54", [](std::string& l) {
           l = With(l, layout::k54::cfop.first, "    ");
         });
       },
       check::Rule::NotDigits},
      {"BlankCfopBesideABlankQuantity",
       [] {
         return ChangedLine("54", [](std::string& l) {
           l = With(l, layout::k54::cfop.first, "    ");
           l = With(l, layout::k54::quantity.first,
                    std::string(layout::k54::quantity.width, ' '));
         });
       },
       check::Rule::NotDigits, &layout::k54::cfop},
      {"LeadingBlankBesideADateOfNoCalendar",
       [] {
         return ChangedLine("50", [](std::string& l) {
           l = With(l, layout::k50::issueDate.first, "20240231");
           l = With(l, layout::k50::totalValue.first, " ");
         });
       },
       check::Rule::BadDate, &layout::k50::issueDate},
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
  const layout::Field* named = GetParam().outOfShape;
  const repair::RepairReport& report = repaired.outcome.report;
  ASSERT_EQ(report.count(repair::RepairKind::FieldsOutOfShape),
            named == nullptr ? 0u : 1u);
  if (named == nullptr) return;
  const repair::Repair& left = report.kept().front();
  EXPECT_EQ(left.field, named->name);
  EXPECT_EQ(left.firstColumn, named->first);
  EXPECT_EQ(left.line,
            IndexOf(Body(ValidRepairLines()),
                    left.recordType == "11" ? "11" : left.recordType) +
                1);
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

// A state's type-88 line has no national layout whose fields could be
// read: only the blanks past column 126 are cut, as before, and nothing
// else of it is touched.
TEST(StateType88Line, LosesOnlyItsBlanksPastColumn126) {
  TempDir dir;
  Lines body = Body(ValidRepairLines());
  const std::string state = Rec("88STITNF 12345 texto do estado");
  body.push_back(state + "    ");
  const RepairedBytes repaired = RepairBytes(dir, FileBytes(WithTotals(body)));
  ASSERT_TRUE(repaired.outcome.succeeded());
  EXPECT_NE(repaired.copy.find("\r\n" + state + "\r\n"), std::string::npos);
  EXPECT_EQ(repaired.outcome.report.count(repair::RepairKind::TrailingBlanks),
            1u);
}

}  // namespace
}  // namespace calvetor
