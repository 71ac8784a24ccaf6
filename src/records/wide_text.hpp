#pragma once

#include <string>
#include <string_view>

namespace calvetor {

// Windows holds texts as UTF-16; the programs hold them as UTF-8. Invalid
// sequences become U+FFFD either way, as the system's own conversion does.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace calvetor
