// Files that are not what they should be, merged by the engine: random
// bytes, UTF-16, NUL bytes, lines of 0, 1, 31, 32 and 33 bytes around the
// 32-character product key, nothing but line breaks, lines at the length
// limit. Each is refused with its reason or merged by the rules, and every
// line read is either written or counted as left out.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/record_lines.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
using Lines = std::vector<std::string>;

// Lines as the merge reads them: CR LF, CR and LF each end one.
std::uint64_t CountLines(std::string_view bytes) {
  std::uint64_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' ||
        (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
      ++lines;
    }
  }
  const bool lastBroken =
      !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
  return lines + (bytes.empty() || lastBroken ? 0 : 1);
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// UTF-16LE with its byte-order mark, as some editors save text.
std::string Utf16(std::string_view text) {
  std::string bytes = "\xff\xfe";
  for (const char c : text) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

struct Refusal {
  FailureKind kind;
  FileRole role;
  std::uint64_t line;
};

struct BadInputCase {
  const char* name;
  std::string origin;
  std::string secondary;
  std::optional<Refusal> refusal;
  // What a merge must give: the lines before the totals, and the
  // secondary's lines left out as of no known type and as not merged.
  std::optional<Lines> written;
  std::optional<std::uint64_t> secondaryUnknown;
  std::optional<std::uint64_t> secondaryNotMerged;

  friend void PrintTo(const BadInputCase& c, std::ostream* os) {
    *os << c.name;
  }
};

BadInputCase Refused(const char* name, std::string origin,
                     std::string secondary, Refusal refusal) {
  return {name, std::move(origin), std::move(secondary), refusal, {}, {}, {}};
}

BadInputCase Merged(const char* name, std::string origin, std::string secondary,
                    std::optional<Lines> written = {},
                    std::optional<std::uint64_t> unknown = {},
                    std::optional<std::uint64_t> notMerged = {}) {
  return {name,     std::move(origin),  std::move(secondary),
          {},       std::move(written), unknown,
          notMerged};
}

class BadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, IsRefusedOrMergedWithEveryLineAccountedFor) {
  const BadInputCase& c = GetParam();
  TempDir dir;
  const MergeResult result = MergeBytes(dir, c.origin, c.secondary);
  const MergeOutcome& outcome = result.outcome;
  if (c.refusal) {
    ASSERT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.failure->kind, c.refusal->kind)
        << DescribeFailure(*outcome.failure);
    EXPECT_EQ(outcome.failure->role, c.refusal->role);
    EXPECT_EQ(outcome.failure->line, c.refusal->line);
    EXPECT_EQ(dir.entries(), (Lines{"origem.txt", "secundario.txt"}));
    return;
  }
  ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
  const Lines body = WithoutTotals(result.lines);
  if (c.written) {
    EXPECT_EQ(body, *c.written);
  }
  if (c.secondaryUnknown) {
    EXPECT_EQ(outcome.secondaryLeftOut.unknownType, *c.secondaryUnknown);
  }
  if (c.secondaryNotMerged) {
    const LeftOutTally& tally = outcome.secondaryLeftOut;
    EXPECT_EQ(tally.companyRecords + tally.totals + tally.empty,
              *c.secondaryNotMerged);
  }
  std::uint64_t writtenOnce = 0;
  for (const std::uint64_t lines : outcome.secondaryShared.sameLineLeftOut) {
    writtenOnce += lines;
  }
  EXPECT_EQ(body.size() + outcome.originLeftOut.total() +
                outcome.secondaryLeftOut.total() + writtenOnce,
            CountLines(c.origin) + CountLines(c.secondary))
      << "a line was neither written nor reported as left out";
  for (const std::string& totals : TotalsOf(result.lines))
    EXPECT_EQ(totals.size(), 126u);
}

const std::string kOrigin = CrLf({Header10(), Header11(), Rec("54o")});
const std::string kKey32 = "75" + std::string(30, 'A');  // a whole product key
const std::string kKey31 = "75" + std::string(29, 'C');  // a short line's key

