/*
 * Tells the window, entry by entry, what the menu bar accepts for the given row and running state.
 */
#include "flow/menu_entries.hpp"

namespace calvetor {

void ApplyMenu(WindowView& view, const ControlsRow& row, bool running) {
  for (const MenuOfBar& menu : kMenuBar) {
    for (const MenuEntry& entry : menu.entries) {
      // A separator carries Quit as its command, so passing it on would set the state of "&Sair".
      if (!entry.separator())
        view.enableMenuEntry(entry.command,
                             MenuEntryEnabled(entry, row, running));
    }
  }
}

}  // namespace calvetor
