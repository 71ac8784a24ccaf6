#include "win32/report_windows.hpp"

#include <algorithm>
#include <utility>

namespace calvetor {

namespace {

// A window of another file stands a little lower and to the right of the
// last one, so that both titles show.
void CascadeFrom(HWND previous, HWND window) {
  RECT place{};
  GetWindowRect(previous, &place);
  const int step =
      GetSystemMetricsForDpi(SM_CYCAPTION, GetDpiForWindow(window)) +
      GetSystemMetricsForDpi(SM_CYFRAME, GetDpiForWindow(window));
  SetWindowPos(window, nullptr, place.left + step, place.top + step, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

ReportWindows::ReportWindows(MessageBoxes& messages, FileDialogs& dialogs)
    : messages_(messages), dialogs_(dialogs) {}

ReportWindows::~ReportWindows() {
  // Each window goes without telling back into a vector that is going.
  const auto windows = std::move(windows_);
  (void)windows;
}

void ReportWindows::show(HWND owner, std::shared_ptr<const FileReport> report,
                         ReportActions actions) {
  ReportWindow* window = find(report->path);
  if (!window) {
    const HWND previous =
        windows_.empty() ? nullptr : windows_.back()->handle();
    windows_.push_back(std::make_unique<ReportWindow>(
        owner, messages_, dialogs_,
        [this](ReportWindow& gone) { forget(gone); }));
    window = windows_.back().get();
    if (previous) CascadeFrom(previous, window->handle());
  }
  window->open(std::move(report), std::move(actions));
}

ReportWindow* ReportWindows::find(const std::filesystem::path& path) const {
  for (const auto& window : windows_) {
    if (!window->closing() && window->path() == path) return window.get();
  }
  return nullptr;
}

bool ReportWindows::translateKeys(MSG& message) {
  // Found before its keys are seen: a click they make may open a modal
  // dialog, in whose loop another window can go.
  ReportWindow* target = nullptr;
  for (const auto& window : windows_) {
    const HWND handle = window->handle();
    if (handle && (message.hwnd == handle || IsChild(handle, message.hwnd)))
      target = window.get();
  }
  return target && target->translateKeys(message);
}

void ReportWindows::forget(ReportWindow& window) {
  const auto found = std::find_if(
      windows_.begin(), windows_.end(),
      [&window](const auto& held) { return held.get() == &window; });
  if (found == windows_.end()) return;
  // Out of the vector first: the window's going must not find it there.
  const std::unique_ptr<ReportWindow> going = std::move(*found);
  windows_.erase(found);
}

}  // namespace calvetor
