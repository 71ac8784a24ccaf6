// The merge writes the lines of a type with an order as one run in that
// order when each file holds them so; otherwise the origin's lines, then
// the secondary's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

// Each line carries a mark in columns the order does not read, so that
// lines with equal keys are told apart.
std::string Dated(std::string_view type, std::string_view date,
                  std::string_view mark) {
  // Columns count from 1, so the eight digits of the date fill 31 to 38, and the mark at 110 lies
  // well past them.
  return RecordLine(type).at(31, date).at(110, mark);
}
// The partner and the series "1" are the same in each of these lines, so they can't decide the
// order; the document number and then the item do.
std::string Item(std::string_view type, std::string_view number,
                 std::string_view item, std::string_view mark) {
  // The first letter of the mark picks the model, "01" for the origin and "55" for the secondary.
  // If the order read the model, O54a and O54b would both come before S54a, and the interleaving
  // that byDocumentAndItem54 expects would fail.
  return RecordLine(type)
      .at(3, kPartnerCnpj)
      .at(17, mark.substr(0, 1) == "O" ? "01" : "55")  // model: not a key
      .at(19, "1")
      .at(22, number)
      .at(35, item)
      .at(110, mark);
}
// The type takes three characters here, as in "60M", so the day starts at column 4 and the serial
// at 12.
std::string Printer(std::string_view type, std::string_view day,
                    std::string_view serial, std::string_view mark) {
  return RecordLine(type).at(4, day).at(12, serial).at(120, mark);
}
// The month comes before the year: "032024" is March 2024, in columns 4 to 9, with the product
// code from column 10.
std::string Summary(std::string_view type, std::string_view monthYear,
                    std::string_view code, std::string_view mark) {
  return RecordLine(type).at(4, monthYear).at(10, code).at(120, mark);
}
// The validity is the first and the last day joined into 16 digits, columns 3 to 18. It stands
// ahead of the code in the line but ranks after it in the order.
std::string Product(std::string_view validity, std::string_view code,
                    std::string_view mark) {
  return RecordLine("75").at(3, validity).at(19, code).at(41, mark);
}

constexpr std::string_view kMarch = "2024030120240331";
constexpr std::string_view kApril = "2024040120240430";

// Lines of the destination whose type starts so, in order.
Lines OfType(const Lines& lines, std::string_view type) {
  Lines kept;
  for (const auto& line : lines) {
    // A prefix match, so "60" gathers 60M, 60A, 60D, 60I and 60R in one list and a case can check
    // how they are mixed.
    if (line.starts_with(type)) kept.push_back(line);
  }
  return kept;
}

struct OrderCase {
  // Becomes the last part of the test's name, so gtest needs it unique within the suite and made
  // of letters, digits or underscores.
  const char* name;
  Lines origin;  // after the header
  Lines secondary;
  // "NENHUM" excludes nothing. A code such as "50" keeps the secondary's lines of that type out,
  // while the origin's are still written.
  std::string excluded;
  std::string type;
  Lines expected;

  // gtest finds this through argument-dependent lookup and prints the case's name, not the lines
  // it holds.
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class TypeOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TypeOrder, LinesOfTheTypeAreWrittenSo) {
  const OrderCase& c = GetParam();
  // Records 10 and 11 go ahead of the case's lines, so that none of these is the origin's first
  // line, which the merge may drop, as the last test shows.
  Lines origin = {Header10(), Header11()};
  origin.insert(origin.end(), c.origin.begin(), c.origin.end());
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf(origin), CrLf(c.secondary), c.excluded);
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(OfType(result.lines, c.type), c.expected);
  // The count the merge reports must agree with the lines found in the file. A section covers a
  // whole record type, hence the cut to two characters.
  EXPECT_EQ(
      result.outcome.written.sectionLines[SectionIndexOf(c.type.substr(0, 2))],
      c.expected.size());
}

// Dates run from 1 to 4 March. O50b, O50c, S50b and S50c share the 3rd, so their marks alone show
// whether the origin's go first and each file keeps its own sequence.
const std::string O50a = Dated("50", "20240301", "Oa");
const std::string O50b = Dated("50", "20240303", "Ob");
const std::string O50c = Dated("50", "20240303", "Oc");
const std::string S50a = Dated("50", "20240302", "Sa");
const std::string S50b = Dated("50", "20240303", "Sb");
const std::string S50c = Dated("50", "20240303", "Sc");
const std::string S50d = Dated("50", "20240304", "Sd");
// A hundred columns still hold the date but not the mark. By date, 1 March would go before O50b;
// the case expects it after, because one short line is enough to leave the type in file order.
const std::string Short50 = Dated("50", "20240301", "Sx").substr(0, 100);

