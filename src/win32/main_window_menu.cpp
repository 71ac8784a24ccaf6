// The menu bar above the form, built from the flow's table, its keys, and
// the calls of the flow that its entries need.

#include <optional>
#include <string>
#include <vector>

#include "flow/menu_entries.hpp"
#include "records/wide_text.hpp"
#include "win32/control_ids.hpp"
#include "win32/main_window.hpp"

namespace calvetor {

namespace {

// The key as the accelerator table names it; no key: nullopt.
std::optional<ACCEL> AcceleratorOf(const MenuEntry& entry) {
  const auto id = static_cast<WORD>(MenuIdOf(entry.command));
  switch (entry.key) {
    case MenuKey::CtrlK:
      return ACCEL{FVIRTKEY | FCONTROL, 'K', id};
    case MenuKey::F1:
      return ACCEL{FVIRTKEY, VK_F1, id};
    case MenuKey::None:
      break;
  }
  return std::nullopt;
}

std::wstring CaptionOf(const MenuEntry& entry) {
  std::wstring caption = Widen(entry.caption);
  if (entry.key != MenuKey::None)
    caption += L"\t" + Widen(MenuKeyText(entry.key));
  return caption;
}

}  // namespace

void MainWindow::createMenu() {
  // Given to the window, which destroys it, its menus with it, as it goes.
  const HMENU bar = CreateMenu();
  std::vector<ACCEL> keys;
  for (const MenuOfBar& menu : kMenuBar) {
    const HMENU popup = CreatePopupMenu();
    for (const MenuEntry& entry : menu.entries) {
      if (entry.separator()) {
        AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      AppendMenuW(popup, MF_STRING,
                  static_cast<UINT_PTR>(MenuIdOf(entry.command)),
                  CaptionOf(entry).c_str());
      if (const auto key = AcceleratorOf(entry)) keys.push_back(*key);
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                Widen(menu.caption).c_str());
  }
  SetMenu(window_, bar);
  accelerators_ = ScopedAccelerators(
      CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size())));
}

bool MainWindow::translateMenuKeys(MSG& message) {
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  return TranslateAcceleratorW(window_, accelerators_.get(), &message) != 0;
}

void MainWindow::chooseFromMenu(MenuCommand command) {
  if (command == MenuCommand::Quit)
    PostMessageW(window_, WM_CLOSE, 0, 0);
  else
    flow_->choose(command);
}

void MainWindow::enableMenuEntry(MenuCommand command, bool enabled) {
  EnableMenuItem(GetMenu(window_), static_cast<UINT>(MenuIdOf(command)),
                 MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

std::filesystem::path MainWindow::programFolder() { return ProgramFolder(); }

bool MainWindow::openInBrowser(const std::filesystem::path& file) {
  return browser_->open(window_, file);
}

}  // namespace calvetor
