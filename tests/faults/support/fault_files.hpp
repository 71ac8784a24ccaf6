#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "support/record_lines.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::testing {

// `count` distinct 126-column lines of one record type, each ending in
// CR LF: the type code, then the line's number.
std::string NumberedLines(std::string_view typeCode, std::size_t count);

// The bytes a merge of these inputs writes, made beforehand in a folder
// of its own, to compare with what a disturbed run leaves.
std::string ReferenceMerge(std::string_view origin, std::string_view secondary,
                           const std::string& excludedType = "NENHUM");

// The bytes of the copy without type 51 of a merged file.
std::string ReferenceCopyWithout51(std::string_view merged);

// The one sentence the program prints for a failure (with its newline).
std::string FailureLine(std::string_view role,
                        const std::filesystem::path& path,
                        std::string_view reason);

// Every entry under `root` with the bytes of each file, to show that a
// failed run changed nothing.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root);

}  // namespace calvetor::testing
