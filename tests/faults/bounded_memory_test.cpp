// Inputs far larger than memory should matter: a 100 MB file without a
// line break, a 100 MB file of good lines, random bytes. The program runs
// under an address-space limit a fraction of the inputs' size; only the
// origin's product codes may grow with the input, and when they outgrow
// the memory the run ends with a sentence, not a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Runs the program under a 64 MiB address-space limit against generated files, most of them larger
// than that limit. The inputs are written once, piece by piece, and shared by the tests, which
// only read them; each test writes to a folder of its own. Every run goes through limited(), so
// the limit holds for the child process and not for the test. The checks cover the exit code, the
// message or the counts, and what is left in the output folder.
constexpr std::uint64_t kAddressSpace = 64ull << 20;
constexpr std::size_t kHundredMegabytes = 100'000'000;
// Comes to 102,400,000 bytes, line breaks included.
constexpr std::size_t kLargeSecondaryLines = 800'000;  // 128 bytes each

// Writes `total` bytes made by `chunk(i)` without holding them in memory.
template <typename Chunk>
void WriteLarge(const fs::path& path, std::size_t chunks, Chunk&& chunk) {
  std::ofstream out(path, std::ios::binary);
  for (std::size_t i = 0; i < chunks; ++i) out << chunk(i);
  ASSERT_TRUE(out.good()) << path;
}

class BoundedMemory : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    files = std::make_unique<TempDir>();
    WriteBytes(*files / "Origem.txt",
               CrLf({Header10(), Header11(), Rec("54o")}));
    const std::string noBreak(kHundredMegabytes / 100, 'A');
    WriteLarge(*files / "Sem quebras.txt", 100,
               [&](std::size_t) { return noBreak; });
    WriteLarge(*files / "Grande.txt", kLargeSecondaryLines / 1000,
               [](std::size_t i) {
                 return NumberedLines(i % 2 == 0 ? "54" : "75", 1000);
               });
    std::mt19937 random(20261130);
    WriteLarge(*files / "Aleatório.txt", 32, [&](std::size_t) {
      std::string bytes(1 << 20, '\0');
      // Without a NUL, which would make it data the guard refuses
      // unread: random text, lines of any type, merged.
      for (char& byte : bytes) byte = static_cast<char>(random() % 255 + 1);
      return bytes;
    });
    // Distinct product codes, many more than the limit lets the origin hold.
    WriteLarge(*files / "Muitos produtos.txt", 3'000, [](std::size_t i) {
      std::string lines = i == 0 ? CrLf({Header10()}) : "";
      char line[40];
      for (int j = 0; j < 1000; ++j) {
        std::snprintf(line, sizeof line, "7520261101%022zu*\r\n", i * 1000 + j);
        lines += line;
      }
      return lines;
    });
  }
  static void TearDownTestSuite() { files.reset(); }

  static ProgramResult limited(const std::vector<std::string>& arguments) {
    ChildLimits limits;
    limits.addressSpaceBytes = kAddressSpace;
    return RunCli(arguments, limits);
  }
  static std::string in(const char* name) { return (*files / name).string(); }

  static std::unique_ptr<TempDir> files;
  TempDir output;
};

std::unique_ptr<TempDir> BoundedMemory::files;

TEST_F(BoundedMemory, LineWithoutEndIsRefusedInEveryRole) {
  // Starts with the quote that closes the path. The line number is 1 because the whole file is a
  // single line.
  const std::string tooLong =
      "\", linha 1: a linha tem mais de 65.536 caracteres, não é um arquivo "
      "SINTEGRA.\n";
  const auto destination = (output / "Novo.txt").string();
  const ProgramResult origin =
      limited({"merge", in("Sem quebras.txt"), in("Origem.txt"), destination});
  EXPECT_EQ(origin.exitCode, 1);
  EXPECT_EQ(origin.err,
            "Erro no arquivo ORIGEM \"" + in("Sem quebras.txt") + tooLong);

  const ProgramResult secondary =
      limited({"merge", in("Origem.txt"), in("Sem quebras.txt"), destination});
  EXPECT_EQ(secondary.exitCode, 1);
  EXPECT_EQ(secondary.err,
            "Erro no arquivo SECUNDÁRIO \"" + in("Sem quebras.txt") + tooLong);

  const ProgramResult merged = limited({"remove-51", in("Sem quebras.txt")});
  EXPECT_EQ(merged.exitCode, 1);
  EXPECT_EQ(merged.err,
            "Erro no arquivo AGRUPADO \"" + in("Sem quebras.txt") + tooLong);
  // None of the three refusals may leave a file, not even a partial one. The first two runs can
  // share a destination because neither creates it.
  EXPECT_TRUE(output.entries().empty());
  EXPECT_EQ(fs::file_size(in("Sem quebras.txt")), kHundredMegabytes);
}

TEST_F(BoundedMemory, LargeFileIsMergedAndCopiedWithinTheLimit) {
  const auto destination = output / "Agrupado.txt";
  const ProgramResult merge = limited(
      {"merge", in("Origem.txt"), in("Grande.txt"), destination.string()});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  EXPECT_NE(merge.out.find("registro 54: 400.001\n"), std::string::npos)
      << merge.out;
  EXPECT_NE(merge.out.find("registro 75: 400.000\n"), std::string::npos)
      << merge.out;
  // Header lines, the origin's line, the secondary's lines and one totals line.
  EXPECT_EQ(fs::file_size(destination), (3 + kLargeSecondaryLines + 1) * 128);

  const ProgramResult removal = limited({"remove-51", destination.string()});
  ASSERT_EQ(removal.exitCode, 0) << removal.err;
  EXPECT_EQ(fs::file_size(output / "Agrupado Sem Registro 51.txt"),
            fs::file_size(destination));
}

// Two byte values in 256 end a line, so random lines average about 128 bytes and one beyond the
// 65,536 limit is not to be expected. The merge therefore succeeds and reports the unknown types.
TEST_F(BoundedMemory, RandomBytesAreMergedWithinTheLimit) {
  const auto destination = output / "Agrupado.txt";
  const ProgramResult merge = limited(
      {"merge", in("Origem.txt"), in("Aleatório.txt"), destination.string()});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  EXPECT_NE(merge.out.find("SECUNDÁRIO, tipo de registro desconhecido: "),
            std::string::npos)
      << merge.out;
  EXPECT_EQ(output.entries(), std::vector<std::string>{"Agrupado.txt"});
}

TEST_F(BoundedMemory, ProductCodesBeyondTheMemoryEndTheRunCleanly) {
  if (!AddressSpaceLimitUsable()) {
    GTEST_SKIP()
        << "sanitizer builds reserve terabytes of address space, so no "
           "address-space limit can make this run out of memory";
  }
  const auto destination = output / "Agrupado.txt";
  // The file with many codes must be the origin, whose codes are the ones kept in memory; the
  // message then has to name that role.
  const ProgramResult merge = limited({"merge", in("Muitos produtos.txt"),
                                       in("Origem.txt"), destination.string()});
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_EQ(merge.err,
            FailureLine("ORIGEM", in("Muitos produtos.txt"),
                        "memória insuficiente para processar o arquivo"));
  EXPECT_TRUE(output.entries().empty());
}

}  // namespace
}  // namespace calvetor
