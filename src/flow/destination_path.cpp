#include "flow/destination_path.hpp"

#include <string>
#include <utility>

namespace calvetor {

namespace {

bool HasTxtEnding(std::u8string_view name, bool caseIgnored) {
  if (name.size() < 4) return false;
  std::u8string ending(name.substr(name.size() - 4));
  if (caseIgnored) {
    for (char8_t& c : ending) {
      if (c >= u8'A' && c <= u8'Z') c = static_cast<char8_t>(c - u8'A' + u8'a');
    }
  }
  return ending == u8".txt";
}

// Windows takes either slash between a path's parts.
bool IsWindowsSlash(char c) { return c == '/' || c == '\\'; }

bool HasDrive(std::string_view name) {
  const bool letter = !name.empty() && ((name[0] >= 'A' && name[0] <= 'Z') ||
                                        (name[0] >= 'a' && name[0] <= 'z'));
  return letter && name.size() >= 3 && name[1] == ':' &&
         IsWindowsSlash(name[2]);
}

}  // namespace

bool IsFullPathName(std::string_view typedName,
                    std::filesystem::path::value_type separator) {
  if (separator != '\\') return typedName.starts_with('/');
  const bool share = typedName.size() > 2 && IsWindowsSlash(typedName[0]) &&
                     IsWindowsSlash(typedName[1]);
  return share || HasDrive(typedName);
}

bool HoldsStrayColon(std::string_view typedName,
                     std::filesystem::path::value_type separator) {
  const bool drive = separator == '\\' && HasDrive(typedName);
  return typedName.find(':', drive ? 2 : 0) != std::string_view::npos;
}

std::filesystem::path DeriveDestinationPath(
    const std::filesystem::path& originPath, std::string_view typedName,
    std::filesystem::path::value_type separator) {
  // The origin's own spelling is kept byte for byte (UTF-16 on Windows),
  // up to and including its last separator; a bare file name has no folder,
  // and a full path needs none.
  const auto& origin = originPath.native();
  const auto cut = origin.rfind(separator);
  auto destination = origin.substr(
      0,
      cut == origin.npos || IsFullPathName(typedName, separator) ? 0 : cut + 1);

  std::u8string name(typedName.begin(), typedName.end());
  if (!HasTxtEnding(name, separator == '\\')) name += u8".txt";
  // Joined as text and parsed once: libstdc++'s path::operator+= leaves
  // the parts of a path stale when the added text holds a separator, and
  // the engine opens the folder of parent_path().
  destination += std::filesystem::path(name).native();
  return std::filesystem::path(std::move(destination));
}

}  // namespace calvetor
