// The type-90 lines: any packing that keeps the rules is accepted.
#include <gtest/gtest.h>

#include <algorithm>

#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"
#include "records/text_primitives.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

using Pairs = std::vector<std::string>;  // "50" "00000001" joined: "5000000001"

// 10, 11, 50, 51, 53, 54 and 75 of the valid body: seven lines before the 90s.
std::vector<std::string> SmallBody() {
  std::vector<std::string> body;
  // The lines keep their order in ValidBody(), and its other types, such as 60 and 61, are
  // dropped. The rows below depend on the result: one line each of 50, 51, 53, 54 and 75, which
  // kTypes counts, and seven lines in all, on which each 99 is based.
  for (const std::string& line : ValidBody()) {
    const std::string type = line.substr(0, 2);
    if (type == "10" || type == "11" || type == "50" || type == "51" ||
        type == "53" || type == "54" || type == "75") {
      body.push_back(line);
    }
  }
  return body;
}

// 90 lines holding these pairs, one vector a line, column 126 = their count.
std::string WithTotalsLines(std::vector<std::string> body,
                            const std::vector<Pairs>& lines,
                            char lineCount = 0) {
  for (const Pairs& pairs : lines) {
    RecordLine line("90");
    line.at(3, kCompanyCnpj).at(17, "110042490114");
    // Columns count from 1, and a pair takes ten: two for the type, eight for the count. The first
    // fills 31 to 40 and the ninth ends at 120. A tenth would start at 121 and run over column
    // 126.
    std::size_t column = 31;
    for (const std::string& pair : pairs) {
      line.at(column, pair);
      column += 10;
    }
    // A lineCount of 0, the null character and not the digit '0', means the true number of 90
    // lines. The sum gives one digit, so it holds for at most nine lines. Any other character goes
    // into every 90 line as it is, which is how a row gets a wrong count.
    line.at(126, std::string(1, lineCount != 0
                                    ? lineCount
                                    : static_cast<char>('0' + lines.size())));
    body.push_back(line);
  }
  return FileBytes(body);
}

// One pair for each type SmallBody() leaves besides 10 and 11, in ascending order. The 99 is left
// out because its value changes with the number of 90 lines.
const Pairs kTypes = {"5000000001", "5100000001", "5300000001", "5400000001",
                      "7500000001"};

// Takes the pairs by value, so kTypes stays as it is for the other rows. Nested calls append from
// the inside out.
Pairs Plus(Pairs pairs, const std::string& pair) {
  pairs.push_back(pair);
  return pairs;
}

class TotalsRules : public ::testing::TestWithParam<DefectCase> {};

TEST_P(TotalsRules, GiveTheirCodeAndNothingElse) { ExpectCodes(GetParam()); }

