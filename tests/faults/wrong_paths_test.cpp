// Paths that name the wrong thing: a folder, a missing folder, a pipe or a
// device instead of a file, and destinations that name an input. Each is
// refused with its reason, without waiting forever and without a trace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_child.hpp"
#include "support/fault_files.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// These reasons carry no final period because Line() adds it. The test compares stderr as a whole,
// so a change of one letter in the program's wording fails each case that uses the constant.
constexpr const char* kFolder = "o caminho é de uma pasta, não de um arquivo";
constexpr const char* kNotAFile = "o caminho não é de um arquivo comum";
constexpr const char* kExists = "o arquivo já existe e não será substituído";
constexpr const char* kBadName = "nome de arquivo inválido";
// The longest name a folder entry may have, and one byte more.
const std::string kLongestName = std::string(251, 'A') + ".txt";
// 252 letters and the 4 of ".txt" make 256 bytes, while kLongestName has 251 + 4 = 255.
const std::string kTooLongName = std::string(252, 'B') + ".txt";

// One run of the program and the refusal it must give. The temporary folder is not known when the
// table is built, so paths are written with a mark that InFolder() fills in later.
struct WrongPathCase {
  // Also becomes the test's name in gtest, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  std::vector<std::string> arguments;  // "{}" stands for the test's folder
  std::string message;  // the whole line on stderr, same notation

  // gtest finds this function by the type of its argument and prints the case's name in a failure;
  // without it, gtest would dump the object's bytes.
  friend void PrintTo(const WrongPathCase& c, std::ostream* os) {
    *os << c.name;
  }
};

// Replaces the marks one by one until none is left: with the folder /tmp/x,
// "{}/Pasta/../Origem.txt" becomes "/tmp/x/Pasta/../Origem.txt". Text without a mark, such as
// "/dev/zero" or "", comes back unchanged. The search restarts at the beginning each time, so the
// folder's own path must not hold "{}".
std::string InFolder(const fs::path& folder, std::string text) {
  for (std::size_t at = text.find("{}"); at != std::string::npos;
       at = text.find("{}")) {
    text.replace(at, 2, folder.string());
  }
  return text;
}

// Builds the line for a refusal about a single file: "ORIGEM", "/dev/zero" and kNotAFile give:
// Erro no arquivo ORIGEM "/dev/zero": o caminho não é de um arquivo comum. The path may still hold
// "{}". Refusals that name two files are written out in the table instead.
std::string Line(const char* role, const std::string& path,
                 const char* reason) {
  return "Erro no arquivo " + std::string(role) + " \"" + path +
         "\": " + reason + ".\n";
}

// gtest makes a new fixture for each case, so each run starts from its own folder with the same
// set of files, and one case cannot disturb the next.
class WrongPath : public ::testing::TestWithParam<WrongPathCase> {
 protected:
  void SetUp() override {
    WriteBytes(dir / "Origem.txt", CrLf({Header10(), Rec("50o")}));
    // This file has no type 10 record at its start, which is what MergedFileIsNoRecordFile relies
    // on when it hands the file to remove-51.
    WriteBytes(dir / "Secundário.txt", CrLf({Rec("54s")}));
    WriteBytes(dir / "Vazio.txt", "");
    fs::create_directory(dir / "Pasta");
    // A second name for the origin: one case gives it as the destination, another as the secondary
    // input, and both must be seen through to the real file.
    fs::create_symlink(dir / "Origem.txt", dir / "Atalho.txt");
    // A fatal failure here keeps the test's body from running; without the pipe, its cases would
    // only meet a missing file.
    ASSERT_EQ(::mkfifo((dir / "Fila").c_str(), 0644), 0);
    // Has to exist and start with a header, so that CopyNameTooLong is refused for the copy's name
    // and not for its input.
    WriteBytes(dir / kLongestName, CrLf({Header10(), Rec("51o")}));
  }

