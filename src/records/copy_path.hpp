#pragma once

#include <filesystem>
#include <string_view>

namespace calvetor {

// A copy's path beside `file`: its name less a final ".txt" (any case),
// followed by `ending` (" Corrigido.txt").
std::filesystem::path CopyPathBeside(const std::filesystem::path& file,
                                     std::string_view ending);

}  // namespace calvetor
