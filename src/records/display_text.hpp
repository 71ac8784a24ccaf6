#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvetor {

// Bytes of a Windows-1252 file as UTF-8 for messages; control characters
// and bytes without a character show as <1A>, so every finding stays one
// printable line.
std::string DisplayText(std::string_view bytes);

}  // namespace calvetor
