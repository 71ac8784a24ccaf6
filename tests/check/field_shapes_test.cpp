// The one look at a line's columns that lets most lines skip the check of
// each field: it must find exactly what the field-by-field check finds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "check/field_rules.hpp"
#include "check/field_shapes.hpp"
#include "check/valid_records.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/product_records.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using check::Finding;

class CollectingSink final : public check::FindingSink {
 public:
  void add(Finding finding) override { findings.push_back(std::move(finding)); }
  std::vector<Finding> findings;
};

using Said = std::tuple<check::Rule, std::string_view, std::uint16_t,
                        std::uint16_t, std::string, std::string, std::string>;

std::vector<Said> Findings(std::string_view text, bool oneByOne,
                           check::PassedCnpj* passed = nullptr) {
  const layout::RecordLayout* record = layout::LayoutOf(text);
  CollectingSink sink;
  check::Reporter reporter(sink);
  const check::CheckedLine line{text, 7, check::LineBreak::CrLf};
  if (oneByOne) {
    check::CheckFieldsOneByOne(line, *record, reporter);
  } else {
    check::CheckFields(line, *record, reporter, passed);
  }
  std::vector<Said> said;
  for (const Finding& finding : sink.findings) {
    said.emplace_back(finding.rule, finding.field, finding.firstColumn,
                      finding.lastColumn, finding.found, finding.expected,
                      finding.message);
  }
  return said;
}

// Lines checked one after another keep the last CNPJ that passed: each
// still finds what it finds alone, whether its CNPJ or CPF is the one
// kept, another valid one, or one that fails after or before it passed.
TEST(FieldShapes, ACnpjKeptFromTheLineBeforeChangesNoFinding) {
  const std::vector<std::string> body = ValidBody();
  const std::string company = body[IndexOf(body, "10")];
  const std::string document = body[IndexOf(body, "50")];
  const std::string item = body[IndexOf(body, "54")];
  check::PassedCnpj passed;
  for (const std::string_view digits :
       {kPartnerCnpj, kPartnerCnpj, std::string_view("11222333000182"),
        kPartnerCnpj, std::string_view("11222333000182"),
        std::string_view("00000000000000"), kCompanyCnpj,
        std::string_view("00011144477735"), std::string_view("00011144477734"),
        std::string_view("00011144477735"), kCompanyCnpj}) {
    for (const std::string& valid : {company, document, item}) {
      const std::string line = With(valid, 3, digits);
      EXPECT_EQ(Findings(line, false, &passed), Findings(line, false))
          << line.substr(0, 2) << " " << digits;
    }
  }
}

TEST(ColumnClasses, MarkEachColumnByWhatItHolds) {
  for (std::size_t column = 1; column <= 126; ++column) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string line(126, 'x');
      line[column - 1] = static_cast<char>(byte);
      const check::ColumnClasses classes = check::ClassesOf(line);
      check::ColumnSet one;
      one.addRange(static_cast<unsigned>(column), 1);
      const bool digit = byte >= '0' && byte <= '9';
      const bool blank = byte == ' ';
      EXPECT_EQ(classes.digits.low, digit ? one.low : 0u)
          << column << " " << byte;
      EXPECT_EQ(classes.digits.high, digit ? one.high : 0u)
          << column << " " << byte;
      EXPECT_EQ(classes.blanks.low, blank ? one.low : 0u)
          << column << " " << byte;
      EXPECT_EQ(classes.blanks.high, blank ? one.high : 0u)
          << column << " " << byte;
    }
  }
}

