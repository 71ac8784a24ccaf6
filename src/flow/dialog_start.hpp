#pragma once

#include <filesystem>

namespace calvetor {

// The folder a window's open-file dialogs start in when they have nothing
// nearer to go to, as the program's start reads it: the folder an office
// configured (the share that holds its SINTEGRA files) wins; else the
// folder of the last file picked, most often the month's folder still
// being worked on; else the user's documents. An empty path is one not
// set.
std::filesystem::path DialogStartingFolder(
    const std::filesystem::path& initialFolder,
    const std::filesystem::path& lastFolder,
    const std::filesystem::path& documents);

// What a dialog opens on before the starting folder: the file picked in it
// before; else the folder of the file picked in the dialog beside it while
// that folder is there, since the two files of a pair most often lie side
// by side; else nothing.
std::filesystem::path DialogStartNear(
    const std::filesystem::path& pickedBefore,
    const std::filesystem::path& pickedBeside);

// Where the dialog starts: at `nearby`, a folder, or a file while its folder
// is still there; else at the starting folder; else, when that folder is
// gone too (a share taken down, a month's folder removed), at the user's
// home folder. Without this the dialog would open wherever the program was
// started, with the folder's name typed in as a file name.
std::filesystem::path DialogStartAt(const std::filesystem::path& nearby,
                                    const std::filesystem::path& startingFolder,
                                    const std::filesystem::path& homeFolder);

}  // namespace calvetor