// O54b and S54b have equal keys, so the origin's goes first. S54c has item 001 but document
// 000002, and comes after item 003 of document 000001: the number ranks above the item.
const std::string O54a = Item("54", "000001", "001", "Oa");
const std::string O54b = Item("54", "000001", "003", "Ob");
const std::string S54a = Item("54", "000001", "002", "Sa");
const std::string S54b = Item("54", "000001", "003", "Sb");
const std::string S54c = Item("54", "000002", "001", "Sc");

// The day ranks first, then the serial: ECF2 on the 7th (S60M7b) comes before ECF1 on the 8th
// (O60M8). Within one printer's day the subtypes run M, A, D, I, which is not alphabetical, so
// comparing whole lines as text would not give this order.
const std::string O60M7 = Printer("60M", "20240307", "ECF1", "O");
const std::string O60A7 = Printer("60A", "20240307", "ECF1", "O");
const std::string O60I7 = Printer("60I", "20240307", "ECF1", "O");
const std::string O60M8 = Printer("60M", "20240308", "ECF1", "O");
const std::string S60M7 = Printer("60M", "20240307", "ECF1", "S");
const std::string S60A7 = Printer("60A", "20240307", "ECF1", "S");
const std::string S60D7 = Printer("60D", "20240307", "ECF1", "S");
const std::string S60M7b = Printer("60M", "20240307", "ECF2", "S");
// Summaries follow the last printer day whichever file they come from, and go by code among
// themselves: P1 and P3 of the secondary end up around P2 of the origin.
const std::string O60R = Summary("60R", "032024", "P2", "O");
const std::string S60Ra = Summary("60R", "032024", "P1", "S");
const std::string S60Rb = Summary("60R", "032024", "P3", "S");

// The dated lines come first, 1, 2 and 3 March, and then the 61R lines by code, P1 before P2.
const std::string O61 = Dated("61", "20240302", "O");
const std::string S61a = Dated("61", "20240301", "Sa");
const std::string S61b = Dated("61", "20240303", "Sb");
const std::string O61R = Summary("61R", "032024", "P2", "O");
const std::string S61R = Summary("61R", "032024", "P1", "S");

// By code and then by validity, the lines written run P1, P2, P3 of March, P3 of April, P3 of May,
// P4. S75b and S75c repeat both fields of an origin line and are left out.
const std::string O75a = Product(kMarch, "P1", "Oa");
const std::string O75b = Product(kMarch, "P3", "Ob");
const std::string O75c = Product(kApril, "P3", "Oc");
const std::string S75a = Product(kMarch, "P2", "Sa");
const std::string S75b = Product(kMarch, "P3", "Sb");  // Ob's product
const std::string S75c = Product(kApril, "P3", "Sc");  // Oc's product
// Shares its code with origin lines but not its validity, so it is another key and is written,
// between O75c and S75e.
const std::string S75d = Product("2024050120240531", "P3", "Sd");
const std::string S75e = Product(kMarch, "P4", "Se");

