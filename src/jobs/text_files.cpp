/*
 * Lists a folder's .txt files in display order and words the errors of folder access.
 * RegularFilesIn gives the names and any system error, which TextFilesIn passes on in its result
 * for the caller to check.
 */
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "jobs/folder_files.hpp"
#include "jobs/name_order.hpp"

namespace calvetor::jobs {
namespace {

bool EndsInTxt(std::string_view name) {
  constexpr std::string_view kExtension = ".txt";
  if (name.size() < kExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kExtension.size());
  return std::equal(
      end.begin(), end.end(), kExtension.begin(), [](char given, char wanted) {
        // Lowers ASCII capitals only: 'T' is 84, and 84 + 32 is 116, 't', so "A.TXT" is taken too.
        return (given >= 'A' && given <= 'Z' ? given + 32 : given) == wanted;
      });
}

}  // namespace

FolderFiles TextFilesIn(const std::filesystem::path& folder) {
  FolderFiles listed = RegularFilesIn(folder);
  std::erase_if(listed.names,
                [](const std::string& name) { return !EndsInTxt(name); });
  // Sorted after the filter, so that no sort key is made for a name that is dropped.
  SortAsListed(listed.names);
  return listed;
}

std::string FolderErrorReason(int systemError) {
  switch (systemError) {
    case ENOENT:
    case ENOTDIR:
      return "pasta não encontrada";
    case EACCES:
    case EPERM:
      return "permissão negada";
    default:
      return "erro de leitura (código " + std::to_string(systemError) + ")";
  }
}

}  // namespace calvetor::jobs
