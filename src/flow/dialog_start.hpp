#pragma once

#include <filesystem>

namespace calvetor {

// Where the window's open-file dialogs start: at the file picked before,
// while its folder is still there; else at the initial folder; else, when
// that folder is gone too (a share taken down, a month's folder removed), at
// the user's home folder. Without this the dialog would open wherever the
// program was started, with the folder's name typed in as a file name.
std::filesystem::path DialogStartAt(const std::filesystem::path& pickedBefore,
                                    const std::filesystem::path& initialFolder,
                                    const std::filesystem::path& homeFolder);

}  // namespace calvetor
