/*
 * Checks the record layouts against the fixed line width and against the functions that use them.
 * Most tests build a full-width line with LineOf, then look up its layout or label, cut fields out
 * of it or join them into keys. Some walk AllLayouts, so a layout added there is checked as well;
 * others hold tables of chosen lines with the expected answers. Columns count from 1 throughout,
 * while string positions count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "records/layout/company_records.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_code_places.hpp"
#include "records/layout/product_records.hpp"
#include "records/layout/record_key.hpp"
#include "records/layout/record_layout.hpp"
#include "records/layout/state_records.hpp"
#include "records/layout/totals_records.hpp"

namespace calvetor::layout {
namespace {

// A line of 126 blanks that starts with `start` and holds each value in
// its field.
std::string LineOf(std::string_view start,
                   std::vector<std::pair<const Field*, std::string>> values) {
  std::string line(kRecordWidth, ' ');
  line.replace(0, start.size(), start);
  for (const auto& [field, value] : values) {
    // Column 1 is position 0, hence the minus one. The value must be exactly as wide as its field:
    // a shorter one would shrink the line and shift the columns behind it. That is why callers
    // pad, as in "ISENTO" with eight blanks for 14 columns.
    line.replace(field->first - 1, field->width, value);
  }
  return line;
}

// Walks each layout with next as the column where the following field must start. A gap makes
// first larger than next, an overlap makes it smaller.
TEST(RecordLayout, FieldsFollowTheTypeAndFillTheLineWithoutGapOrOverlap) {
  // With an empty list the loop would check nothing and the test would still pass.
  ASSERT_FALSE(AllLayouts().empty());
  for (const RecordLayout* record : AllLayouts()) {
    SCOPED_TRACE(record->label);
    // The label takes the first columns: fields start at column 3 for "50" and at column 4 for
    // "60M".
    std::size_t next = record->label.size() + 1;
    for (const Field* field : record->fields) {
      SCOPED_TRACE(field->name);
      EXPECT_EQ(field->first, next);
      EXPECT_GT(field->width, 0);
      next = field->last() + 1u;
    }
    // After a last field that ends in column 126, next is 127; anything else means the layout is
    // too short or too long.
    EXPECT_EQ(next, kRecordWidth + 1);
  }
}

// Compares the pointers, so two layouts sharing a label would fail here: the lookup can return
// just one of them.
TEST(RecordLayout, EachLayoutIsFoundByItsOwnLabel) {
  for (const RecordLayout* record : AllLayouts()) {
    SCOPED_TRACE(record->label);
    const std::string line = LineOf(record->label, {});
    EXPECT_EQ(LayoutOf(line), record);
    EXPECT_EQ(RecordLabel(line), record->label);
  }
}

// start is padded to full width before the lookup, since a line of the bare type finds no layout.
struct LookupCase {
  std::string_view start;
  const char* label;  // null: no national layout
};

TEST(RecordLayout, LayoutOfChoosesByTypeAndSubtype) {
  // "6102" shows that a 61 without the R subtype falls back to the plain layout. A 60 has no such
  // fallback: "60X" gives null although 60M and others exist. The state subtypes of 88 give null
  // too, while 88EAN has a layout.
  const LookupCase cases[] = {
      {"61 ", "61"},    {"6102", "61"},      {"61R", "61R"},
      {"60X", nullptr}, {"88STES", nullptr}, {"88SP02", nullptr},
      {"90", nullptr},  {"52", nullptr},     {"99", nullptr},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.start);
    const RecordLayout* record = LayoutOf(LineOf(c.start, {}));
    if (c.label == nullptr) {
      EXPECT_EQ(record, nullptr);
    } else {
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->label, c.label);
    }
  }
  EXPECT_EQ(LayoutOf("50"), nullptr);  // too short to tell a subtype
}

TEST(RecordLayout, RecordLabelNamesStateSubtypesAndUnknownTypes) {
  // A line without a layout still gets a label: "88STES0123" gives "88STES" here, though LayoutOf
  // returns null for that subtype. An unknown subtype is cut to its type, "60Z" to "60", and a
  // line of one or no characters is its own label.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"88STES0123", "88STES"},
      {"88SP02123", "88SP02"},
      {"88SME123", "88SME"},
      {"60Z", "60"},
      {"9", "9"},
      {"", ""},
      {"7x", "7x"},
  };
  for (const auto& [line, label] : cases) {
    EXPECT_EQ(RecordLabel(line), label) << line;
  }
}

struct HandleCase {
  const Field* handle;
  std::string_view label;
};

// Ties each named field to the layout found for its label, so that code using the name reads the
// same columns as code walking the layout.
TEST(RecordLayout, NamedFieldsAreTheOnesOfTheirRecordsLayout) {
  const HandleCase cases[] = {
      {&k10::periodStart, "10"},
      {&k10::periodEnd, "10"},
      {&k10::cnpj, "10"},
      {&k10::ie, "10"},
      {&k50::issueDate, "50"},
      {&k50::model, "50"},
      {&k51::situation, "51"},
      {&k53::issuer, "53"},
      {&k54::productCode, "54"},
      {&k54::itemNumber, "54"},
      {&k54::cst, "54"},
      {&k57::productCode, "57"},
      {&k60::issueDate, "60M"},
      {&k60::equipmentSerial, "60I"},
      {&k60D::productCode, "60D"},
      {&k60R::monthYear, "60R"},
      {&k61R::productCode, "61R"},
      {&k71::series, "71"},
      {&k75::validityStart, "75"},
      {&k75::productCode, "75"},
      {&k77::serviceCode, "77"},
      {&k86::productCode, "86"},
      {&k88Ean::productCode, "88EAN"},
  };
  for (const HandleCase& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + std::string(c.handle->name));
    const RecordLayout* record = LayoutOf(LineOf(c.label, {}));
    // Must stop the test on null, because the next check dereferences record.
    ASSERT_NE(record, nullptr);
    // The list holds pointers, so the search compares addresses: an equal copy of a field would
    // not be found.
    EXPECT_NE(std::ranges::find(record->fields, c.handle),
              record->fields.end());
  }
}

// held is what the field cuts from the line, and whole tells whether the line reaches the field's
// last column.
struct ColumnsCase {
  std::string_view line;
  std::string_view held;
  bool whole;
};

TEST(Field, OfGivesTheColumnsTheLineHoldsAndNeverFails) {
  // Covers columns 4 to 6. "12345" ends inside it and gives "45", not whole; "123" ends just
  // before it and gives an empty text instead of an error.
  constexpr Field field{"Campo", 4, 3, FieldKind::Text};
  const ColumnsCase cases[] = {
      {"123456789", "456", true}, {"123456", "456", true},
      {"12345", "45", false},     {"123", "", false},
      {"12", "", false},          {"", "", false},
  };
  for (const ColumnsCase& c : cases) {
    EXPECT_EQ(field.of(c.line), c.held) << c.line;
    EXPECT_EQ(field.isWhollyIn(c.line), c.whole) << c.line;
  }
}

TEST(Field, JoinedAndPartsCoverTheColumnsOfTheirFields) {
  // These are checked at compile time, so a moved column breaks the build before a test runs.
  static_assert(kProductKey.first == 1 && kProductKey.width == 32);
  static_assert(k88::typeAndSubtype.first == 1 &&
                k88::typeAndSubtype.width == 5);
  static_assert(k90::companyKey.first == 3 && k90::companyKey.last() == 30);
  const std::string line = LineOf("60R", {{&k60R::monthYear, "072026"}});
  // Month and year are parts of the one field monthYear: "072026" splits into "07" and "2026".
  EXPECT_EQ(k60R::month.of(line), "07");
  EXPECT_EQ(k60R::year.of(line), "2026");
}

TEST(Field, TheTotalsOfRecord90StandSideBySide) {
  for (std::size_t index = 0; index < k90::kTotalsPerLine; ++index) {
    // Ten columns each from column 31 on: index 0 starts at 31, index 1 at 41.
    EXPECT_EQ(k90::TotalAt(index).first, 31 + 10 * index);
    EXPECT_EQ(k90::TotalAt(index).name, "Total do tipo");
  }
  EXPECT_EQ(k90::lineCount.last(), kRecordWidth);
}

TEST(AppendKey, JoinsTheFieldsInTheListsOrder) {
  const std::string header = LineOf(
      "10", {{&k10::cnpj, "12345678000195"}, {&k10::ie, "ISENTO        "}});
  // The "x" shows that AppendKey adds to the text it is given, so a caller reusing a string has to
  // clear it first, as done below.
  std::string key = "x";
  AppendKey(key, header, kCompanyKey);
  EXPECT_EQ(key, "x12345678000195ISENTO        ");

  const std::string product =
      LineOf("75", {{&k75::validityStart, "20260101"},
                    {&k75::validityEnd, "20261231"},
                    {&k75::productCode, "ABC123        "}});
  key.clear();
  AppendKey(key, product, kProductKeyFields);
  EXPECT_EQ(key, "752026010120261231ABC123        ");
  // The same 32 columns reached in two ways, as one joined field and as a list of fields; the
  // results must agree.
  EXPECT_EQ(kProductKey.of(product), key);

  const std::string item =
      LineOf("54", {{&k54::cfop, "5102"}, {&k54::itemNumber, "007"}});
  key.clear();
  // The item number comes first in the key because the array lists it first.
  AppendKey(key, item, std::array{&k54::itemNumber, &k54::cfop});
  EXPECT_EQ(key, "0075102");
  key.clear();
  AppendKey(key, "54", std::array{&k54::itemNumber, &k54::cfop});
  EXPECT_EQ(key, "");  // a line too short gives nothing of its fields
}

// Items 991 to 999 of a 54 are the document's amounts and name no
// product; every other item, and every other record's code, names one.
TEST(ProductCodePlaces, OnlyItems991To999OfA54NameNoProduct) {
  // 990 and 991 sit on either side of the lower limit, and 999 is the upper end. The 60D and 75
  // rows carry 999 in the same columns to show that the rule depends on the record type too.
  const struct {
    std::string_view label;
    std::string_view item;  // columns 35 to 37
    bool namesNoProduct;
  } cases[] = {
      {"54", "001", false},  {"54", "099", false}, {"54", "990", false},
      {"54", "991", true},   {"54", "995", true},  {"54", "999", true},
      {"60D", "999", false}, {"75", "999", false},
  };
  for (const auto& each : cases) {
    std::string line(kRecordWidth, '0');
    line.replace(0, each.label.size(), each.label);
    line.replace(k54::itemNumber.first - 1, 3, each.item);
    const std::size_t place = ProductCodePlaceOf(LayoutOf(line));
    // Stops the test before place is used as an index into the array.
    ASSERT_LT(place, kProductCodePlaces.size()) << each.label;
    EXPECT_EQ(NamesNoProduct(kProductCodePlaces[place], line),
              each.namesNoProduct)
        << each.label << " " << each.item;
  }
}

}  // namespace
}  // namespace calvetor::layout