INSTANTIATE_TEST_SUITE_P(
    Files, BadInput,
    ::testing::Values(
        Refused("RandomBytesAsOrigin", RandomBytes(1 << 20, 3), kOrigin,
                {FailureKind::MissingHeader, FileRole::Origin, 0}),
        // Whatever the random lines hold, each is written or reported.
        Merged("RandomBytesAsSecondary", kOrigin, RandomBytes(1 << 20, 7)),
        Refused("Utf16Origin", Utf16(CrLf({Header10(), Rec("54o")})), "",
                {FailureKind::MissingHeader, FileRole::Origin, 0}),
        // Every UTF-16 line starts with a NUL or the byte-order mark.
        Merged("Utf16Secondary", kOrigin, Utf16("54abc\r\n54def\r\n"),
               Lines{Header10(), Header11(), Rec("54o")}, 5, 0),
        Merged("NulBytesInLines",
               CrLf({Header10(), std::string("50\0\0x\0", 6)}),
               CrLf({std::string("54\0abc", 6), std::string(3, '\0')}),
               Lines{Header10(), std::string("50\0\0x\0", 6),
                     std::string("54\0abc", 6)},
               1, 0),
        Refused("OriginOfNulBytesOnly", std::string(4096, '\0'), "",
                {FailureKind::MissingHeader, FileRole::Origin, 0}),
        Merged("LinesAroundTheProductKey",
               CrLf({Header10(), kKey32, kKey31,
                     "88" + std::string(13, ' ') + "Se"}),
               CrLf({"", "7", kKey32 + "x", kKey32.substr(0, 31),
                     kKey32.substr(0, 31) + "B", kKey31, kKey31 + "D", "88",
                     "88Sem"}),
               Lines{Header10(), kKey32, kKey31, kKey32.substr(0, 31),
                     kKey32.substr(0, 31) + "B", kKey31 + "D",
                     "88" + std::string(13, ' ') + "Se", "88", "88Sem"},
               1, 1),
        Refused("OriginOfLineBreaksOnly", "\r\n\r\n\n\r", "",
                {FailureKind::MissingHeader, FileRole::Origin, 0}),
        Merged("SecondaryOfLineBreaksOnly", kOrigin, "\r\n\r\n\n\r",
               Lines{Header10(), Header11(), Rec("54o")}, 0, 4),
        Merged("LineAtTheLengthLimit", kOrigin,
               CrLf({"54" + std::string(65'534, 'x')}),
               Lines{Header10(), Header11(), Rec("54o"),
                     "54" + std::string(65'534, 'x')}),
        Refused("OriginLineOneByteTooLong",
                CrLf({Header10(), Rec("54o"), "54" + std::string(65'535, 'x')}),
                "", {FailureKind::LineTooLong, FileRole::Origin, 3})),
    [](const auto& info) { return std::string(info.param.name); });

// Two copies of one file: everything doubles but the company records, the
// product already known and the type-88 line marked "Sem".
TEST(SameBytesTwice, MergesWithItsCopy) {
  TempDir dir;
  const std::string file =
      CrLf({Header10(), Header11(), Rec("50a"), Rec("54a"), Rec("75k"),
            Rec("88b"), Rec("88" + std::string(14, 'x') + "Sem")});
  WriteBytes(dir / "mesmo.txt", file);
  WriteBytes(dir / "copia.txt", file);
  const MergeOutcome outcome = RunMerge({dir / "mesmo.txt", dir / "copia.txt",
                                         dir / "destino.txt", ExcludedType{}});
  ASSERT_TRUE(outcome.succeeded()) << DescribeFailure(*outcome.failure);
  EXPECT_EQ(WithoutTotals(SplitCrLf(ReadBytes(dir / "destino.txt"))),
            (Lines{Header10(), Header11(), Rec("50a"), Rec("54a"), Rec("75k"),
                   Rec("88b"), Rec("88" + std::string(14, 'x') + "Sem"),
                   Rec("88b")}));
  EXPECT_EQ(outcome.secondaryLeftOut.companyRecords, 2u);
  EXPECT_EQ(outcome.secondaryLeftOut.duplicateProductCode, 1u);
  EXPECT_EQ(outcome.secondaryLeftOut.type88Sem, 1u);
  EXPECT_EQ(ReadBytes(dir / "mesmo.txt"), file);
}

}  // namespace
}  // namespace calvetor
