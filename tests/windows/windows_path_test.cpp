// Paths as Windows' file calls take them: a share keeps its server and
// folder behind "\\?\UNC\", a local path gets "\\?\" and loses its "..".
#include "records/windows_path.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace calvetor {
namespace {

TEST(SystemPath, SharesLocalPathsAndLongPathsGetTheirPrefix) {
  const std::wstring longName(300, L'a');
  const struct {
    std::wstring given;
    std::wstring expected;
  } cases[] = {
      {L"\\\\servidor\\pasta\\Março.txt",
       L"\\\\?\\UNC\\servidor\\pasta\\Março.txt"},
      {L"C:\\pasta\\..\\Produção.txt", L"\\\\?\\C:\\Produção.txt"},
      {L"C:/pasta/a.txt", L"\\\\?\\C:\\pasta\\a.txt"},
      {L"C:\\" + longName + L"\\b.txt", L"\\\\?\\C:\\" + longName + L"\\b.txt"},
      {L"\\\\?\\C:\\já\\pronto.txt", L"\\\\?\\C:\\já\\pronto.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemPath(std::filesystem::path(c.given)), c.expected)
        << std::filesystem::path(c.given).string();
  }
}

}  // namespace
}  // namespace calvetor
