// Where the open-file dialogs start, and the folder kept in the registry
// of the tests' Wine prefix for the next start.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"
#include "win32/user_folders.hpp"
#include "window_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;
namespace fs = std::filesystem;

// `DialogFolderAtStart` reads its values from this same key, so the path has to match the
// program's.
constexpr wchar_t kKey[] = L"Software\\Calvetor\\Calvetor\\dialogs";

std::wstring Stored(const wchar_t* name) {
  wchar_t value[1024] = {};
  // The size is in bytes, not characters. Any failure of the call, a missing value included, reads
  // as "(none)".
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_SZ, nullptr, value,
                   &size) != ERROR_SUCCESS)
    return L"(none)";
  return value;
}

// The byte count takes in the closing null: "abc" is stored as 8 bytes. A failed ASSERT leaves
// only this function, not the test that called it.
void Store(const wchar_t* name, const std::wstring& value) {
  ASSERT_EQ(
      RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name, REG_SZ, value.c_str(),
                      static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
      ERROR_SUCCESS);
}

class Win32DialogFolders : public ::testing::Test {
 protected:
  // Cleared before, for values an earlier run left behind, and after, so that no later test starts
  // from these. Deleting a value that is not there fails harmlessly, so the results are not looked
  // at.
  void SetUp() override { Forget(); }
  void TearDown() override { Forget(); }
  static void Forget() {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"initialFolder");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"lastFolder");
  }

  TempDir dir;
  // Only a path: the tests that pick files in it create the folder themselves.
  fs::path month = dir / "2020-10";
};

TEST_F(Win32DialogFolders, TheSecondaryStartsInTheOriginsFolder) {
  fs::create_directory(month);
  WindowHarness harness{{}, dir.path()};
  harness.pick(Control::CmdProcurar1, month / "loja1.txt");
  // `std::nullopt` stands for a dialog closed without a choice; its request is recorded all the
  // same.
  harness.pick(Control::CmdProcurar2, std::nullopt);
  ASSERT_EQ(harness.dialogs.requests.size(), 2u);
  EXPECT_EQ(harness.dialogs.requests[0].startAt, dir.path());
  EXPECT_EQ(harness.dialogs.requests[1].startAt, month);

  // Once the secondary has a file of its own, its dialog starts at that file, no longer in the
  // origin's folder.
  harness.pick(Control::CmdProcurar2, dir / "loja2.txt");
  harness.pick(Control::CmdProcurar2, std::nullopt);
  EXPECT_EQ(harness.dialogs.requests.back().startAt, dir / "loja2.txt");
  EXPECT_TRUE(harness.messages.shown.empty());
}

TEST_F(Win32DialogFolders, APickedFileLeavesItsFolderForTheNextStart) {
  fs::create_directory(month);
  {
    WindowHarness harness{{}, dir.path()};
    harness.pick(Control::CmdProcurar1, std::nullopt);
    // A dialog closed without a choice stores nothing.
    EXPECT_EQ(Stored(L"lastFolder"), L"(none)");
    harness.pick(Control::CmdProcurar1, month / "loja1.txt");
  }
  // Read after the window is destroyed: the value outlives it, as the next start needs.
  EXPECT_EQ(Stored(L"lastFolder"), month.wstring());
  EXPECT_EQ(DialogFolderAtStart(), month);
}

TEST_F(Win32DialogFolders, TheConfiguredFolderThenTheLastThenDocuments) {
  // With both values cleared in `SetUp`, only the last fallback remains.
  const fs::path documents = DialogFolderAtStart();
  EXPECT_FALSE(documents.empty()) << "the user's documents";

  Store(L"lastFolder", month.wstring());
  EXPECT_EQ(DialogFolderAtStart(), month);
  // `lastFolder` is still set here, so this shows that `initialFolder` goes before it.
  Store(L"initialFolder", L"\\\\servidor\\sintegra");
  EXPECT_EQ(DialogFolderAtStart(), fs::path(L"\\\\servidor\\sintegra"));
  Store(L"initialFolder", L"");
  EXPECT_EQ(DialogFolderAtStart(), month) << "set empty is not set";
}

}  // namespace
}  // namespace calvetor
