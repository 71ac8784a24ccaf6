// Documents, items and products written twice.
#include <gtest/gtest.h>

#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Adds lines to a valid body and checks which repetitions are reported. LineOf takes a valid line,
// Again changes part of it, Twice leaves it as it is, and Added puts the result right after its
// original and closes the file with fresh totals. The tables check the codes alone; the plain
// tests at the end go through FindingsOf to check line numbers and words too.
std::string LineOf(std::string_view label) {
  const std::vector<std::string> body = ValidBody();
  return body[IndexOf(body, label)];
}

// The valid body with `lines` added after the line of `label`.
std::vector<std::string> BodyWith(std::string_view label,
                                  const std::vector<std::string>& lines) {
  std::vector<std::string> body = ValidBody();
  // The 1 puts the new lines behind the line found, in the order given, so the valid line is the
  // earlier one of its key.
  body.insert(
      body.begin() + static_cast<std::ptrdiff_t>(IndexOf(body, label)) + 1,
      lines.begin(), lines.end());
  return body;
}

// The totals are made after the line is added, so they count it and no finding about counts mixes
// with the repetition.
std::string Added(std::string_view label, const std::string& line) {
  return FileBytes(WithTotals(BodyWith(label, {line})));
}

// The line of `label` again, with `text` written from `column` on.
std::string Again(std::string_view label, std::size_t column,
                  std::string_view text) {
  // The column decides what a row tests: a change inside the key makes another record, a change
  // outside it a second version of the same one.
  return Added(label, With(LineOf(label), column, text));
}

std::string Twice(std::string_view label) {
  return Added(label, LineOf(label));
}

// Run by both tables, whose suites carry the prefixes Table and EveryKeyedType. The plain tests
// below named RepeatRules form a suite apart.
class RepeatRules : public ::testing::TestWithParam<DefectCase> {};

TEST_P(RepeatRules, GiveTheirCodeAndNothingElse) { ExpectCodes(GetParam()); }

