// What the merge compares of two files before it writes anything, each
// file read through the encoding it was saved in.
#include <gtest/gtest.h>

#include <optional>

#include "check/valid_records.hpp"
#include "merge/pair_guard.hpp"
#include "support/encoded_text.hpp"
#include "support/foreign_files.hpp"
#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Record 10 is the first line of the valid body; the line after it serves below as a secondary
// without a header.
std::string Header() { return ValidBody()[0]; }

// An empty list means there is nothing to ask or refuse, both for equal headers and when there is
// no second header to compare.
TEST(PairGuard, SameCompanyAndMonthGiveNoDifference) {
  EXPECT_TRUE(CompareHeaders(Header(), Header()).empty());
  // A secondary that does not begin with record 10 is left to the merge.
  EXPECT_TRUE(CompareHeaders(Header(), ValidBody()[1]).empty());
}

TEST(PairGuard, EachDifferenceShowsBothValues) {
  // The registration fills 14 columns from 17, so its ten digits are padded with four blanks. The
  // period is two eight-digit dates from column 108.
  const std::string other =
      With(With(Header(), 17, "9988776655    "), 108, "2024040120240430");
  // The text drops the padding, turns 20240401 into 01/04/2024 and joins the differences with ";
  // ". The CNPJ is equal in both and is not mentioned.
  EXPECT_EQ(
      DifferencesText(CompareHeaders(Header(), other)),
      "Inscrição Estadual 110042490114 na ORIGEM e 9988776655 no SECUNDÁRIO; "
      "período 01/03/2024 a 31/03/2024 na ORIGEM e 01/04/2024 a 30/04/2024 no "
      "SECUNDÁRIO");
}

// A valid month whose record 10 has accented letters, in Windows-1252.
std::string AccentedFile(std::string_view cnpj = kCompanyCnpj) {
  std::vector<std::string> body = ValidBody();
  // Each escape is one byte in Windows-1252 and two in UTF-8. The four accents stand before the
  // period, so in UTF-8 it starts at byte 112, not 108, and reading raw bytes at fixed columns
  // would give wrong dates. The CNPJ stands before the accents and does not move.
  body[0] = With(With(With(body[0], 3, cnpj), 31, "COM\xC9RCIO S\xC3O JO\xC3O"),
                 66, "S\xC3O PAULO");
  return FileBytes(WithTotals(body));
}

const std::string kMark(kUtf8MarkBytes);
const std::string kSame = AccentedFile();
const std::string kOther = AccentedFile(kPartnerCnpj);
const std::string kCnpjs =
    "os registros 10 não são da mesma empresa e período (CNPJ "
    "12345678000195 na ORIGEM e 11222333000181 no SECUNDÁRIO)";
const std::string kUtf16Reason =
    "o arquivo está em UTF-16 (Unicode) e não pode ser lido como arquivo "
    "SINTEGRA; \"Corrigir\" (calvetor-cli fix) grava uma cópia dele em "
    "Windows-1252";

struct PairCase {
  const char* name;
  std::string origin;
  std::string secondary;
  // Lifts the comparison of the headers and nothing else: UTF-16, binary and empty files are
  // refused with it set too.
  bool allowDifferentHeader;
  std::optional<FailureKind> kind;  // none: the pair may be merged
  // Not read when kind is empty, because the test returns first; such cases leave it
  // value-initialized.
  FileRole role;
  std::string reason;  // what DescribeFailure says after the file names

  friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class Pairs : public ::testing::TestWithParam<PairCase> {};

// Checks the refusal in full: whether there is one, its kind, the file it is attributed to and the
// end of the message the user reads.
TEST_P(Pairs, AreRefusedOnlyForWhatTheirTextSays) {
  const PairCase& c = GetParam();
  TempDir dir;
  WriteBytes(dir / "origem.txt", c.origin);
  WriteBytes(dir / "secundario.txt", c.secondary);
  const auto refusal = MergePairRefusal(
      dir / "origem.txt", dir / "secundario.txt", c.allowDifferentHeader);
  // An assertion rather than an expectation, since the lines below dereference both optionals.
  // After it, a missing refusal also means that the case expected none.
  ASSERT_EQ(refusal.has_value(), c.kind.has_value())
      << (refusal ? DescribeFailure(*refusal) : "no refusal");
  if (!refusal) return;
  EXPECT_EQ(refusal->kind, *c.kind);
  // A company mismatch concerns both files but is reported under the origin, even where the
  // message says that the secondary is the one in UTF-8.
  EXPECT_EQ(refusal->role, c.role);
  const std::string text = DescribeFailure(*refusal);
  // Compares just the end of the message, since what comes before holds the paths of a temporary
  // folder that differ from run to run.
  EXPECT_TRUE(text.ends_with("\": " + c.reason + ".")) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, Pairs,
    ::testing::Values(
        PairCase{"Windows1252SameCompany", kSame, kSame, false, {}, {}, ""},
        PairCase{"Windows1252OtherCompany", kSame, kOther, false,
                 FailureKind::DifferentCompany, FileRole::Origin, kCnpjs},
        PairCase{"MarkedSecondaryOfAnotherCompany", kSame, kMark + kOther,
                 false, FailureKind::DifferentCompany, FileRole::Origin,
                 "o arquivo SECUNDÁRIO está em UTF-8, com a marca BOM no "
                 "início; " +
                     kCnpjs},
        PairCase{"MarkedUtf8SecondaryOfAnotherCompany", kSame,
                 kMark + AsUtf8(kOther), false, FailureKind::DifferentCompany,
                 FileRole::Origin,
                 "o arquivo SECUNDÁRIO está em UTF-8, com a marca BOM no "
                 "início; " +
                     kCnpjs},
        PairCase{
            "MarkedOriginSameCompany", kMark + kSame, kSame, false, {}, {}, ""},
        PairCase{"MarkedUtf8OriginOfAnotherCompany", kMark + AsUtf8(kSame),
                 kOther, false, FailureKind::DifferentCompany, FileRole::Origin,
                 "o arquivo ORIGEM está em UTF-8, com a marca BOM no início; " +
                     kCnpjs},
        // The period after the accented name reads as it stands.
        PairCase{"Utf8SecondarySameCompany",
                 kSame,
                 AsUtf8(kSame),
                 false,
                 {},
                 {},
                 ""},
        PairCase{"Utf8SecondaryOfAnotherCompany", kSame, AsUtf8(kOther), false,
                 FailureKind::DifferentCompany, FileRole::Origin,
                 "o arquivo SECUNDÁRIO está em UTF-8; " + kCnpjs},
        PairCase{"BothInUtf8OfTwoCompanies", AsUtf8(kSame), AsUtf8(kOther),
                 false, FailureKind::DifferentCompany, FileRole::Origin,
                 "o arquivo ORIGEM está em UTF-8 e o arquivo SECUNDÁRIO está "
                 "em UTF-8; " +
                     kCnpjs},
        PairCase{
            "Utf8OtherCompanyAllowed", kSame, AsUtf8(kOther), true, {}, {}, ""},
        PairCase{"Utf16Origin", AsUtf16(kSame, true), kSame, false,
                 FailureKind::Utf16Text, FileRole::Origin, kUtf16Reason},
        PairCase{"Utf16SecondaryWithoutMark", kSame, AsUtf16(kSame, false),
                 false, FailureKind::Utf16Text, FileRole::Secondary,
                 kUtf16Reason},
        PairCase{"Utf16BigEndianSecondaryAllowed", kSame,
                 AsUtf16(kSame, true, true), true, FailureKind::Utf16Text,
                 FileRole::Secondary, kUtf16Reason},
        PairCase{"Utf16BigEndianOriginWithoutMark", AsUtf16(kSame, false, true),
                 kSame, true, FailureKind::Utf16Text, FileRole::Origin,
                 kUtf16Reason},
        PairCase{"BinarySecondary", kSame,
                 std::string("PK\x03\x04\x14\0\0\0\x08\0", 10), true,
                 FailureKind::BinaryData, FileRole::Secondary,
                 "o arquivo é binário (tem bytes nulos), não um arquivo texto "
                 "SINTEGRA"},
        PairCase{"EmptySecondary", kSame, "", false, FailureKind::EmptyFile,
                 FileRole::Secondary, "o arquivo está vazio"},
        PairCase{"EmptySecondaryAllowed", kSame, "", true,
                 FailureKind::EmptyFile, FileRole::Secondary,
                 "o arquivo está vazio"},
        // Its first line is text; its data comes before its record lines.
        PairCase{"PdfSecondary", kSame, PdfLike(), true,
                 FailureKind::BinaryData, FileRole::Secondary,
                 "o arquivo é binário (tem bytes nulos), não um arquivo texto "
                 "SINTEGRA"},
        PairCase{"SecondaryWithoutAnyRecordLine", kSame, "abc\r\nxyz\r\n",
                 false, FailureKind::NotRecordFile, FileRole::Secondary,
                 "nenhuma linha é de um tipo de registro SINTEGRA; agrupá-lo "
                 "daria uma cópia da origem"}),
    [](const auto& info) { return std::string(info.param.name); });

// No refusal does not mean that both files can be opened: a caller must still handle the merge's
// own failure for a missing file.
TEST(PairGuard, AMissingSecondaryIsLeftToTheMergeToName) {
  TempDir dir;
  WriteBytes(dir / "o.txt", kSame);
  EXPECT_FALSE(MergePairRefusal(dir / "o.txt", dir / "nada.txt", false));
}

// HeaderDifferences mentions the encoding only along with a real difference. With the same mark
// and an equal company the list is empty, so no question arises from the encoding alone.
TEST(PairGuard, TheWindowsQuestionNamesTheUtf8File) {
  TempDir dir;
  WriteBytes(dir / "o.txt", kSame);
  WriteBytes(dir / "s.txt", kMark + kOther);
  EXPECT_EQ(DifferencesText(HeaderDifferences(dir / "o.txt", dir / "s.txt")),
            "o arquivo SECUNDÁRIO está em UTF-8, com a marca BOM no início; "
            "CNPJ 12345678000195 na ORIGEM e 11222333000181 no SECUNDÁRIO");
  // Overwrites the secondary, leaving the mark as the one thing that sets it apart from the
  // origin.
  WriteBytes(dir / "s.txt", kMark + kSame);
  EXPECT_TRUE(HeaderDifferences(dir / "o.txt", dir / "s.txt").empty());
}

}  // namespace
}  // namespace calvetor
