#pragma once

#include <filesystem>

namespace calvetor {

// The folder the open-file dialogs start in: the setting
// HKCU\Software\Calvetor\Calvetor\dialogs\initialFolder (the share that
// holds the month's files), else the user's documents.
std::filesystem::path DialogInitialFolder();

// Where a dialog starts when every other folder is gone.
std::filesystem::path UserHomeFolder();

}  // namespace calvetor
