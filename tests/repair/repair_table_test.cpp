// The repair on a valid file spoilt by one defect of each kind it mends:
// the copy is the valid file again, and the report names that repair.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "records/layout/company_records.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/product_records.hpp"
#include "repair/repair_file_support.hpp"
#include "support/encoded_text.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using repair::RepairKind;
using Lines = std::vector<std::string>;

// Spoils a valid file in one way per case, repairs the bytes through RepairBytes and expects the
// valid file back, byte for byte. A row of MendedCases pairs a function from the valid lines to
// spoilt bytes with the exact set of repair kinds the report must show. Two parameterized tests
// run over the same table: one checks the copy and its report, the other repairs the copy again
// and expects no change. Cases that add a line go through WithTotals, so the totals fit the spoilt
// file and the added line stays the one defect.
std::string Joined(const Lines& lines, std::string_view lineBreak) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + std::string(lineBreak);
  return bytes;
}

// The lines without their type-90 lines, which each case closes anew.
Lines Body(const Lines& lines) {
  // Needs at least one line of another type: with type-90 lines alone the loop would empty the
  // list and then call back() on it.
  Lines body = lines;
  while (body.back().starts_with("90")) body.pop_back();
  return body;
}

// `to` is the line's index in the list returned, whichever way it moves, because the insertion
// happens after the erase. Moved(v, 1, 0) swaps the first two lines.
Lines Moved(Lines lines, std::size_t from, std::size_t to) {
  std::string line = lines[from];
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(to), line);
  return lines;
}

// The body with a copy of the line of `label` put at `at`, or right after
// the line when `at` is 0, closed by new totals.
Lines WithRepeat(const Lines& lines, std::string_view label,
                 std::size_t at = 0) {
  Lines body = Body(lines);
  // The index is taken before the insertion. Callers may count `at` in the full file, since the
  // totals cut from the end shift no earlier line.
  const std::size_t line = IndexOf(body, label);
  body.insert(
      body.begin() + static_cast<std::ptrdiff_t>(at == 0 ? line + 1 : at),
      body[line]);
  // The new totals count the repeat too. Once the repair drops it they are one too high, which is
  // why these cases also expect TotalsRebuilt.
  return WithTotals(body);
}

struct MendedCase {
  const char* name;
  std::function<std::string(const Lines& valid)> spoil;
  std::set<RepairKind> kinds;  // the repairs the report must hold, only them
};

// Names the case in a failure, not the bytes of its parts.
void PrintTo(const MendedCase& tested, std::ostream* out) {
  *out << tested.name;
}

