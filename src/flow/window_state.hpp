#pragma once

#include "flow/window_view.hpp"

namespace calvetor {

// Where the window stands between the user's clicks.
enum class WindowState {
  Ready,               // on opening, after "&Novo", after a missing input
  Checking,            // "&Executar" clicked: inputs and name being checked
  Merging,             // the merge works on the job's thread
  DestinationRefused,  // the name is taken or unusable: correct it and retry
  Merged,              // the merged file is written
  Failed,              // the merge failed; only "&Novo" starts again
  Removing,            // the copy without type 51 is being written
};

// What the user sees of a state: the pointer and which controls take clicks.
struct ControlsRow {
  bool busyPointer;
  bool executar;
  bool novo;
  bool fechar;
  bool excluirShown;
  bool excluirEnabled;
  // The two "Procurar", the list and the destination box: nothing the
  // user changes while a job works can then reach it half way.
  bool inputs;
};

ControlsRow RowOf(WindowState state);

// Sets the pointer and every control of the row.
void ApplyRow(WindowView& view, const ControlsRow& row);

}  // namespace calvetor
