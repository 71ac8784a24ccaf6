#include "win32/browser.hpp"

// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

namespace calvetor {

bool ShellBrowser::open(HWND owner, const std::filesystem::path& file) {
  // Above 32 when the system started something to open it.
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
      owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

std::filesystem::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                            static_cast<DWORD>(path.size()));
    // A path cut to the buffer's size fills it; a longer buffer is tried.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return std::filesystem::path(path).parent_path();
}

}  // namespace calvetor
