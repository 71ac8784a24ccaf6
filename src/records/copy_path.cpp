/*
 * Builds the path of a copy by dropping a trailing ".txt" from the file's native text and
 * appending the ending, so "a.TXT" with " Corrigido.txt" gives "a Corrigido.txt".
 */
#include "records/copy_path.hpp"

namespace calvetor {
namespace {

using NativeString = std::filesystem::path::string_type;

bool EndsWithTxt(const NativeString& text) {
  if (text.size() < 4) return false;
  const auto lower = [](auto c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<decltype(c)>(c - 'A' + 'a') : c;
  };
  const std::size_t start = text.size() - 4;
  return text[start] == '.' && lower(text[start + 1]) == 't' &&
         lower(text[start + 2]) == 'x' && lower(text[start + 3]) == 't';
}

}  // namespace

std::filesystem::path CopyPathBeside(const std::filesystem::path& file,
                                     std::string_view ending) {
  NativeString text = file.native();
  if (EndsWithTxt(text)) text.resize(text.size() - 4);
  std::filesystem::path copy(text);
  // The ending's bytes are taken as UTF-8 and converted to the platform's path encoding; += joins
  // them without a separator.
  copy += std::filesystem::path(std::u8string(ending.begin(), ending.end()));
  return copy;
}

}  // namespace calvetor