// The 99 counts every line, the 90s included, so it moves with the packing: 7 + 1 = 8 on one line,
// 7 + 2 = 9 on two, 7 + 6 = 13 with one pair a line. The tests are named by index because
// GoogleTest takes no spaces in a name; the row's own name shows in the failure message.
INSTANTIATE_TEST_SUITE_P(
    AcceptedPackings, TotalsRules,
    ::testing::Values(
        DefectCase{"all on one line",
                   WithTotalsLines(SmallBody(), {Plus(kTypes, "9900000008")}),
                   {}},
        DefectCase{"99 on a line of its own",
                   WithTotalsLines(SmallBody(), {kTypes, {"9900000009"}}),
                   {}},
        DefectCase{"one pair a line",
                   WithTotalsLines(SmallBody(), {{kTypes[0]},
                                                 {kTypes[1]},
                                                 {kTypes[2]},
                                                 {kTypes[3]},
                                                 {kTypes[4]},
                                                 {"9900000013"}}),
                   {}},
        DefectCase{"99 first on the last line",
                   WithTotalsLines(SmallBody(), {{kTypes[0], kTypes[1]},
                                                 {"9900000009", kTypes[2],
                                                  kTypes[3], kTypes[4]}}),
                   {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Each row breaks one rule and keeps the others, since ExpectCodes compares the whole list and a
// second finding would fail it. The misplaced 99, for example, still holds the right 9 for two 90
// lines, and the count with a letter is followed by a correct 99.
INSTANTIATE_TEST_SUITE_P(
    Defects, TotalsRules,
    ::testing::Values(
        DefectCase{"other company",
                   [] {
                     std::string bytes = WithTotalsLines(
                         SmallBody(), {Plus(kTypes, "9900000008")});
                     // The search includes the type, so it lands on the 90 line and not on another
                     // line with the same company. Adding 2 skips the type, and 14 bytes replace
                     // 14, so no later column moves.
                     return bytes.replace(
                         bytes.rfind("90" + std::string(kCompanyCnpj)) + 2, 14,
                         kPartnerCnpj);
                   }(),
                   {"T01"}},
        DefectCase{"wrong count",
                   WithTotalsLines(SmallBody(), {{"5000000001", "5100000001",
                                                  "5300000001", "5400000002",
                                                  "7500000001", "9900000008"}}),
                   {"T02"}},
        DefectCase{"type without a count",
                   WithTotalsLines(SmallBody(),
                                   {{"5000000001", "5100000001", "5300000001",
                                     "5400000001", "9900000008"}}),
                   {"T02"}},
        DefectCase{
            "count for an absent type",
            WithTotalsLines(SmallBody(),
                            {Plus(Plus(kTypes, "7000000000"), "9900000008")}),
            {"T02"}},
        DefectCase{
            "count for 10",
            WithTotalsLines(SmallBody(),
                            {Plus(Plus(kTypes, "1000000001"), "9900000008")}),
            {"T03"}},
        DefectCase{
            "99 not on the last line",
            WithTotalsLines(SmallBody(),
                            {Plus({kTypes[0]}, "9900000009"),
                             {kTypes[1], kTypes[2], kTypes[3], kTypes[4]}}),
            {"T04"}},
        DefectCase{"99 wrong",
                   WithTotalsLines(SmallBody(), {Plus(kTypes, "9900000007")}),
                   {"T04"}},
        DefectCase{"no 99", WithTotalsLines(SmallBody(), {kTypes}), {"T04"}},
        DefectCase{
            "count with a letter",
            WithTotalsLines(SmallBody(),
                            {Plus(Plus(kTypes, "99000000O8"), "9900000008")}),
            {"T05"}},
        DefectCase{"something past the ninth pair",
                   [] {
                     std::string bytes = WithTotalsLines(
                         SmallBody(), {Plus(kTypes, "9900000008")});
                     // The size of the file without totals is the offset where the 90 line starts.
                     // Offset 120 in that line is column 121, so the five digits fill 121 to 125,
                     // between the ninth pair and the count in 126.
                     return bytes.replace(FileBytes(SmallBody()).size() + 120,
                                          5, "12345");
                   }(),
                   {"T05"}},
        DefectCase{
            "column 126 wrong",
            WithTotalsLines(SmallBody(), {Plus(kTypes, "9900000008")}, '2'),
            {"T06"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

class GrandTotalWords : public ::testing::TestWithParam<WordsCase> {};

// Unlike the table above, this one looks only at findings of the row's code: there must be exactly
// one, and its record type, expected value and text must match.
TEST_P(GrandTotalWords, SayWhichLinesItCounts) { ExpectWords(GetParam()); }

// Seven lines before the 90s and one 90 line: eight in all.
INSTANTIATE_TEST_SUITE_P(
    Table, GrandTotalWords,
    ::testing::Values(
        WordsCase{"99 counting the lines before the 90s",
                  WithTotalsLines(SmallBody(), {Plus(kTypes, "9900000007")}),
                  "T04", "90", "9900000008",
                  "o total 99 conta todas as linhas do arquivo, as linhas 90 "
                  "incluídas: 8"},
        WordsCase{"no 99", WithTotalsLines(SmallBody(), {kTypes}), "T04", "90",
                  "9900000008",
                  "falta o total 99, que conta todas as linhas do arquivo, as "
                  "linhas 90 incluídas: 8"},
        WordsCase{"99 of two 90 lines on the first",
                  WithTotalsLines(SmallBody(), {Plus({kTypes[0]}, "9900000009"),
                                                {kTypes[1], kTypes[2],
                                                 kTypes[3], kTypes[4]}}),
                  "T04", "90", "total 99 só na última linha 90",
                  "total geral 99 ausente, errado ou fora da última linha 90"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The guide's example: 200 documents of type 50 with two items each, 405
// product lines (five of them a product's later validity), one line 90.
TEST(TotalsWorkedExample, IsAccepted) {
  const std::vector<std::string> valid = ValidBody();
  std::vector<std::string> body = {valid[0], valid[1]};
  const std::string document = valid[IndexOf(valid, "50")];
  const std::string item = valid[IndexOf(valid, "54")];
  const std::string product = valid[IndexOf(valid, "75")];
  // The value must not have more digits than width: the subtraction is unsigned and would wrap to
  // a huge length. The calls here stay within it, with at most 400 in three digits and 200 in six.
  const auto numbered = [](int value, int width) {
    std::string text = std::to_string(value);
    return std::string(static_cast<std::size_t>(width) - text.size(), '0') +
           text;
  };
  const auto productCode = [&numbered](int value) {
    std::string code = "P";
    code += numbered(value, 3);
    return code;
  };
  for (int n = 1; n <= 200; ++n)
    body.push_back(With(document, 46, numbered(n, 6)));
  for (int n = 1; n <= 200; ++n) {
    for (int i = 1; i <= 2; ++i) {
      // The code 2n + i - 2 gives each item a product of its own: document 1 has P001 and P002,
      // document 200 has P399 and P400. The 75 lines below cover exactly these 400 codes.
      body.push_back(
          With(With(With(item, 22, numbered(n, 6)), 35, numbered(i, 3)), 38,
               productCode(2 * n + i - 2)));
    }
  }
  for (int p = 1; p <= 400; ++p)
    body.push_back(With(product, 19, productCode(p)));
  // The last product again for five later periods, each a product of its
  // own.
  for (const char* period :
       {"2024040120240430", "2024050120240531", "2024060120240630",
        "2024070120240731", "2024080120240831"}) {
    // The two dates fill columns 3 to 18, just before the code in 19. With these five the 75 lines
    // come to 405.
    body.push_back(With(With(product, 3, period), 19, "P400"));
  }
  // The pairs read 50: 200, 54: 400, 75: 405 and 99: 1008, which is 2 + 200 + 400 + 405 + 1 with
  // the 90 line itself.
  RecordLine totals("90");
  totals.at(3, kCompanyCnpj)
      .at(17, "110042490114")
      .at(31, "5000000200540000040075000004059900001008")
      .at(126, "1");
  body.push_back(totals);
  const std::string bytes = FileBytes(body);
  EXPECT_TRUE(RuleCodes(bytes).empty()) << Described(bytes);
}

// A record 10 that does not read as UTF-8 (its name in Windows-1252) and
// a 90 line that does (its only bytes past ASCII a UTF-8 mark, copied with
// the company from record 10): the two hold the same bytes, so the 90
// repeats the company, and its totals stand in their columns.
TEST(TotalsCompany, SameBytesAreTheSameCompanyWhicheverLineReadsAsUtf8) {
  std::vector<std::string> body = SmallBody();
  // The mark takes columns 25 to 27, inside the 28 bytes copied below. In the name, E3 opens a
  // three-byte sequence in UTF-8 and the letter o cannot continue it, so the line is not valid
  // UTF-8.
  body[0] = With(With(body[0], 25, "\xEF\xBB\xBF"), 60, "S\xE3o");
  std::string bytes = WithTotalsLines(body, {Plus(kTypes, "9900000008")});
  const std::size_t totals = bytes.rfind("\r\n90") + 2;
  // Columns 3 to 30, the company's number and its state registration, are copied byte for byte.
  // The three bytes of the mark are one character in UTF-8, so counting characters would shift the
  // totals after it by two columns.
  bytes.replace(totals + 2, 28, body[0].substr(2, 28));
  std::vector<std::string> codes = RuleCodes(bytes);
  // The same with a record 10 that reads as UTF-8, its name in ASCII.
  body[0] = With(body[0], 60, "Sao");
  std::string utf8 = WithTotalsLines(body, {Plus(kTypes, "9900000008")});
  // The offset found in the first file holds here too, as "Sao" is as many bytes long as the name
  // it replaces.
  utf8.replace(totals + 2, 28, body[0].substr(2, 28));
  for (const std::string& code : RuleCodes(utf8)) codes.push_back(code);
  // Only the codes for the company and for the content of the pairs are ruled out, in both files
  // together. Other findings, such as one on the altered registration, do not fail the test.
  for (const char* code : {"T01", "T05"}) {
    EXPECT_EQ(std::count(codes.begin(), codes.end(), code), 0)
        << code << Described(bytes);
  }
}

}  // namespace
}  // namespace calvetor
