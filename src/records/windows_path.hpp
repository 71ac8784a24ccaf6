#pragma once

#include <filesystem>
#include <string>

namespace calvetor {

// The path as the wide text Windows' file calls take: made absolute and
// given the "\\?\" prefix ("\\?\UNC\" for a share), so that paths past
// 260 characters work and names are taken as they are.
std::wstring SystemPath(const std::filesystem::path& path);

// The errno value that the engine's failure kinds know for a Windows error.
int ErrnoOfWindowsError(unsigned long error);

}  // namespace calvetor
