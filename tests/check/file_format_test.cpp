// The bytes of the lines and the order of the record types.
#include <gtest/gtest.h>

#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Builds whole files in memory from one valid body, damages them, and holds the check to the codes
// or words it gives. Changes to lines go through Edited, before the 90 lines and the line breaks
// are added, while changes to breaks, marks and the end of the file go to the finished bytes of
// ValidBytes. Table rows are judged by ExpectCodes and ExpectWords; the plain tests read the
// findings or the codes themselves.
std::string ValidBytes() { return FileBytes(WithTotals(ValidBody())); }

// What a fiscal printer's program appends to the file it signs.
const std::string kSignatureLine = "EAD" + std::string(256, 'A');

std::string ReplaceAll(std::string text, std::string_view from,
                       std::string_view to) {
  // The search goes on behind the text just written, so a replacement that itself holds `from` is
  // not replaced again. The loop needs a `from` that is not empty, as it is in every call here.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The valid body with `edit` applied, closed by 90 lines that count it.
template <typename Edit>
std::string Edited(Edit edit) {
  std::vector<std::string> body = ValidBody();
  // No 90 line is in the list yet, so a line pushed at its back still stands before the totals.
  edit(body);
  return FileBytes(WithTotals(body));
}

std::string LineOf(std::string_view label, std::size_t length) {
  std::vector<std::string> body = ValidBody();
  std::string line = body[IndexOf(body, label)];
  // Cuts a longer line and fills a shorter one with X: of a line of 126 columns, 125 drops the
  // last byte and 127 adds one X.
  line.resize(length, 'X');
  return line;
}

// One fixture serves both tables below, LineFormat and Structure, so a row of either runs through
// the same test.
class FileFormatRules : public ::testing::TestWithParam<DefectCase> {};

TEST_P(FileFormatRules, GiveTheirCodeAndNothingElse) {
  ExpectCodes(GetParam());
}

// Strings with NULs carry their length, since a plain literal would end at the first NUL. They are
// split because escapes are greedy: "\xFE1" would read the 1 as a hex digit, and "\00" would be
// one NUL instead of a NUL and a zero. NULs at every other byte do not alone make UTF-16: 1, 0, 2,
// 0, 3, 0 is expected as E06, the same pattern between digit characters as L04. Tests are named by
// index because row names hold blanks and signs that GoogleTest does not take.
INSTANTIATE_TEST_SUITE_P(
    LineFormat, FileFormatRules,
    ::testing::Values(
        DefectCase{
            "125 columns",
            Edited([](auto& b) { b[IndexOf(b, "54")] = LineOf("54", 125); }),
            {"L01"}},
        DefectCase{
            "127 columns",
            Edited([](auto& b) { b[IndexOf(b, "50")] = LineOf("50", 127); }),
            {"L01"}},
        DefectCase{"state 88 of 237 columns",
                   Edited([](auto& b) {
                     // The filler starts at column 126 and is 112 long, so the line ends at column
                     // 126 + 112 - 1 = 237.
                     b.push_back(
                         RecordLine("88STITNF").at(126, std::string(112, '0')));
                   }),
                   {"L03"}},
        DefectCase{
            "LF breaks", ReplaceAll(ValidBytes(), "\r\n", "\n"), {"L02"}},
        DefectCase{"no break after the last line",
                   ValidBytes().substr(0, ValidBytes().size() - 2),
                   {"L02"}},
        DefectCase{"UTF-8 accent",
                   Edited([](auto& b) {
                     // The four bytes of LTDA become five, which makes the line one byte longer,
                     // yet L04 is expected with no L01 beside it.
                     b[0] = ReplaceAll(b[0], "LTDA", "LTD\xC3\x83");
                   }),
                   {"L04"}},
        DefectCase{
            "UTF-8 byte-order mark", "\xEF\xBB\xBF" + ValidBytes(), {"L04"}},
        DefectCase{"UTF-16",
                   std::string("\xFF\xFE"
                               "1\0"
                               "0\0",
                               6),
                   {"L04"}},
        DefectCase{"UTF-16 without its mark",
                   std::string("1\0"
                               "0\0"
                               "1\0",
                               6),
                   {"L04"}},
        DefectCase{"UTF-8 with its mark and an accent, said once",
                   "\xEF\xBB\xBF" + Edited([](auto& b) {
                     // The mark and the accent each give L04 in rows of their own; together they
                     // must still give it once.
                     b[0] = ReplaceAll(b[0], "LTDA", "LTD\xC3\x83");
                   }),
                   {"L04"}},
        DefectCase{"binary: NULs not every other byte",
                   std::string("\x7F"
                               "ELF\x02\x01\x01\0\0\0\0\0",
                               12),
                   {"E06"}},
        DefectCase{"binary: 16-bit numbers",
                   std::string("\x01\0\x02\0\x03\0", 6),
                   {"E06"}},
        DefectCase{"blank line at the end", ValidBytes() + "\r\n", {"L05"}},
        DefectCase{"signature line after the 90s",
                   ValidBytes() + kSignatureLine + "\r\n",
                   {"L05"}},
        DefectCase{"end-of-file byte", ValidBytes() + "\x1A", {"L05"}},
        DefectCase{"record after the 90s",
                   ValidBytes() + ValidBody()[2] + "\r\n",
                   {"L05"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The lists count findings, not distinct codes: the swap expects E01 twice, and the 54, 50, 54 row
// expects E03 three times.
INSTANTIATE_TEST_SUITE_P(
    Structure, FileFormatRules,
    ::testing::Values(
        DefectCase{"10 and 11 swapped",
                   Edited([](auto& b) { std::swap(b[0], b[1]); }),
                   {"E01", "E02", "E01"}},
        DefectCase{"10 repeated",
                   Edited([](auto& b) { b.insert(b.begin() + 2, b[0]); }),
                   {"E01"}},
        DefectCase{
            "no 11", Edited([](auto& b) { b.erase(b.begin() + 1); }), {"E02"}},
        DefectCase{"75 after 88",
                   Edited([](auto& b) {
                     // An index, not an iterator, because push_back may move the storage. The copy
                     // is added before the erase, after which b[at] would be the next line.
                     const std::size_t at = IndexOf(b, "75");
                     b.push_back(b[at]);
                     b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
                   }),
                   {"E03"}},
        // A run of misplaced lines is said once; a line of another type
        // in it begins a run of its own.
        DefectCase{"two 54s after the 75",
                   Edited([](auto& b) {
                     // Copied out of the vector, since the insert below shifts or moves its
                     // elements.
                     const std::string item = b[IndexOf(b, "54")];
                     const auto after = b.begin() + static_cast<std::ptrdiff_t>(
                                                        IndexOf(b, "75") + 1);
                     // The first added line equals the valid 54 and the second is item 002. Out of
                     // place, the exact copy is expected to give no R07 beside the E03.
                     b.insert(after, {item, With(item, 35, "002")});
                   }),
                   {"E03"}},
        DefectCase{"54, 50 and 54 after the 75",
                   Edited([](auto& b) {
                     const std::string item = b[IndexOf(b, "54")];
                     const std::string document = b[IndexOf(b, "50")];
                     const auto after = b.begin() + static_cast<std::ptrdiff_t>(
                                                        IndexOf(b, "75") + 1);
                     // Each change of type starts a new run, so three lines give three findings
                     // where the two 54s above give one.
                     b.insert(after, {item, document, item});
                   }),
                   {"E03", "E03", "E03"}},
        DefectCase{
            "type 52",
            Edited([](auto& b) { b.insert(b.begin() + 3, RecordLine("52")); }),
            {"E04"}},
        DefectCase{"no 90", FileBytes(ValidBody()), {"E05"}},
        DefectCase{"empty file", "", {"E01"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// What is not a record text is named for what it is, once.
TEST(FileFormatWords, NameWhatTheFileIs) {
  struct Case {
    std::string bytes;
    std::string found;
  };
  const Case cases[] = {
      {std::string("\xFF\xFE"
                   "1\0"
                   "0\0",
                   6),
       "texto em UTF-16"},
      {std::string("\x01\0\x02\0\x03\0", 6),
       "arquivo binário, com bytes nulos"},
      {ValidBytes() + kSignatureLine + "\r\n",
       "assinatura digital EAD do programa do ECF"},
      {"\xEF\xBB\xBF" + ReplaceAll(ValidBytes(), "LTDA", "LTD\xC3\x83"),
       "texto em UTF-8, com a marca BOM"},
  };
  for (const Case& c : cases) {
    // A new sink for each case, so that the count below is of this file alone.
    CollectedFindings sink;
    check::CheckBytes(c.bytes, sink);
    // Must stop the test on a wrong count, as the next line reads the first finding.
    ASSERT_EQ(sink.findings.size(), 1u) << c.found;
    EXPECT_EQ(sink.findings[0].found, c.found);
  }
}

// Both rows below expect this same text; what differs is the record type and the message.
constexpr const char* kEndAfterTotals =
    "fim do arquivo logo após o CR LF da última linha 90";

class AfterTotalsWords : public ::testing::TestWithParam<WordsCase> {};

// The third line of the valid body, index 2, is a 50, hence the type "50" in the second row, where
// the signature row has an empty one.
TEST_P(AfterTotalsWords, NameTheLineForWhatItIs) { ExpectWords(GetParam()); }

// A signature names no record type, not even by its first two letters.
INSTANTIATE_TEST_SUITE_P(
    Table, AfterTotalsWords,
    ::testing::Values(
        WordsCase{"signature line after the 90s",
                  ValidBytes() + kSignatureLine + "\r\n", "L05", "",
                  kEndAfterTotals,
                  "linha de assinatura EAD após o último registro 90: nada "
                  "pode seguir o último registro 90"},
        WordsCase{"record after the 90s",
                  ValidBytes() + ValidBody()[2] + "\r\n", "L05", "50",
                  kEndAfterTotals, "conteúdo depois do último registro 90"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace calvetor

namespace calvetor {
namespace {

using namespace calvetor::testing;

// The first line of full width is of no layout: it holds no product code,
// and the 75 layout is not the one assumed before any line.
TEST(ProductCodes, FirstFullLineWithoutLayoutIsNoProduct) {
  std::vector<std::string> body = ValidBody();
  // Cut below full width, so that the line added next is the first full one.
  body[0].resize(100);
  // Five characters and 121 more make 126 columns, the full width.
  body.insert(body.begin() + 1, "88XYZ" + std::string(121, 'Q'));
  const std::string bytes = FileBytes(WithTotals(body));
  const std::vector<std::string> codes = RuleCodes(bytes);
  // Looks at R06 alone, because the cut first line and the odd 88 may give codes of their own.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "R06"), 0)
      << Described(bytes);
}

}  // namespace
}  // namespace calvetor