// The cases cover three outcomes. When both files hold the type in order, its lines interleave by
// key. When either file has one line out of place or too short, the whole type falls back to the
// origin's lines followed by the secondary's. When the type is excluded, the origin's lines stand
// alone. Repeated type 75 products are left out in the fallback too, as
// products75OutOfOrderKeepTheFiles shows with S75b.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeOrder,
    ::testing::Values(
        OrderCase{"bothInOrderInterleave",
                  {O50a, O50b},
                  {S50a, S50d},
                  "NENHUM",
                  "50",
                  {O50a, S50a, O50b, S50d}},
        OrderCase{"equalKeysOriginFirstEachInItsOrder",
                  {O50a, O50b, O50c},
                  {S50b, S50c, S50d},
                  "NENHUM",
                  "50",
                  {O50a, O50b, O50c, S50b, S50c, S50d}},
        OrderCase{"secondaryWhollyFirst",
                  {O50b},
                  {S50a, S50b},
                  "NENHUM",
                  "50",
                  {S50a, O50b, S50b}},
        OrderCase{"linesOfTheTypeAmongOthers",
                  {O50a, O54a, O50b},
                  {S50a, O61, S50d},
                  "NENHUM",
                  "50",
                  {O50a, S50a, O50b, S50d}},
        OrderCase{"originOutOfOrderKeepsTheFiles",
                  {O50b, O50a},
                  {S50a},
                  "NENHUM",
                  "50",
                  {O50b, O50a, S50a}},
        OrderCase{"secondaryOutOfOrderKeepsTheFiles",
                  {O50a, O50b},
                  {S50d, S50a},
                  "NENHUM",
                  "50",
                  {O50a, O50b, S50d, S50a}},
        OrderCase{"shortLineKeepsTheFiles",
                  {O50b},
                  {Short50},
                  "NENHUM",
                  "50",
                  {O50b, Short50}},
        OrderCase{"excludedTypeKeepsTheOrigin",
                  {O50a, O50b},
                  {S50a},
                  "50",
                  "50",
                  {O50a, O50b}},
        OrderCase{"typeWithoutOrderKeepsTheFiles",
                  {Dated("70", "20240303", "O")},
                  {Dated("70", "20240301", "S")},
                  "NENHUM",
                  "70",
                  {Dated("70", "20240303", "O"), Dated("70", "20240301", "S")}},
        OrderCase{"byDate51",
                  {Dated("51", "20240303", "O")},
                  {Dated("51", "20240302", "S")},
                  "NENHUM",
                  "51",
                  {Dated("51", "20240302", "S"), Dated("51", "20240303", "O")}},
        OrderCase{"byDate53",
                  {Dated("53", "20240303", "O")},
                  {Dated("53", "20240302", "S")},
                  "NENHUM",
                  "53",
                  {Dated("53", "20240302", "S"), Dated("53", "20240303", "O")}},
        OrderCase{"byPaymentDate55",
                  {Dated("55", "20240303", "O")},
                  {Dated("55", "20240302", "S")},
                  "NENHUM",
                  "55",
                  {Dated("55", "20240302", "S"), Dated("55", "20240303", "O")}},
        OrderCase{"byDocumentAndItem54",
                  {O54a, O54b},
                  {S54a, S54b, S54c},
                  "NENHUM",
                  "54",
                  {O54a, S54a, O54b, S54b, S54c}},
        OrderCase{"byDocumentAndItem56",
                  {"56" + O54a.substr(2), "56" + O54b.substr(2)},
                  {"56" + S54a.substr(2), "56" + S54b.substr(2)},
                  "NENHUM",
                  "56",
                  {"56" + O54a.substr(2), "56" + S54a.substr(2),
                   "56" + O54b.substr(2), "56" + S54b.substr(2)}},
        OrderCase{"printerDaysThenSummaries60",
                  {O60M7, O60A7, O60I7, O60M8, O60R},
                  {S60M7, S60A7, S60D7, S60M7b, S60Ra, S60Rb},
                  "NENHUM",
                  "60",
                  {O60M7, S60M7, O60A7, S60A7, S60D7, O60I7, S60M7b, O60M8,
                   S60Ra, O60R, S60Rb}},
        OrderCase{"summaryOfTheOriginAfterTheSecondaryDays60",
                  {O60M8, O60R},
                  {S60M7},
                  "NENHUM",
                  "60",
                  {S60M7, O60M8, O60R}},
        OrderCase{"datesThenProducts61",
                  {O61, O61R},
                  {S61a, S61b, S61R},
                  "NENHUM",
                  "61",
                  {S61a, O61, S61b, S61R, O61R}},
        OrderCase{"productsByCodeOriginKeysStillWin75",
                  {O75a, O75b, O75c},
                  {S75a, S75b, S75c, S75d, S75e},
                  "NENHUM",
                  "75",
                  {O75a, S75a, O75b, O75c, S75d, S75e}},
        OrderCase{"excluded75KeepsTheOrigin",
                  {O75a, O75b},
                  {S75a},
                  "75",
                  "75",
                  {O75a, O75b}},
        OrderCase{"products75OutOfOrderKeepTheFiles",
                  {O75b, O75a},
                  {S75a, S75b},
                  "NENHUM",
                  "75",
                  {O75b, O75a, S75a}}),
    [](const auto& info) { return std::string(info.param.name); });

// S75b and S75c repeat O75b and O75c, which makes the 2 left out. The 5 written are the origin's
// three plus S75a and S75d.
TEST(TypeOrder, ProductsInOrderCountTheSecondaryLinesLeftOut) {
  TempDir dir;
  const MergeResult result =
      MergeBytes(dir, CrLf({Header10(), O75a, O75b, O75c}),
                 CrLf({S75a, S75b, S75c, S75d}));
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(result.outcome.secondaryLeftOut.duplicateProductCode, 2u);
  EXPECT_EQ(result.outcome.written.sectionLines[kSection75], 5u);
}

// The origin's type 75 line stands before its record 10 and is not written, yet its key still
// counts as the origin's. S75a has that same key, March and P2, so it is left out as well and P2
// appears nowhere in the destination.
TEST(TypeOrder, ProductOfADroppedFirstOriginLineStillLeavesOut) {
  const std::string dropped = Product(kMarch, "P2", "Od");
  TempDir dir;
  const MergeResult result = MergeBytes(
      dir, CrLf({dropped, Header10(), O75a, O75b}), CrLf({S75a, S75e}));
  ASSERT_TRUE(result.outcome.succeeded());
  EXPECT_EQ(OfType(result.lines, "75"), (Lines{O75a, O75b, S75e}));
  EXPECT_EQ(result.outcome.secondaryLeftOut.duplicateProductCode, 1u);
}

}  // namespace
}  // namespace calvetor
