// A type-90 line written anew names each field that changed, what it was,
// and what it now follows: the company of record 10 or the lines written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "check/valid_records.hpp"
#include "records/layout/totals_records.hpp"
#include "repair/repair_file_support.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using repair::TotalsChange;
using Part = TotalsChange::Part;
using Lines = std::vector<std::string>;

// Spoils the totals of a valid file, or the lines they count, and checks what the report says of
// each type-90 line written anew. A row of TotalsCases gives the spoilt lines, how many rebuilt
// lines the report must hold, and one change that a chosen line must name. The parameterized test
// first requires the copy to equal the valid file, then picks the TotalsRebuilt entries out of the
// report and looks the change up. A last test makes sure that fields which stay the same are not
// named.
Lines Body(const Lines& lines) {
  Lines body = lines;
  while (body.back().starts_with("90")) body.pop_back();
  return body;
}

// Applies `change` to each type-90 line, since the company and the line count are repeated on all
// of them. The list is taken by value, so the caller's lines stay valid.
Lines OnTotals(Lines lines, const std::function<void(std::string&)>& change) {
  for (std::string& line : lines) {
    if (line.starts_with("90")) change(line);
  }
  return lines;
}

struct TotalsCase {
  const char* name;
  std::function<Lines(const Lines& valid)> spoil;
  std::size_t rebuilt;  // the type-90 lines told of
  std::size_t told;     // which of them says `change`
  // Its values are the part, the record type counted (empty where none applies), the text before
  // and the text after.
  TotalsChange change;
  bool written = true;  // false: the line told of is gone
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const TotalsCase& tested, std::ostream* out) {
  *out << tested.name;
}

const std::vector<TotalsCase>& TotalsCases() {
  static const std::vector<TotalsCase> cases = {
      {"RegistrationOfAnotherCompany",
       [](const Lines& v) {
         return OnTotals(v, [](std::string& l) {
           // The field is written with a blank to fill its 14 columns, but the change reports the
           // value without that padding.
           l = With(l, layout::k90::ie.first, "0010815140010 ");
         });
       },
       3,
       0,
       {Part::Registration, {}, "0010815140010", "110042490114"}},
      {"CnpjOfAnotherCompany",
       [](const Lines& v) {
         return OnTotals(v, [](std::string& l) {
           l = With(l, layout::k90::cnpj.first, "99999999000191");
         });
       },
       3,
       2,
       {Part::Cnpj, {}, "99999999000191", std::string(kCompanyCnpj)}},
      {"GrandTotalWrong",
       [](Lines v) {
         // Adding 2 steps over the two-digit type to the count behind it. One line is spoilt, yet
         // the report tells of all three.
         v.back() =
             With(v.back(), layout::k90::firstTotal.first + 2, "00000007");
         return v;
       },
       3,
       2,
       {Part::GrandTotal, "99", "00000007", "00000028"}},
      {"CountOfALineNoLongerWritten",
       [](const Lines& v) {
         Lines body = Body(v);
         const std::size_t at = IndexOf(body, "54");
         // WithTotals counts both copies of the 54 line, giving 00000002; the repair removes one,
         // and the rebuilt count is 00000001.
         body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), body[at]);
         return WithTotals(body);
       },
       3,
       0,
       {Part::TypeCount, "54", "00000002", "00000001"}},
      {"LineCountWrong",
       [](const Lines& v) {
         return OnTotals(v, [](std::string& l) {
           l = With(l, layout::k90::lineCount.first, "2");
         });
       },
       3,
       1,
       {Part::LineCount, {}, "2", "3"}},
      {"TotalsMissing",
       [](const Lines& v) { return Body(v); },
       3,
       0,
       {Part::TypeCount, "50", {}, "00000001"}},
      // A fourth line of the same totals: three hold them all.
      {"OneLineTooMany",
       [](const Lines& v) {
         // Each line claims four before the last is doubled, so the file agrees with itself. The
         // change is from 4 to 3 on the lines that remain.
         Lines lines = OnTotals(v, [](std::string& l) {
           l = With(l, layout::k90::lineCount.first, "4");
         });
         lines.push_back(lines.back());
         return lines;
       },
       4,
       0,
       {Part::LineCount, {}, "4", "3"}},
  };
  return cases;
}

class TotalsRebuilt : public ::testing::TestWithParam<TotalsCase> {
 protected:
  TempDir dir;
};

TEST_P(TotalsRebuilt, NamesEachFieldThatChanged) {
  const Lines valid = ValidRepairLines();
  const RepairedBytes repaired =
      RepairBytes(dir, FileBytes(GetParam().spoil(valid)));
  ASSERT_TRUE(repaired.outcome.succeeded());
  EXPECT_EQ(repaired.copy, FileBytes(valid));
  std::vector<repair::Repair> rebuilt;
  // Other kinds are passed over: the case with a repeated 54 also reports the line removed.
  for (const repair::Repair& repair : repaired.outcome.report.kept()) {
    if (repair.kind == repair::RepairKind::TotalsRebuilt) {
      rebuilt.push_back(repair);
    }
  }
  // Must stop the test on a mismatch, because back() and the index `told` below rely on this size.
  ASSERT_EQ(rebuilt.size(), GetParam().rebuilt);
  // An empty `after` marks a line dropped and not rewritten, expected just in the case with four
  // lines.
  EXPECT_TRUE(rebuilt.back().after.empty() == (GetParam().rebuilt == 4));
  const std::vector<TotalsChange>& told = rebuilt[GetParam().told].totals;
  // One match is enough; the same line may name further changes, such as another count.
  EXPECT_NE(std::find(told.begin(), told.end(), GetParam().change), told.end());
}

INSTANTIATE_TEST_SUITE_P(EachField, TotalsRebuilt,
                         ::testing::ValuesIn(TotalsCases()),
                         [](const ::testing::TestParamInfo<TotalsCase>& info) {
                           return std::string(info.param.name);
                         });

// A line the file's own totals count right is named by no change.
TEST(TotalsRebuiltChanges, LeaveOutWhatStaysTheSame) {
  TempDir dir;
  Lines lines = OnTotals(ValidRepairLines(), [](std::string& l) {
    l = With(l, layout::k90::ie.first, "ISENTO        ");
  });
  const RepairedBytes repaired = RepairBytes(dir, FileBytes(lines));
  ASSERT_TRUE(repaired.outcome.succeeded());
  for (const repair::Repair& repair : repaired.outcome.report.kept()) {
    ASSERT_EQ(repair.kind, repair::RepairKind::TotalsRebuilt);
    // Just the registration differs, so one change per line is expected; a second would mean that
    // an unchanged count was named.
    ASSERT_EQ(repair.totals.size(), 1u);
    EXPECT_EQ(repair.totals[0].before, "ISENTO");
  }
}

}  // namespace
}  // namespace calvetor
