// A destination typed as a full path, in the forms Windows users type:
// from a drive letter, and a share's UNC name.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "flow/window_texts.hpp"
#include "support/temp_dir.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// The folder that Wine reads as the share \\calvetor-teste\entregas: the
// prefix's "dosdevices/unc/<server>/<share>", reached through the drive
// Wine gives the whole Unix tree.
fs::path WineShareFolder() {
  // Without the variable the result is an empty path, which the share test asserts against before
  // it creates or removes any folder.
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix == nullptr) return {};
  std::wstring unix = fs::path(prefix).wstring();
  for (wchar_t& c : unix) {
    if (c == L'/') c = L'\\';
  }
  return fs::path(L"Z:" + unix) / L"dosdevices" / L"unc" / L"calvetor-teste" /
         L"entregas";
}

// Both inputs are picked before each test, so a test only types a destination and clicks. `dir`
// then holds exactly two files, and a count of two afterwards shows that nothing was written
// beside them.
class Win32Destination : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(CALVETOR_SAMPLES) / "origem.txt", origin);
    fs::copy_file(fs::path(CALVETOR_SAMPLES) / "secundario.txt", secondary);
    harness.pick(Control::CmdProcurar1, origin);
    harness.pick(Control::CmdProcurar2, secondary);
  }

  TempDir dir;
  TempDir elsewhere;
  fs::path origin = dir / "origem.txt";
  fs::path secondary = dir / "secundario.txt";
  // Declared last: it needs `dir` when it is built, and it is destroyed first, so the window is
  // gone before the folders are removed.
  WindowHarness harness{{}, dir.path()};
};

TEST_F(Win32Destination, ADriveLetterPathIsTheDestinationAsTyped) {
  const std::wstring typed = elsewhere.path().wstring() + L"\\Agrupado";
  // A temporary folder without a drive letter would leave the form under test untried.
  ASSERT_EQ(typed[1], L':') << "a path from a drive";
  harness.type(Control::TxtNomeArqDestino, typed);
  harness.click(Control::CmdExecutar);

  // `rfind` from position 0 matches only at the start, so text after the fixed message does not
  // matter.
  EXPECT_EQ(harness.lastMessage().rfind(kMergeSucceededMessage, 0), 0u)
      << harness.lastMessage();
  EXPECT_TRUE(fs::exists(elsewhere / "Agrupado.txt"));
  EXPECT_EQ(dir.entries().size(), 2u) << "nothing beside the origin";
}

TEST_F(Win32Destination, AFullPathTakenIsRefusedAsAnyOther) {
  // The file taken is "Agrupado.txt" while "Agrupado" is typed: the refusal has to be judged on
  // the name with its extension.
  WriteBytes(elsewhere / "Agrupado.txt", "older");
  harness.type(Control::TxtNomeArqDestino,
               elsewhere.path().wstring() + L"\\Agrupado");
  harness.click(Control::CmdExecutar);

  EXPECT_EQ(harness.lastMessage(), kDestinationExistsMessage);
  EXPECT_EQ(ReadBytes(elsewhere / "Agrupado.txt"), "older");
}

TEST_F(Win32Destination, AFullPathInAMissingFolderIsRefused) {
  harness.type(Control::TxtNomeArqDestino,
               elsewhere.path().wstring() + L"\\Falta\\Agrupado");
  harness.click(Control::CmdExecutar);

  EXPECT_NE(harness.lastMessage().find("pasta não encontrada"),
            std::string::npos)
      << harness.lastMessage();
  // The missing folder "Falta" is not created on the way to the refusal.
  EXPECT_TRUE(elsewhere.entries().empty());
}

TEST_F(Win32Destination, AShareNameIsTheDestinationAsTyped) {
  const fs::path share = WineShareFolder();
  ASSERT_FALSE(share.empty()) << "run under Wine, with WINEPREFIX set";
  fs::create_directories(share);
  // This folder lives in the Wine prefix and not in a `TempDir`, so a file left by an interrupted
  // run would still be there and get the destination refused as existing.
  fs::remove(share / "Agrupado.txt");
  harness.type(Control::TxtNomeArqDestino,
               L"\\\\calvetor-teste\\entregas\\Agrupado");
  harness.click(Control::CmdExecutar);

  EXPECT_EQ(harness.lastMessage().rfind(kMergeSucceededMessage, 0), 0u)
      << harness.lastMessage();
  // Written under the UNC name and looked up through drive Z: both names must lead to the same
  // folder.
  EXPECT_TRUE(fs::exists(share / "Agrupado.txt"));
  EXPECT_EQ(dir.entries().size(), 2u) << "nothing beside the origin";
  fs::remove_all(share);
}

}  // namespace
}  // namespace calvetor
