#pragma once

#include <optional>

#include "flow/controls.hpp"
#include "flow/menu_command.hpp"

namespace calvetor {

// The child windows' identifiers. The flow's controls come first, in the
// order of Control; none is IDOK or IDCANCEL, which the keyboard's Enter
// and Esc would send.
enum ChildId : int {
  kFirstControlId = 100,
  kImage1Id = 200,
  kFrame1Id,
  kFrame2Id,
  kFrame3Id,
  kLabel1Id,
  kLabel2Id,
  // The menu's entries, in the order of MenuCommand.
  kFirstMenuId = 300,
};

constexpr int IdOf(Control control) {
  return kFirstControlId + static_cast<int>(control);
}

constexpr int MenuIdOf(MenuCommand command) {
  return kFirstMenuId + static_cast<int>(command);
}

// The command of a menu's entry, or none.
constexpr std::optional<MenuCommand> MenuCommandOf(int id) {
  if (id < MenuIdOf(MenuCommand::CheckFile) ||
      id > MenuIdOf(MenuCommand::About))
    return std::nullopt;
  return static_cast<MenuCommand>(id - kFirstMenuId);
}

}  // namespace calvetor
