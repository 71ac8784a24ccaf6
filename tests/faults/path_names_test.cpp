// Names as users type them: blanks inside, in front and behind, accents in
// UTF-8 and in the old single-byte code page, in folders and in files. The
// program writes exactly the names it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// The strings are raw bytes and need not be valid UTF-8. The four file names of a case must
// differ, since they share one folder.
struct NamesCase {
  const char* name;
  std::string folder;  // holds all the files
  std::string origin;
  std::string secondary;
  std::string destination;
  // Written out in full rather than worked out by the test, so that a change to the program's
  // naming rule shows up here.
  std::string copy;  // the name the copy without type 51 must get

  // GoogleTest finds this by argument-dependent lookup and shows the case's name instead of a dump
  // of its bytes.
  friend void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }
};

// Both inputs hold a type 51 line, so the copy has something to drop from each side of the merge.
const std::string kOrigin =
    CrLf({Header10(), Header11(), Rec("50o"), Rec("51o"), Rec("75k")});
const std::string kSecondary = CrLf({Rec("51s"), Rec("54s"), Rec("75k")});

class OddNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(OddNames, MergeAndCopyGetExactlyTheNamesGiven) {
  const NamesCase& c = GetParam();
  TempDir dir;
  const fs::path folder = dir.path() / c.folder;
  // A case's folder may be nested, as "Arquivos Fiscais/São João" is, so the parents are created
  // too.
  fs::create_directories(folder);
  const fs::path origin = folder / c.origin;
  const fs::path secondary = folder / c.secondary;
  const fs::path destination = folder / c.destination;
  WriteBytes(origin, kOrigin);
  WriteBytes(secondary, kSecondary);

  const ProgramResult merge = RunCli(
      {"merge", origin.string(), secondary.string(), destination.string()});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  // Only the first line is compared: the path must come back byte for byte, blanks at its end
  // included.
  EXPECT_EQ(merge.out.substr(0, merge.out.find('\n')),
            "Arquivo agrupado: " + destination.string());
  const std::string merged = ReferenceMerge(kOrigin, kSecondary);
  EXPECT_EQ(ReadBytes(destination), merged);

  // Works on the file merged above, hence the ASSERT on the merge. Its first output line is the
  // bare path, with no label.
  const ProgramResult removal = RunCli({"remove-51", destination.string()});
  ASSERT_EQ(removal.exitCode, 0) << removal.err;
  EXPECT_EQ(removal.out.substr(0, removal.out.find('\n')),
            (folder / c.copy).string());
  EXPECT_EQ(ReadBytes(folder / c.copy), ReferenceCopyWithout51(merged));

  // The full listing is compared, so a leftover temporary file or an altered name fails. Both
  // lists are sorted because directory_iterator gives no fixed order.
  std::vector<std::string> expected{c.origin, c.secondary, c.destination,
                                    c.copy};
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> present;
  for (const auto& entry : fs::directory_iterator(folder)) {
    present.push_back(entry.path().filename().string());
  }
  std::sort(present.begin(), present.end());
  EXPECT_EQ(present, expected);
  EXPECT_EQ(ReadBytes(origin), kOrigin);
  EXPECT_EQ(ReadBytes(secondary), kSecondary);
}

// A final ".txt", in either case, gives way to " Sem Registro 51.txt"; any other ending is kept.
// So "destino.txt.txt" loses one extension, while "Agrupado.txt " loses none and ends up with two
// blanks before "Sem". In the single-byte names, a hex digit right after an escape such as \xe3
// would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    Names, OddNames,
    ::testing::Values(
        NamesCase{"BlanksAndAccents", "Arquivos Fiscais/São João",
                  "Origem Março.txt", "Secundário Ação.txt",
                  "Agrupado Março 2026.txt",
                  "Agrupado Março 2026 Sem Registro 51.txt"},
        NamesCase{"LeadingAndTrailingBlanks", " pasta com brancos ",
                  " origem.txt", "secundário.txt ", "  agrupado  ",
                  "  agrupado   Sem Registro 51.txt"},
        NamesCase{"BlankAfterTheExtension", "f", "o.txt", "s.txt",
                  "Agrupado.txt ", "Agrupado.txt  Sem Registro 51.txt"},
        NamesCase{"ExtensionInCapitals", "f", "O.TXT", "S.TXT", "AGRUPADO.TXT",
                  "AGRUPADO Sem Registro 51.txt"},
        NamesCase{"SingleByteAccents", "Relat\xf3rios",
                  "Origem S\xe3o Jo\xe3o.txt", "Secund\xe1rio.txt",
                  "Agrupado Mar\xe7o.txt",
                  "Agrupado Mar\xe7o Sem Registro 51.txt"},
        NamesCase{"DotsAndDashes", "-pasta.antiga", "-origem", "..secundario..",
                  "destino.txt.txt", "destino.txt Sem Registro 51.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name that fills a folder entry: the temporary name beside it must not
// be longer than the system allows.
TEST(LongestName, IsWrittenInFull) {
  TempDir dir;
  WriteBytes(dir / "o.txt", kOrigin);
  WriteBytes(dir / "s.txt", kSecondary);
  // 251 + 4 = 255 bytes, the usual limit for one name on Linux file systems.
  const fs::path destination = dir / (std::string(251, 'A') + ".txt");
  const ProgramResult merge =
      RunCli({"merge", (dir / "o.txt").string(), (dir / "s.txt").string(),
              destination.string()});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  EXPECT_EQ(ReadBytes(destination), ReferenceMerge(kOrigin, kSecondary));
  // The two inputs and the destination; a temporary file left behind would make four.
  EXPECT_EQ(dir.entries().size(), 3u);
}

}  // namespace
}  // namespace calvetor