// Three outcomes are told apart: an identical line gives R07, a line of the same key with other
// values R08, and a line of another key nothing, written as an empty list. For a 50, a T at column
// 56 changes the issuer, which is part of the key, so nothing is expected; new digits from column
// 57 on change the total, which is not, so R08 is. The 60M of printer ECF002 is added after the
// 60I, not after the first 60M, to leave the first printer's lines together.
INSTANTIATE_TEST_SUITE_P(
    Table, RepeatRules,
    ::testing::Values(
        DefectCase{"50 twice", Twice("50"), {"R07"}},
        DefectCase{"50 of its key with another total",
                   Again("50", 57, "0000000000100"),
                   {"R08"}},
        DefectCase{"50 of another number", Again("50", 46, "000124"), {}},
        DefectCase{"50 of another rate", Again("50", 122, "1200"), {}},
        DefectCase{"50 of the other issuer", Again("50", 56, "T"), {}},
        DefectCase{"51 twice", Twice("51"), {"R07"}},
        DefectCase{"51 of its key with another IPI",
                   Again("51", 67, "0000000000100"),
                   {"R08"}},
        DefectCase{"53 twice", Twice("53"), {"R07"}},
        DefectCase{"54 twice", Twice("54"), {"R07"}},
        DefectCase{"54 of its key with another quantity",
                   Again("54", 52, "00000001000"),
                   {"R08"}},
        DefectCase{"54 of the next item", Again("54", 35, "002"), {}},
        DefectCase{"60M twice", Twice("60M"), {"R07"}},
        DefectCase{"60M of another printer after the first one's lines",
                   Added("60I", With(LineOf("60M"), 12, "ECF002")),
                   {}},
        DefectCase{"60A of its key with another amount",
                   Again("60A", 36, "000000000100"),
                   {"R08"}},
        DefectCase{"60A of another rate", Again("60A", 32, "2500"), {}},
        DefectCase{"60D twice", Twice("60D"), {"R07"}},
        DefectCase{"61 twice", Twice("61"), {"R07"}},
        DefectCase{
            "61 of the next numbers", Again("61", 46, "000006000010"), {}},
        DefectCase{"70 twice", Twice("70"), {"R07"}},
        DefectCase{"70 of its key with another freight mode",
                   Again("70", 125, "2"),
                   {"R08"}},
        DefectCase{"75 of its key with another description",
                   Again("75", 41, "PRODUTO UM AZUL"),
                   {"R08"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Each keyed type: twice, its key with another value, another key. A
// month's total per product (60R, 61R) and an inventory line (74) alike
// may be two systems' equal totals: a warning, not an error.
INSTANTIATE_TEST_SUITE_P(
    EveryKeyedType, RepeatRules,
    ::testing::Values(
        DefectCase{"55 twice", Twice("55"), {"R07"}},
        DefectCase{
            "55 with another value", Again("55", 70, "0000000009999"), {"R08"}},
        DefectCase{"55 of another GNRE", Again("55", 50, "GNRE2"), {}},
        DefectCase{"56 twice", Twice("56"), {"R07"}},
        DefectCase{"56 with another chassis",
                   Again("56", 71, "9BWZZZ377VT004252"),
                   {"R08"}},
        DefectCase{"57 twice", Twice("57"), {"R07"}},
        DefectCase{"57 of another lot", Again("57", 66, "L2"), {}},
        DefectCase{"60D with another quantity",
                   Again("60D", 46, "0000000002000"),
                   {"R08"}},
        DefectCase{"60I twice", Twice("60I"), {"R07"}},
        DefectCase{"60I with another quantity",
                   Again("60I", 57, "0000000002000"),
                   {"R08"}},
        DefectCase{"60I of the next item", Again("60I", 40, "002"), {}},
        DefectCase{"60R twice", Twice("60R"), {"R08"}},
        DefectCase{"60R with another quantity",
                   Again("60R", 24, "0000000002000"),
                   {"R08"}},
        DefectCase{"61R twice", Twice("61R"), {"R08"}},
        DefectCase{"71 twice", Twice("71"), {"R07"}},
        DefectCase{"71 with another invoice value",
                   Again("71", 101, "00000000009999"),
                   {"R08"}},
        DefectCase{"74 twice", Twice("74"), {"R08"}},
        DefectCase{"74 with another quantity",
                   Again("74", 25, "0000000002000"),
                   {"R08"}},
        DefectCase{"76 twice", Twice("76"), {"R07"}},
        DefectCase{"76 of another rate", Again("76", 124, "12"), {}},
        DefectCase{"77 twice", Twice("77"), {"R07"}},
        DefectCase{"77 of the next item", Again("77", 38, "002"), {}},
        DefectCase{"85 twice", Twice("85"), {"R07"}},
        DefectCase{"85 with another country", Again("85", 69, "0250"), {"R08"}},
        DefectCase{"86 twice", Twice("86"), {"R07"}},
        DefectCase{"86 with another quantity",
                   Again("86", 86, "00000000002"),
                   {"R08"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Takes the body without its 90 lines and adds them here, so line numbers in the findings are
// places in `body` counted from 1.
std::vector<check::Finding> FindingsOf(const std::vector<std::string>& body) {
  CollectedFindings sink;
  check::CheckBytes(FileBytes(WithTotals(body)), sink);
  return sink.findings;
}

TEST(RepeatRules, NameTheEarlierLineAndTheKey) {
  // The copy goes directly behind its original, so the two lines are neighbours.
  const std::vector<std::string> body = BodyWith("54", {LineOf("54")});
  const std::vector<check::Finding> findings = FindingsOf(body);
  // Without exactly one finding the reads of findings[0] below would have no sure meaning, so the
  // test stops here.
  ASSERT_EQ(findings.size(), 1u) << findings.size();
  const std::uint64_t first = IndexOf(body, "54") + 1;
  EXPECT_EQ(findings[0].line, first + 1);
  EXPECT_EQ(findings[0].recordType, "54");
  EXPECT_EQ(findings[0].text(),
            "item repetido: linha idêntica à linha " + std::to_string(first));
  // Fields are shown as they stand in the line: the series keeps its two trailing blanks and the
  // numbers their leading zeros.
  EXPECT_EQ(findings[0].found,
            "CNPJ 11222333000181, Modelo 01, Série 1  , Número 000123, "
            "CFOP 5102, Número do Item 001");
  EXPECT_EQ(findings[0].expected,
            "uma só linha 54 por CNPJ, modelo, série, número, CFOP e número "
            "do item");
}

// A line that repeats the second of two lines of its key is that line's
// repetition, not the first's.
TEST(RepeatRules, FindTheIdenticalLineAmongTheLinesOfItsKey) {
  // Changes the total, which is outside the key, so this line shares the key of the valid 50
  // without being identical to it.
  const std::string other = With(LineOf("50"), 57, "0000000000100");
  // Three lines of one key now follow each other: the valid 50 at `first`, then `other` at first +
  // 1 and again at first + 2.
  const std::vector<std::string> body = BodyWith("50", {other, other});
  const std::vector<check::Finding> findings = FindingsOf(body);
  ASSERT_EQ(findings.size(), 2u);
  const std::uint64_t first = IndexOf(body, "50") + 1;
  // The first `other` finds its key at `first` with different content, so it is R08 and its
  // message names the fields that agree.
  EXPECT_EQ(check::RuleInfo(findings[0].rule).code, "R08");
  EXPECT_EQ(findings[0].line, first + 1);
  EXPECT_EQ(findings[0].text(),
            "documento repetido: CNPJ, modelo, série, número, CFOP, emitente "
            "e alíquota iguais aos da linha " +
                std::to_string(first));
  // The second `other` has two earlier lines of its key. The identical one wins over the earliest,
  // so this is R07 and the message names first + 1, not `first`.
  EXPECT_EQ(check::RuleInfo(findings[1].rule).code, "R07");
  EXPECT_EQ(findings[1].line, first + 2);
  EXPECT_EQ(findings[1].text(), "documento repetido: linha idêntica à linha " +
                                    std::to_string(first + 1));
}

}  // namespace
}  // namespace calvetor
