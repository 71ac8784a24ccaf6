#pragma once

#include <filesystem>

namespace calvetor {

// The folder the open-file dialogs start in, as DialogStartingFolder decides
// from HKCU\Software\Calvetor\Calvetor\dialogs: `initialFolder` (the share
// that holds the month's files, set by the office), `lastFolder` (written by
// RememberDialogFolder), and the user's documents.
std::filesystem::path DialogFolderAtStart();

// Keeps `folder` as `lastFolder` for the next start.
void RememberDialogFolder(const std::filesystem::path& folder);

// Where a dialog starts when every other folder is gone.
std::filesystem::path UserHomeFolder();

}  // namespace calvetor
