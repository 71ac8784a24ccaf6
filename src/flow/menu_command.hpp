#pragma once

namespace calvetor {

// What the window's menu can be asked to do.
enum class MenuCommand {
  CheckFile,   // WindowFlow::checkFile, as Ctrl+K
  RepairFile,  // a file dialog, then WindowFlow::repairFile
  MergeMonth,  // the "Agrupar pastas" window (MonthFlow)
  Quit,        // as "&Fechar"
  Manual,      // the manual in the system's browser, as F1
  About,
};

}  // namespace calvetor
