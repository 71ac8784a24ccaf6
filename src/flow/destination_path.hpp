#pragma once

#include <filesystem>
#include <string_view>

namespace calvetor {

// Whether the name typed for the destination is a full path on the
// platform whose separator is `separator`: from the root elsewhere
// ("/srv/entregas/Agrupado"); on Windows from a drive ("D:\Entregas\x",
// "D:/Entregas/x") or a share ("\\servidor\fiscal\x"). A drive with no
// separator after it ("D:Agrupado") names a folder the user cannot see, so
// it is no full path.
bool IsFullPathName(std::string_view typedName,
                    std::filesystem::path::value_type separator =
                        std::filesystem::path::preferred_separator);

// Whether the typed name holds a colon that Windows names never hold: any
// but the drive's of a full path. Refused on every platform, so that a
// merged file can always travel to a Windows share.
bool HoldsStrayColon(std::string_view typedName,
                     std::filesystem::path::value_type separator =
                         std::filesystem::path::preferred_separator);

// Where the merged file goes: the typed name (UTF-8) itself when it is a
// full path, else the origin file's folder under that name; ".txt" is
// added unless the name already ends so, in the case the platform's file
// names tell apart: on Windows "Nome.TXT" stays, elsewhere it becomes
// "Nome.TXT.txt". The name is taken as typed: a separator or "../" in it
// leads where it points, blanks are kept. The origin's folder is what
// precedes its last `separator`, which tests set to check the other
// platform's paths. Pure string work; touches no file.
std::filesystem::path DeriveDestinationPath(
    const std::filesystem::path& originPath, std::string_view typedName,
    std::filesystem::path::value_type separator =
        std::filesystem::path::preferred_separator);

}  // namespace calvetor
