// What a file's report may promise of the repair, finding by finding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/layout/company_records.hpp"
#include "records/layout/document_records.hpp"
#include "repair/repair_report.hpp"

namespace calvetor {
namespace {

// Checks the yes or no that MayMend gives for a single finding, with no file read or repaired.
// Each row holds a field of the layout, a broken rule and the text found there; the test builds a
// Finding from them and compares the answer with `mendable`. The rule alone does not decide it:
// the NotDigits rows go both ways.
struct MendableCase {
  const char* name;
  std::string recordType;
  const layout::Field* field;
  check::Rule rule;
  std::string found;
  bool mendable;
};

TEST(MayMend, TellsTheFindingsARepairAnswers) {
  // Read the rows against each other: eleven blanks in a quantity can be mended, four in a CFOP
  // cannot; "   10" can, "0A010" cannot. The last two rows share a field and differ in the rule
  // alone.
  const std::vector<MendableCase> cases = {
      {"BlankFax", "10", &layout::k10::fax, check::Rule::NotDigits,
       std::string(10, ' '), true},
      {"BlankQuantity", "54", &layout::k54::quantity, check::Rule::NotDigits,
       std::string(11, ' '), true},
      {"NumberWithLeadingBlanks", "11", &layout::k11::number,
       check::Rule::NotDigits, "   10", true},
      {"BlankCfop", "54", &layout::k54::cfop, check::Rule::NotDigits, "    ",
       false},
      {"BlankDocumentNumber", "50", &layout::k50::number,
       check::Rule::NotDigits, std::string(6, ' '), false},
      {"LetterInANumber", "11", &layout::k11::number, check::Rule::NotDigits,
       "0A010", false},
      {"RepeatedDocument", "50", &layout::k50::number,
       check::Rule::RepeatedLine, "", true},
      {"SameKeyOtherValues", "50", &layout::k50::number,
       check::Rule::RepeatedDocument, "", false},
  };
  for (const MendableCase& tested : cases) {
    check::Finding finding;
    finding.recordType = tested.recordType;
    finding.field = tested.field->name;
    finding.firstColumn = tested.field->first;
    finding.lastColumn = tested.field->last();
    finding.rule = tested.rule;
    finding.found = tested.found;
    EXPECT_EQ(repair::MayMend(finding), tested.mendable) << tested.name;
  }
}

}  // namespace
}  // namespace calvetor
