/*
 * Translates a step of the flow into what the user may click. RowOf is a pure table from state to
 * row, and ApplyRow pushes a row to the view. Each row gives a value for every control it covers,
 * so the result of applying one does not depend on the state before it. A new state needs its own
 * case here, or it gets the Ready row.
 */
#include "flow/window_state.hpp"

namespace calvetor {

ControlsRow RowOf(WindowState state) {
  switch (state) {
    case WindowState::Ready:
      return {.busyPointer = false,
              .executar = true,
              .novo = true,
              .fechar = true,
              .excluirShown = false,
              .excluirEnabled = true,
              .inputs = true};
    // Differs from Merging only in the inputs, which stay enabled until the job starts.
    case WindowState::Checking:
      return {.busyPointer = true,
              .executar = false,
              .novo = false,
              .fechar = false,
              .excluirShown = false,
              .excluirEnabled = true,
              .inputs = true};
    case WindowState::Merging:
      return {.busyPointer = true,
              .executar = false,
              .novo = false,
              .fechar = false,
              .excluirShown = false,
              .excluirEnabled = true,
              .inputs = false};
    // "&Novo" and "&Fechar" stay as the click left them.
    case WindowState::DestinationRefused:
      return {.busyPointer = false,
              .executar = true,
              .novo = false,
              .fechar = false,
              .excluirShown = false,
              .excluirEnabled = true,
              .inputs = true};
    // One merge per pair of files: "&Novo" comes before the next.
    case WindowState::Merged:
      return {.busyPointer = false,
              .executar = false,
              .novo = true,
              .fechar = true,
              .excluirShown = true,
              .excluirEnabled = true,
              .inputs = true};
    // The same as Merged but with CmdExcluir hidden, as no merged file was written to remove
    // records from.
    case WindowState::Failed:
      return {.busyPointer = false,
              .executar = false,
              .novo = true,
              .fechar = true,
              .excluirShown = false,
              .excluirEnabled = true,
              .inputs = true};
    // CmdExcluir stays in sight but takes no second click while its own job works.
    case WindowState::Removing:
      return {.busyPointer = true,
              .executar = false,
              .novo = false,
              .fechar = false,
              .excluirShown = true,
              .excluirEnabled = false,
              .inputs = false};
  }
  // Reached only by a value outside the cases above; it also gives the function a return on every
  // path.
  return RowOf(WindowState::Ready);
}

void ApplyRow(WindowView& view, const ControlsRow& row) {
  view.setBusyPointer(row.busyPointer);
  view.enableControl(Control::CmdExecutar, row.executar);
  view.enableControl(Control::CmdNovo, row.novo);
  view.enableControl(Control::CmdFechar, row.fechar);
  // Enabled and shown are set separately: a hidden CmdExcluir is kept enabled, so showing it is
  // enough to make it clickable.
  view.enableControl(Control::CmdExcluir, row.excluirEnabled);
  view.showControl(Control::CmdExcluir, row.excluirShown);
  for (Control input : {Control::CmdProcurar1, Control::CmdProcurar2,
                        Control::CboExceto, Control::TxtNomeArqDestino})
    view.enableControl(input, row.inputs);
}

}  // namespace calvetor