const std::vector<MendedCase>& MendedCases() {
  static const std::vector<MendedCase> cases = {
      {"LfBreaks",
       [](const Lines& v) { return Joined(v, "\n"); },
       {RepairKind::LineBreak}},
      {"LoneCr",
       [](const Lines& v) {
         std::string bytes = FileBytes(v);
         // Erases the LF of the first CR LF pair, so one line ends in a bare CR while the others
         // keep both bytes.
         bytes.erase(bytes.find("\r\n") + 1, 1);
         return bytes;
       },
       {RepairKind::LineBreak}},
      {"NoLastBreak",
       [](const Lines& v) {
         std::string bytes = FileBytes(v);
         return bytes.substr(0, bytes.size() - 2);
       },
       {RepairKind::LineBreak}},
      {"Utf8File",
       [](const Lines& v) { return AsUtf8(FileBytes(v)); },
       {RepairKind::Utf8Text}},
      {"Utf8FileWithMark",
       [](const Lines& v) {
         return std::string(kUtf8MarkBytes) + AsUtf8(FileBytes(v));
       },
       {RepairKind::ByteOrderMark, RepairKind::Utf8Text}},
      {"Utf8LineInWindows1252File",
       [](Lines v) {
         // Converts one line and leaves the rest in Windows-1252, so the encoding has to be told
         // line by line.
         v[1] = AsUtf8(v[1]);
         return FileBytes(v);
       },
       {RepairKind::Utf8Text}},
      {"Utf16LittleEndianWithMark",
       [](const Lines& v) { return AsUtf16(FileBytes(v), true); },
       {RepairKind::Utf16Text}},
      {"Utf16BigEndianWithoutMark",
       [](const Lines& v) { return AsUtf16(FileBytes(v), false, true); },
       {RepairKind::Utf16Text}},
      {"LetterWindows1252Lacks",
       [](Lines v) {
         // "CIŐ" for "CIO": an O with a double acute accent.
         std::string line = AsUtf8(v[0]);
         // The line is turned into UTF-8 first, so the two bytes put in for the O do not stand in
         // a line of mixed encodings. The line grows by a byte but keeps its number of characters,
         // and the copy must hold a plain O there.
         line.replace(line.find("CIO"), 3, "CI\xC5\x90");
         v[0] = line;
         return FileBytes(v);
       },
       {RepairKind::Utf8Text, RepairKind::LetterUnaccented}},
      {"BlanksPastColumn126",
       [](Lines v) {
         v[2] += "    ";
         return FileBytes(v);
       },
       {RepairKind::TrailingBlanks}},
      {"ShortLineWithoutItsBlankField",
       [](Lines v) {
         std::string& line = v[IndexOf(v, "60A")];
         // Cuts columns 101 to 126. The copy can match the valid line because those columns held
         // blanks; a cut through a value could not be undone.
         line.resize(100);
         return FileBytes(v);
       },
       {RepairKind::BlankFieldFilled}},
      {"NumberWithLeadingBlanks",
       [](Lines v) {
         const layout::Field& number = layout::k11::number;
         std::string value(number.of(v[1]));
         // Turns the leading zeros into as many blanks, so the width stays: 00010 would become
         // three blanks and 10. The value needs a digit other than zero, or the search finds no
         // position and replace throws.
         value.replace(0, value.find_first_not_of('0'),
                       value.find_first_not_of('0'), ' ');
         v[1] = With(v[1], number.first, value);
         return FileBytes(v);
       },
       {RepairKind::LeadingBlanks}},
      // One blank, in a number's first column only: in the first half of
      // the line and in the second.
      {"NumberWithOneLeadingBlank",
       [](Lines v) {
         // Overwrites a single column. The digit there must be a zero in the valid line, as a zero
         // is what the repair puts back.
         v[1] = With(v[1], layout::k11::number.first, " ");
         return FileBytes(v);
       },
       {RepairKind::LeadingBlanks}},
      {"NumberPastColumn64WithOneLeadingBlank",
       [](Lines v) {
         std::string& line = v[IndexOf(v, "54")];
         line = With(line, layout::k54::ipiValue.first, " ");
         return FileBytes(v);
       },
       {RepairKind::LeadingBlanks}},
      // Numbers the layout writes as zeros when there is none to state.
      {"BlankFaxOfRecord10",
       [](Lines v) {
         // Blanks the field over its whole width, with no digit left to align. The copy matches
         // only if the valid line states this number as zeros.
         v[0] = With(v[0], layout::k10::fax.first,
                     std::string(layout::k10::fax.width, ' '));
         return FileBytes(v);
       },
       {RepairKind::AbsentZeros}},
      {"BlankQuantityOf54",
       [](Lines v) {
         std::string& line = v[IndexOf(v, "54")];
         line = With(line, layout::k54::quantity.first,
                     std::string(layout::k54::quantity.width, ' '));
         return FileBytes(v);
       },
       {RepairKind::AbsentZeros}},
      {"BlankFaxAndANumberWithLeadingBlanks",
       [](Lines v) {
         // Two lines, two kinds: the fax has no digit left and counts as AbsentZeros, while the
         // number keeps its last digits and counts as LeadingBlanks.
         v[0] = With(v[0], layout::k10::fax.first,
                     std::string(layout::k10::fax.width, ' '));
         v[1] = With(v[1], layout::k11::number.first, "  ");
         return FileBytes(v);
       },
       {RepairKind::AbsentZeros, RepairKind::LeadingBlanks}},
      {"BlankLinesAndEndOfFileByte",
       [](const Lines& v) { return FileBytes(v) + "\r\n\r\n\x1A"; },
       {RepairKind::AfterTotals}},
      {"SignatureLine",
       [](const Lines& v) {
         return FileBytes(v) + "EAD0123456789ABCDEF0123456789ABCDEF\r\n";
       },
       {RepairKind::AfterTotals}},
      {"TypeBeforeAnEarlierType",
       [](const Lines& v) { return FileBytes(Moved(v, IndexOf(v, "75"), 3)); },
       {RepairKind::LineMoved}},
      {"Record11BeforeRecord10",
       [](const Lines& v) { return FileBytes(Moved(v, 1, 0)); },
       {RepairKind::LineMoved}},
      {"PrinterLineBeforeIts60M",
       [](const Lines& v) {
         // Puts the 60I line at the index of its 60M, which slides down by one. A move leaves the
         // count of each type as it was, so no TotalsRebuilt is expected.
         return FileBytes(Moved(v, IndexOf(v, "60I"), IndexOf(v, "60M")));
       },
       {RepairKind::LineMoved}},
      {"TotalsLineBeforeTheRecords",
       [](const Lines& v) { return FileBytes(Moved(v, IndexOf(v, "90"), 2)); },
       {RepairKind::LineMoved}},
      {"Repeated75",
       [](const Lines& v) {
         Lines body = Body(v);
         // The two lines are identical, yet a repeated 75 is reported under its own kind and not
         // as RepeatedLine.
         body.insert(
             body.begin() + static_cast<std::ptrdiff_t>(IndexOf(body, "75")),
             body[IndexOf(body, "75")]);
         return FileBytes(WithTotals(body));
       },
       {RepairKind::Repeated75, RepairKind::TotalsRebuilt}},
      {"Repeated54",
       [](const Lines& v) { return FileBytes(WithRepeat(v, "54")); },
       {RepairKind::RepeatedLine, RepairKind::TotalsRebuilt}},
      // Removed, not moved: a repeat stands anywhere.
      {"Repeated60MAfterItsDay",
       [](const Lines& v) {
         return FileBytes(WithRepeat(v, "60M", IndexOf(v, "60I") + 1));
       },
       {RepairKind::RepeatedLine, RepairKind::TotalsRebuilt}},
      {"RepeatedItemInAFileOutOfOrder",
       [](const Lines& v) {
         // The repeat of 54 goes in after records 10 and 11, so these still stand at 0 and 1 when
         // they are swapped.
         return FileBytes(Moved(WithRepeat(v, "54"), 1, 0));
       },
       {RepairKind::RepeatedLine, RepairKind::LineMoved,
        RepairKind::TotalsRebuilt}},
      {"RepeatedItemInUtf16File",
       [](const Lines& v) {
         return AsUtf16(FileBytes(WithRepeat(v, "54")), true);
       },
       {RepairKind::Utf16Text, RepairKind::RepeatedLine,
        RepairKind::TotalsRebuilt}},
      {"RepeatedItemInUtf8File",
       [](const Lines& v) { return AsUtf8(FileBytes(WithRepeat(v, "54"))); },
       {RepairKind::Utf8Text, RepairKind::RepeatedLine,
        RepairKind::TotalsRebuilt}},
      // The first line's blanks past column 126 cut, it is the second's
      // bytes: lines are compared as the copy holds them.
      {"RepeatOfALineMended",
       [](const Lines& v) {
         Lines lines = WithRepeat(v, "54");
         // IndexOf finds the first of the two equal lines, so the blanks make the pair differ in
         // the file as read. Compared before the trim, they would not count as a repeat.
         lines[IndexOf(lines, "54")] += "    ";
         return FileBytes(lines);
       },
       {RepairKind::TrailingBlanks, RepairKind::RepeatedLine,
        RepairKind::TotalsRebuilt}},
      {"Unused75",
       [](const Lines& v) {
         Lines body = Body(v);
         const std::size_t at = IndexOf(body, "75");
         // Adds a 75 line for a product code that no other record names. The code is padded to 14
         // characters to cover the whole field, or the end of the old code would show through.
         body.insert(
             body.begin() + static_cast<std::ptrdiff_t>(at) + 1,
             With(body[at], layout::k75::productCode.first, "ZZ-SEM-USO    "));
         return FileBytes(WithTotals(body));
       },
       {RepairKind::Unused75, RepairKind::TotalsRebuilt}},
      {"TotalOfATypeWrong",
       [](Lines v) {
         std::string& totals = v[v.size() - 1];
         // Overwrites the eight digits of one count in the last totals line and leaves its other
         // columns alone.
         totals = With(totals, 33, "00000007");
         return FileBytes(v);
       },
       {RepairKind::TotalsRebuilt}},
      {"TotalsMissing",
       [](const Lines& v) { return FileBytes(Body(v)); },
       {RepairKind::TotalsRebuilt}},
      {"TotalsOfAnotherCompany",
       [](Lines v) {
         // Changes the company on each totals line while the counts stay right, so it is the
         // mismatch with record 10 that calls for the rebuild.
         for (std::string& line : v) {
           if (line.starts_with("90")) line = With(line, 3, "99999999000191");
         }
         return FileBytes(v);
       },
       {RepairKind::TotalsRebuilt}},
  };
  return cases;
}

