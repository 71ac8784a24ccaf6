#include "records/layout/order_key.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "records/layout/document_records.hpp"
#include "records/layout/key_compare.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_records.hpp"

namespace calvetor::layout {
namespace {

// What a type's lines are sorted by: a mark before the fields where the
// type's subtypes come one group after another, the fields' values side
// by side, and for a printer's day the subtype's rank.
struct OrderCase {
  std::string_view start;
  std::string prefix;
  std::vector<const Field*> fields;
  std::string suffix;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& row) {
  return out << row.start;
}

class OrderKeyFields : public testing::TestWithParam<OrderCase> {};

TEST_P(OrderKeyFields, AreTheTypesFieldsWithTheirMarks) {
  const OrderCase& row = GetParam();
  std::mt19937 random(17);
  for (int round = 0; round < 40; ++round) {
    std::string line(kRecordWidth, ' ');
    for (char& byte : line) byte = static_cast<char>(random() % 256);
    line.replace(0, row.start.size(), row.start);
    std::string expected = row.prefix;
    for (const Field* field : row.fields) expected += field->of(line);
    expected += row.suffix;

    OrderKeyText built;
    const std::string_view words = FillOrderKey(line, built);
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(built.view(), expected);
    std::string asString = "earlier";
    EXPECT_EQ(OrderKey(line, asString), words);
    EXPECT_EQ(asString, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, OrderKeyFields,
    testing::Values(
        OrderCase{"50", "", {&k50::issueDate}, ""},
        OrderCase{"51", "", {&k51::issueDate}, ""},
        OrderCase{"53", "", {&k53::issueDate}, ""},
        OrderCase{"54",
                  "",
                  {&k54::cnpj, &k54::series, &k54::number, &k54::itemNumber},
                  ""},
        OrderCase{"55", "", {&k55::paymentDate}, ""},
        OrderCase{"56",
                  "",
                  {&k56::cnpj, &k56::series, &k56::number, &k56::itemNumber},
                  ""},
        OrderCase{"60M", "0", {&k60::issueDate, &k60::equipmentSerial}, "0"},
        OrderCase{"60A", "0", {&k60::issueDate, &k60::equipmentSerial}, "1"},
        OrderCase{"60D", "0", {&k60::issueDate, &k60::equipmentSerial}, "2"},
        OrderCase{"60I", "0", {&k60::issueDate, &k60::equipmentSerial}, "3"},
        OrderCase{
            "60R", "1", {&k60R::year, &k60R::month, &k60R::productCode}, ""},
        OrderCase{"61 ", "0", {&k61::issueDate}, ""},
        OrderCase{"61R", "1", {&k61R::productCode}, ""},
        OrderCase{"75", "", {&k75::productCode}, ""}),
    [](const testing::TestParamInfo<OrderCase>& info) {
      std::string name;
      for (const char c : info.param.start) {
        if (c != ' ') name += c;
      }
      return "Type" + name;
    });

// A type the layout gives no order, a line too short to have a type, and
// one built after a longer key: no words and an empty key.
TEST(OrderKey, OfATypeWithoutOrderIsEmpty) {
  const std::string item = "54" + std::string(kRecordWidth - 2, '5');
  for (const std::string_view line :
       {std::string_view("10"), std::string_view("70"), std::string_view("90"),
        std::string_view("5"), std::string_view(""), std::string_view("57")}) {
    OrderKeyText built;
    ASSERT_FALSE(FillOrderKey(item, built).empty());
    EXPECT_TRUE(FillOrderKey(line, built).empty()) << line;
    EXPECT_TRUE(built.view().empty()) << line;
  }
}

// The keys sort as their lines must stand: a 60R after every other 60, a
// 61R after every 61, a printer's day's subtypes in the order M, A, D, I.
TEST(OrderKey, MarksPutSubtypesInTheirPlace) {
  const auto keyOf = [](std::string_view start, char fill) {
    std::string line(kRecordWidth, fill);
    line.replace(0, start.size(), start);
    OrderKeyText built;
    FillOrderKey(line, built);
    return std::string(built.view());
  };
  EXPECT_LT(CompareKeys(keyOf("60I", '9'), keyOf("60R", '0')), 0);
  EXPECT_LT(CompareKeys(keyOf("61 ", '9'), keyOf("61R", '0')), 0);
  EXPECT_LT(CompareKeys(keyOf("60M", '5'), keyOf("60A", '5')), 0);
  EXPECT_LT(CompareKeys(keyOf("60A", '5'), keyOf("60D", '5')), 0);
  EXPECT_LT(CompareKeys(keyOf("60D", '5'), keyOf("60I", '5')), 0);
}

}  // namespace
}  // namespace calvetor::layout
