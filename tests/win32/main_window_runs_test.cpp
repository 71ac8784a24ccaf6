// The window's clicks end to end on real files: a merge, the copy without
// type 51, a refused destination, a missing input, the dialogs.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "flow/window_texts.hpp"
#include "support/temp_dir.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// Each test gets a new folder with its own copies of the samples, so it may change them freely.
// The folder is declared first: the paths and the harness are built from it, and it is removed
// only after the harness is gone.
class Win32WindowRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(CALVETOR_SAMPLES) / "origem.txt", origin);
    fs::copy_file(fs::path(CALVETOR_SAMPLES) / "secundario.txt", secondary);
  }
  void pickBoth() {
    harness.pick(Control::CmdProcurar1, origin);
    harness.pick(Control::CmdProcurar2, secondary);
  }
  bool shown(Control control) const {
    return IsWindowVisible(harness.handle(control));
  }
  bool enabled(Control control) const {
    return IsWindowEnabled(harness.handle(control));
  }

  TempDir dir;
  fs::path origin = dir / "Origem Março.txt";
  fs::path secondary = dir / "Secundário.txt";
  WindowHarness harness{{}, dir.path()};
};

// The sample pair with a warning on an early line of the secondary (the
// reserved end of its 60M filled) and an error on a later one (its 88EAN
// of an EAN version that does not exist).
void SpoilSecondary(const fs::path& secondary) {
  std::string bytes = ReadBytes(secondary);
  // The search includes the CR LF so that it matches only at the start of a line; adding 2 steps
  // over it to the line's first character.
  const std::size_t printer = bytes.find("\r\n60M") + 2;
  bytes[printer + 125] = 'X';
  const std::size_t ean = bytes.find("\r\n88EAN13") + 2;
  // "88EAN" is five characters long, so the two digits after it change from 13 to 78.
  bytes.replace(ean + 5, 2, "78");
  WriteBytes(secondary, bytes);
}

TEST_F(Win32WindowRuns, MergesAValidPairThenWritesTheCopyWithoutType51) {
  pickBoth();
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");
  harness.click(Control::CmdExecutar);
  ASSERT_EQ(harness.messages.shown.size(), 1u);
  const std::string clean = "\n\nVerificação: nenhum erro";
  // rfind with position 0 can match only at the very start, so this tests how the message begins
  // and leaves the rest open.
  EXPECT_EQ(harness.lastMessage().rfind(
                std::string(kMergeSucceededMessage) + clean, 0),
            0u)
      << harness.lastMessage();
  EXPECT_NE(harness.messages.shown.back().style, MessageStyle::Warning);
  // Works on the file just merged, so it has to come after the merge.
  harness.click(Control::CmdExcluir);
  EXPECT_EQ(harness.lastMessage().rfind(
                std::string(kRecord51RemovedMessage) + clean, 0),
            0u)
      << harness.lastMessage();
}

TEST_F(Win32WindowRuns, MergesThenWritesTheCopyWithoutType51) {
  // The file is spoiled before it is picked, so the window never works with the valid version.
  SpoilSecondary(secondary);
  pickBoth();
  EXPECT_EQ(harness.text(harness.handle(Control::TxtCaminho1)),
            origin.wstring());
  harness.type(Control::TxtNomeArqDestino, L"Agrupado São João");
  harness.click(Control::CmdExecutar);

  ASSERT_EQ(harness.messages.shown.size(), 1u);
  // The pair merges into a file the validator refuses: written, but said
  // so under the warning icon, errors first.
  const std::string checked = "\n\nVerificação: ";
  const std::string message = harness.lastMessage();
  EXPECT_EQ(message.rfind(std::string(kMergeRejectedMessage) + checked, 0), 0u)
      << message;
  // A text that is not found gives npos, the largest value, so this also fails when no error is
  // listed.
  EXPECT_LT(message.find(": erro "), message.find(": aviso ")) << message;
  EXPECT_EQ(harness.messages.shown.back().style, MessageStyle::Warning);
  // The message box must belong to the main window, or it could end up behind it.
  EXPECT_EQ(harness.messages.owners.back(), harness.window().handle());
  EXPECT_TRUE(fs::exists(dir / "Agrupado São João.txt"));
  EXPECT_TRUE(shown(Control::CmdExcluir));
  // After a merge the buttons change roles: CmdExcluir appears and CmdExecutar is locked, although
  // the validator refused the result.
  EXPECT_FALSE(enabled(Control::CmdExecutar));
  EXPECT_FALSE(harness.window().busyPointer());

  harness.click(Control::CmdExcluir);
  EXPECT_EQ(harness.lastMessage().rfind(
                std::string(kRemovalRejectedMessage) + checked, 0),
            0u)
      << harness.lastMessage();
  EXPECT_TRUE(fs::exists(dir / "Agrupado São João Sem Registro 51.txt"));
}

