// What the merge compares of two files before it writes anything.
#include <gtest/gtest.h>

#include "check/valid_records.hpp"
#include "merge/pair_guard.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

std::string Header() { return ValidBody()[0]; }

TEST(PairGuard, SameCompanyAndMonthGiveNoDifference) {
  EXPECT_TRUE(CompareHeaders(Header(), Header()).empty());
  // A secondary that does not begin with record 10 is left to the merge.
  EXPECT_TRUE(CompareHeaders(Header(), ValidBody()[1]).empty());
}

TEST(PairGuard, EachDifferenceShowsBothValues) {
  const std::string other =
      With(With(Header(), 17, "9988776655    "), 108, "2024040120240430");
  EXPECT_EQ(
      DifferencesText(CompareHeaders(Header(), other)),
      "Inscrição Estadual 110042490114 na ORIGEM e 9988776655 no SECUNDÁRIO; "
      "período 01/03/2024 a 31/03/2024 na ORIGEM e 01/04/2024 a 30/04/2024 no "
      "SECUNDÁRIO");
}

TEST(PairGuard, SecondaryWithoutAnyRecordLineIsRefused) {
  TempDir dir;
  WriteBytes(dir / "o.txt", FileBytes(WithTotals(ValidBody())));
  WriteBytes(dir / "utf16.txt", std::string("\xFF\xFE"
                                            "1\0"
                                            "0\0\r\0\n\0",
                                            10));
  WriteBytes(dir / "vazio.txt", "");
  const auto refusal =
      MergePairRefusal(dir / "o.txt", dir / "utf16.txt", false);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->kind, FailureKind::NotRecordFile);
  EXPECT_EQ(refusal->role, FileRole::Secondary);
  // An empty or missing secondary is refused by the merge, in its words.
  EXPECT_FALSE(MergePairRefusal(dir / "o.txt", dir / "vazio.txt", false));
  EXPECT_FALSE(MergePairRefusal(dir / "o.txt", dir / "nada.txt", false));
}

}  // namespace
}  // namespace calvetor
