#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace calvetor {

// The window's controls that the flow acts on. Every version of the window
// gives them these names, which support staff know them by.
enum class Control {
  CmdProcurar1,
  CmdProcurar2,
  TxtCaminho1,
  TxtCaminho2,
  CboExceto,
  TxtNomeArqDestino,
  CmdExcluir,
  CmdExecutar,
  CmdNovo,
  CmdFechar,
};

// In the order of Control.
inline constexpr std::array<std::string_view, 10> kControlNames = {
    "CmdProcurar1", "CmdProcurar2",      "TxtCaminho1", "TxtCaminho2",
    "CboExceto",    "TxtNomeArqDestino", "CmdExcluir",  "CmdExecutar",
    "CmdNovo",      "CmdFechar"};

constexpr std::string_view ControlName(Control control) {
  return kControlNames[static_cast<std::size_t>(control)];
}

}  // namespace calvetor