  // Runs the program; should it open the pipe, the test opens the other
  // end and closes it at once, so that the program reads an end instead of
  // waiting forever for a writer.
  ProgramResult runWithoutHanging(const std::vector<std::string>& arguments) {
    CliChild child(arguments);
    pollfd ended{child.endedDescriptor(), POLLIN, 0};
    // poll() gives 0 only when 50 ms pass without an event, so the loop tries the pipe about
    // twenty times a second until the child's descriptor reports its end.
    while (::poll(&ended, 1, 50) == 0) {
      // With O_NONBLOCK, opening a pipe for writing fails at once when nobody reads it. Without
      // the flag the test itself would block here in the normal case, where the program never
      // opens the pipe.
      const int writer = ::open((dir / "Fila").c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) {
        // A successful open proves that a reader has the pipe open. It is recorded because the
        // program may still go on to print the right refusal, and the test must fail all the same.
        pipeOpened = true;
        ::close(writer);
      }
    }
    return child.wait();
  }

  TempDir dir;
  // Stays false in cases that do not name the pipe, so the same check can run for the whole table.
  bool pipeOpened = false;
};

TEST_P(WrongPath, IsRefusedWithItsReasonAndLeavesNoTrace) {
  const WrongPathCase& c = GetParam();
  std::vector<std::string> arguments;
  for (const std::string& argument : c.arguments) {
    arguments.push_back(InFolder(dir.path(), argument));
  }
  // Taken after SetUp() has laid out the files and just before the run, so a temporary file left
  // behind or a changed input shows up as a difference in the last check.
  const auto before = Snapshot(dir.path());
  const ProgramResult result = runWithoutHanging(arguments);
  EXPECT_EQ(result.exitCode, 1) << result.out;
  EXPECT_EQ(result.out, "");
  // Equality, not a search: a second message or an extra warning on stderr fails the case too.
  EXPECT_EQ(result.err, InFolder(dir.path(), c.message));
  EXPECT_FALSE(pipeOpened) << "the program opened a pipe as a file";
  EXPECT_EQ(Snapshot(dir.path()), before);
}