// Every valid line of every layout, each of its columns changed to bytes
// of every class a field tells apart.
TEST(FieldShapes, FindWhatTheFieldByFieldCheckFinds) {
  const std::string replacements = std::string("0159 AZx/:-|\0", 13) + "\xE9";
  std::vector<std::string> lines = ValidBody();
  for (const std::string_view type : {"88SME", "88SMS"}) {
    lines.push_back(
        RecordLine(type).at(6, kCompanyCnpj).at(20, "SEM MOVIMENTO"));
  }
  std::set<std::string_view> layouts;
  for (const std::string& valid : lines) {
    const layout::RecordLayout* record = layout::LayoutOf(valid);
    if (record == nullptr) continue;
    layouts.insert(record->label);
    ASSERT_TRUE(Findings(valid, false).empty()) << valid;
    for (std::size_t column = 3; column <= valid.size(); ++column) {
      for (const char byte : replacements) {
        std::string line = valid;
        line[column - 1] = byte;
        if (layout::LayoutOf(line) != record) continue;
        ASSERT_EQ(Findings(line, false), Findings(line, true))
            << record->label << " column " << column << " byte "
            << static_cast<int>(static_cast<unsigned char>(byte));
      }
    }
  }
  EXPECT_EQ(layouts.size(), layout::AllLayouts().size());
}

struct ShapeCase {
  std::string_view label;
  const layout::Field* changed;
  std::string_view value;
  const layout::Field* outOfShape;  // null: the line keeps its shape
};

// What a line's own bytes show out of place, and what they do not.
TEST(FieldShapes, NameTheFirstFieldOutOfItsShape) {
  const std::vector<std::string> body = ValidBody();
  const std::vector<ShapeCase> cases = {
      {"50", &layout::k50::issueDate, "20240231", &layout::k50::issueDate},
      {"50", &layout::k50::model, "02", &layout::k50::model},
      {"50", &layout::k50::uf, "XX", &layout::k50::uf},
      {"50", &layout::k50::cfop, "4102", &layout::k50::cfop},
      {"50", &layout::k50::totalValue, " ", &layout::k50::totalValue},
      {"50", &layout::k50::cnpj, "11222333000182", nullptr},
      {"50", &layout::k50::ie, "ABC", nullptr},
      {"50", &layout::k50::cnpj, "12ABC345000101", nullptr},
      {"51", &layout::k51::blanks, "X", &layout::k51::blanks},
      {"54", &layout::k54::quantity, "0000 000000", &layout::k54::quantity},
      {"85", &layout::k85::billDate, "00000000", nullptr},
      {"85", &layout::k85::billDate, "20241301", &layout::k85::billDate},
  };
  for (const std::string& valid : body) {
    EXPECT_EQ(check::FirstFieldOutOfShape(valid, *layout::LayoutOf(valid)),
              nullptr)
        << valid;
  }
  for (const ShapeCase& tested : cases) {
    const std::string line = With(body[IndexOf(body, tested.label)],
                                  tested.changed->first, tested.value);
    EXPECT_EQ(check::FirstFieldOutOfShape(line, *layout::LayoutOf(line)),
              tested.outOfShape)
        << tested.label << " " << tested.changed->name << " " << tested.value;
  }
}

// A field out of its shape is always one that the checker finds fault
// with: a line is never left unmended for a fault the copy's check would
// not name.
TEST(FieldShapes, AFieldOutOfShapeIsOneTheCheckNames) {
  for (const std::string& valid : ValidBody()) {
    const layout::RecordLayout* record = layout::LayoutOf(valid);
    if (record == nullptr) continue;
    for (std::size_t column = 3; column <= valid.size(); ++column) {
      for (const char byte : std::string_view("05 AZ-")) {
        std::string line = valid;
        line[column - 1] = byte;
        if (layout::LayoutOf(line) != record) continue;
        const layout::Field* field = check::FirstFieldOutOfShape(line, *record);
        if (field == nullptr) continue;
        bool named = false;
        for (const Said& said : Findings(line, true)) {
          named = named || std::get<1>(said) == field->name;
        }
        EXPECT_TRUE(named) << record->label << " column " << column << " "
                           << byte;
      }
    }
  }
}

}  // namespace
}  // namespace calvetor
