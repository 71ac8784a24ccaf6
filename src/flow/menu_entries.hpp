#pragma once

#include <array>
#include <span>
#include <string_view>

#include "flow/menu_command.hpp"
#include "flow/window_state.hpp"

namespace calvetor {

// The keys that reach an entry from anywhere in the window; each window
// maps them to its own.
enum class MenuKey {
  None,
  CtrlK,
  F1,
};

// When an entry takes clicks.
enum class MenuAvailability {
  BetweenRuns,  // not while a run works or a click is being checked
  AsFechar,     // when "&Fechar" does, and between runs
};

struct MenuEntry {
  MenuCommand command;
  std::string_view caption;  // UTF-8; & marks its letter; empty: a separator
  MenuKey key = MenuKey::None;
  MenuAvailability availability = MenuAvailability::BetweenRuns;

  constexpr bool separator() const { return caption.empty(); }
};

// A separator's command is never carried out.
inline constexpr MenuEntry kMenuSeparator{MenuCommand::Quit, ""};

inline constexpr std::array<MenuEntry, 5> kFileMenuEntries = {{
    {MenuCommand::CheckFile, "&Verificar arquivo…", MenuKey::CtrlK},
    {MenuCommand::RepairFile, "&Corrigir arquivo…"},
    {MenuCommand::MergeMonth, "A&grupar pastas…"},
    kMenuSeparator,
    {MenuCommand::Quit, "&Sair", MenuKey::None, MenuAvailability::AsFechar},
}};

inline constexpr std::array<MenuEntry, 2> kHelpMenuEntries = {{
    {MenuCommand::Manual, "&Manual do Calvetor", MenuKey::F1},
    {MenuCommand::About, "&Sobre o Calvetor"},
}};

struct MenuOfBar {
  std::string_view caption;  // UTF-8; & marks the letter Alt opens it with
  std::span<const MenuEntry> entries;
};

// The menu bar above the form, from left to right.
inline constexpr std::array<MenuOfBar, 2> kMenuBar = {{
    {"&Arquivo", kFileMenuEntries},
    {"A&juda", kHelpMenuEntries},
}};

// How the key reads beside its entry.
constexpr std::string_view MenuKeyText(MenuKey key) {
  switch (key) {
    case MenuKey::CtrlK:
      return "Ctrl+K";
    case MenuKey::F1:
      return "F1";
    case MenuKey::None:
      break;
  }
  return {};
}

// Whether the entry takes clicks with the window in `row`, while a run
// works or not.
constexpr bool MenuEntryEnabled(const MenuEntry& entry, const ControlsRow& row,
                                bool running) {
  const bool betweenRuns = !running && !row.busyPointer;
  if (entry.availability == MenuAvailability::AsFechar)
    return betweenRuns && row.fechar;
  return betweenRuns;
}

// Tells the window which entries take clicks.
void ApplyMenu(WindowView& view, const ControlsRow& row, bool running);

}  // namespace calvetor