class MendedDefect : public ::testing::TestWithParam<MendedCase> {
 protected:
  TempDir dir;
};

TEST_P(MendedDefect, CopyIsTheValidFileWithTheRepairReported) {
  const Lines valid = ValidRepairLines();
  const RepairedBytes repaired = RepairBytes(dir, GetParam().spoil(valid));
  ASSERT_TRUE(repaired.outcome.succeeded());
  EXPECT_EQ(repaired.copy, FileBytes(valid));
  EXPECT_EQ(repaired.check.tally.errors(), 0u);
  const repair::RepairReport& report = repaired.outcome.report;
  // Goes through every kind, not just the expected ones, so a repair reported without cause fails
  // as well. The cast needs the enumerators to run from 0 without gaps. Presence is compared, not
  // the number of repairs.
  for (std::size_t index = 0; index < repair::kRepairKindCount; ++index) {
    const auto kind = static_cast<RepairKind>(index);
    EXPECT_EQ(report.count(kind) > 0, GetParam().kinds.contains(kind))
        << "repair kind " << index;
  }
}

TEST_P(MendedDefect, RepairingTheCopyChangesNothing) {
  const RepairedBytes first =
      RepairBytes(dir, GetParam().spoil(ValidRepairLines()));
  ASSERT_TRUE(first.outcome.succeeded());
  const RepairedBytes second = RepairBytes(dir, first.copy);
  ASSERT_TRUE(second.outcome.succeeded());
  EXPECT_EQ(second.copy, first.copy);
  // Equal bytes are not enough: a repair could be reported for a line that was written back as it
  // stood.
  EXPECT_EQ(second.outcome.report.changes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EachKind, MendedDefect,
                         ::testing::ValuesIn(MendedCases()),
                         [](const ::testing::TestParamInfo<MendedCase>& info) {
                           // GoogleTest builds the test's name from this, so each case name must
                           // be unique and free of blanks and punctuation.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace calvetor
