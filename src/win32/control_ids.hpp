#pragma once

#include "flow/controls.hpp"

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
};

constexpr int IdOf(Control control) {
  return kFirstControlId + static_cast<int>(control);
}

}  // namespace calvetor