TEST_F(Win32WindowRuns, AnExistingDestinationIsRefusedAndItsNameSelected) {
  // The known content shows afterwards that the refused run did not touch the file.
  WriteBytes(dir / "Agrupado.txt", "older");
  pickBoth();
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");
  harness.click(Control::CmdExecutar);

  EXPECT_EQ(harness.lastMessage(), kDestinationExistsMessage);
  EXPECT_EQ(ReadBytes(dir / "Agrupado.txt"), "older");
  const HWND box = harness.handle(Control::TxtNomeArqDestino);
  EXPECT_EQ(GetFocus(), box);
  // Starts with values that differ from both expected ones, so a message that fills in nothing
  // cannot pass.
  DWORD start = 1;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 8u);
  EXPECT_FALSE(enabled(Control::CmdNovo)) << "the name must be corrected";
}

TEST_F(Win32WindowRuns, AMissingInputIsNamedAndGetsTheFocus) {
  harness.pick(Control::CmdProcurar1, origin);
  harness.click(Control::CmdExecutar);
  EXPECT_EQ(harness.lastMessage(), kSecondaryMissingMessage);
  EXPECT_EQ(GetFocus(), harness.handle(Control::TxtCaminho2));
  // The two entries are the sample copies made by SetUp.
  EXPECT_TRUE(dir.entries().size() == 2u) << "nothing written";
}

TEST_F(Win32WindowRuns, ACancelledDialogKeepsTheFilePickedLastUntilNovo) {
  const HWND box = harness.handle(Control::TxtCaminho1);
  // std::nullopt plays the part of a dialog closed without a choice. With no file picked before,
  // the box stays empty.
  harness.pick(Control::CmdProcurar1, std::nullopt);
  EXPECT_EQ(harness.text(box), L"");
  harness.pick(Control::CmdProcurar1, origin);
  harness.pick(Control::CmdProcurar1, std::nullopt);
  EXPECT_EQ(harness.text(box), origin.wstring());
  harness.click(Control::CmdNovo);
  // Novo has cleared the box and the remembered file, so cancelling now leaves it empty and the
  // dialog starts in the initial folder again.
  harness.pick(Control::CmdProcurar1, std::nullopt);
  EXPECT_EQ(harness.text(box), L"");

  // A reference, so the request made by the last pick below is seen through it too. Index 1 is the
  // successful pick; 0, 2 and 3 are the cancelled ones.
  const auto& requests = harness.dialogs.requests;
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].title, L"Selecione o Arquivo de Texto Origem");
  EXPECT_EQ(requests[0].startAt, dir.path()) << "the initial folder";
  EXPECT_EQ(requests[2].startAt, origin) << "the file picked before";
  EXPECT_EQ(requests[3].startAt, dir.path());
  harness.pick(Control::CmdProcurar2, std::nullopt);
  EXPECT_EQ(requests.back().title, L"Selecione o Arquivo de Texto Secundário");
}

TEST_F(Win32WindowRuns, FilesOfTwoCompaniesAreMergedOnlyWhenTheUserSaysSo) {
  std::string secondaryBytes = ReadBytes(secondary);
  // Overwrites 14 characters after the first two of the file with as many digits, so nothing
  // behind them moves. The origin keeps its own number and the two files now differ.
  secondaryBytes.replace(2, 14, "11222333000181");
  WriteBytes(secondary, secondaryBytes);
  pickBoth();
  harness.type(Control::TxtNomeArqDestino, L"Agrupado");

  // The answer is not yes at this point: nothing may be written, and the focus goes to the button
  // that picks the secondary file.
  harness.click(Control::CmdExecutar);
  ASSERT_EQ(harness.messages.asked.size(), 1u);
  EXPECT_NE(harness.messages.asked[0].find("11222333000181 no SECUNDÁRIO"),
            std::string::npos)
      << harness.messages.asked[0];
  EXPECT_FALSE(fs::exists(dir / "Agrupado.txt"));
  EXPECT_EQ(GetFocus(), harness.handle(Control::CmdProcurar2));

  // The second click runs with the same files and name, so only the answer makes the difference.
  harness.messages.answerYes = true;
  harness.click(Control::CmdExecutar);
  EXPECT_TRUE(fs::exists(dir / "Agrupado.txt"));
}

TEST_F(Win32WindowRuns, FecharClosesTheWindow) {
  harness.click(Control::CmdFechar);
  EXPECT_TRUE(harness.window().closed());
}

}  // namespace
}  // namespace calvetor