// CopyNameTooLong: the 251 letters, the 16 characters of " Sem Registro 51" and ".txt" make 271
// bytes, over the 255 an entry may have. The null device reads as empty, yet its cases expect
// kNotAFile and not the message for an empty file, so the kind of file must be judged before its
// content. /dev/zero and /dev/urandom never end, so a program that read them first would not
// return.
INSTANTIATE_TEST_SUITE_P(
    Paths, WrongPath,
    ::testing::Values(
        WrongPathCase{
            "DestinationFolderMissing",
            {"merge", "{}/Origem.txt", "{}/Secundário.txt",
             "{}/Falta/Novo.txt"},
            Line("DESTINO", "{}/Falta/Novo.txt", "pasta não encontrada")},
        WrongPathCase{
            "DestinationUnderAFile",
            {"merge", "{}/Origem.txt", "{}/Secundário.txt",
             "{}/Origem.txt/Novo.txt"},
            Line("DESTINO", "{}/Origem.txt/Novo.txt", "pasta não encontrada")},
        WrongPathCase{
            "DestinationIsAFolder",
            {"merge", "{}/Origem.txt", "{}/Secundário.txt", "{}/Pasta"},
            Line("DESTINO", "{}/Pasta", kFolder)},
        WrongPathCase{
            "DestinationIsTheOrigin",
            {"merge", "{}/Origem.txt", "{}/Secundário.txt", "{}/Origem.txt"},
            Line("DESTINO", "{}/Origem.txt", kExists)},
        WrongPathCase{"DestinationIsTheSecondary",
                      {"merge", "{}/Origem.txt", "{}/Secundário.txt",
                       "{}/Secundário.txt"},
                      Line("DESTINO", "{}/Secundário.txt", kExists)},
        WrongPathCase{"DestinationIsTheOriginByAnotherWay",
                      {"merge", "{}/Origem.txt", "{}/Secundário.txt",
                       "{}/Pasta/../Origem.txt"},
                      Line("DESTINO", "{}/Pasta/../Origem.txt", kExists)},
        WrongPathCase{
            "DestinationIsALinkToTheOrigin",
            {"merge", "{}/Origem.txt", "{}/Secundário.txt", "{}/Atalho.txt"},
            Line("DESTINO", "{}/Atalho.txt", kExists)},
        WrongPathCase{"DestinationWithoutName",
                      {"merge", "{}/Origem.txt", "{}/Secundário.txt", ""},
                      Line("DESTINO", "", "nome de arquivo inválido")},
        WrongPathCase{"DestinationNameTooLong",
                      {"merge", "{}/Origem.txt", "{}/Secundário.txt",
                       "{}/" + kTooLongName},
                      Line("DESTINO", "{}/" + kTooLongName, kBadName)},
        // The copy's name adds its suffix to a name that already fills the
        // entry.
        WrongPathCase{
            "CopyNameTooLong",
            {"remove-51", "{}/" + kLongestName},
            Line("SEM REGISTRO 51",
                 "{}/" + kLongestName.substr(0, 251) + " Sem Registro 51.txt",
                 kBadName)},
        WrongPathCase{"OriginIsAPipe",
                      {"merge", "{}/Fila", "{}/Secundário.txt", "{}/Novo.txt"},
                      Line("ORIGEM", "{}/Fila", kNotAFile)},
        WrongPathCase{"SecondaryIsAPipe",
                      {"merge", "{}/Origem.txt", "{}/Fila", "{}/Novo.txt"},
                      Line("SECUNDÁRIO", "{}/Fila", kNotAFile)},
        WrongPathCase{
            "OriginIsAnEndlessDevice",
            {"merge", "/dev/zero", "{}/Secundário.txt", "{}/Novo.txt"},
            Line("ORIGEM", "/dev/zero", kNotAFile)},
        WrongPathCase{"SecondaryIsAnEndlessDevice",
                      {"merge", "{}/Origem.txt", "/dev/urandom", "{}/Novo.txt"},
                      Line("SECUNDÁRIO", "/dev/urandom", kNotAFile)},
        WrongPathCase{"SecondaryIsTheNullDevice",
                      {"merge", "{}/Origem.txt", "/dev/null", "{}/Novo.txt"},
                      Line("SECUNDÁRIO", "/dev/null", kNotAFile)},
        WrongPathCase{
            "SecondaryIsTheOriginThroughALink",
            {"merge", "{}/Origem.txt", "{}/Atalho.txt", "{}/Novo.txt"},
            "Erro nos arquivos ORIGEM \"{}/Origem.txt\" e SECUNDÁRIO "
            "\"{}/Atalho.txt\": os dois são o mesmo arquivo.\n"},
        WrongPathCase{
            "SecondaryIsTheOriginByAnotherWay",
            {"merge", "{}/Origem.txt", "{}/Pasta/../Origem.txt", "{}/Novo.txt"},
            "Erro nos arquivos ORIGEM \"{}/Origem.txt\" e SECUNDÁRIO "
            "\"{}/Pasta/../Origem.txt\": os dois são o mesmo arquivo.\n"},
        WrongPathCase{
            "MergedFileIsMissing",
            {"remove-51", "{}/Sumiu.txt"},
            Line("AGRUPADO", "{}/Sumiu.txt", "arquivo não encontrado")},
        WrongPathCase{"MergedFileIsAFolder",
                      {"remove-51", "{}/Pasta"},
                      Line("AGRUPADO", "{}/Pasta", kFolder)},
        WrongPathCase{"MergedFileIsAPipe",
                      {"remove-51", "{}/Fila"},
                      Line("AGRUPADO", "{}/Fila", kNotAFile)},
        WrongPathCase{"MergedFileIsEmpty",
                      {"remove-51", "{}/Vazio.txt"},
                      Line("AGRUPADO", "{}/Vazio.txt", "o arquivo está vazio")},
        WrongPathCase{"MergedFileIsNoRecordFile",
                      {"remove-51", "{}/Secundário.txt"},
                      Line("AGRUPADO", "{}/Secundário.txt",
                           "o arquivo não começa por um registro tipo 10, "
                           "não é um arquivo SINTEGRA")},
        WrongPathCase{"MergedFileIsTheNullDevice",
                      {"remove-51", "/dev/null"},
                      Line("AGRUPADO", "/dev/null", kNotAFile)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvetor
