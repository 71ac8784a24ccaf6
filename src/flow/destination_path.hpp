#pragma once

#include <filesystem>
#include <string_view>

namespace calvetor {

// The destination file lives in the origin file's folder under the name the
// user typed (UTF-8), with ".txt" added unless the name already ends so, in
// the case the platform's file names tell apart: on Windows "Nome.TXT"
// stays, elsewhere it becomes "Nome.TXT.txt". The name is taken as
// typed: a separator or "../" in it leads where it points, blanks are kept.
// The origin's folder is what precedes its last `separator`, which tests set
// to check the other platform's paths. Pure string work; touches no file.
std::filesystem::path DeriveDestinationPath(
    const std::filesystem::path& originPath, std::string_view typedName,
    std::filesystem::path::value_type separator =
        std::filesystem::path::preferred_separator);

}  // namespace calvetor
