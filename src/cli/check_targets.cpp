#include "cli/check_targets.hpp"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "cli/argument_path.hpp"
#include "cli/folder_files.hpp"
#include "cli/name_order.hpp"
#include "records/failure.hpp"

namespace calvetor::cli {
namespace {

bool EndsInTxt(std::string_view name) {
  constexpr std::string_view kExtension = ".txt";
  if (name.size() < kExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kExtension.size());
  return std::equal(
      end.begin(), end.end(), kExtension.begin(), [](char given, char wanted) {
        return (given >= 'A' && given <= 'Z' ? given + 32 : given) == wanted;
      });
}

std::string Unreadable(int systemError) {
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

CheckTarget Refusal(const std::string& folder, const std::string& reason) {
  return {folder, "Erro na pasta \"" + folder + "\": " + reason + "."};
}

void AddFolder(const std::string& folder, std::vector<CheckTarget>& targets) {
  FolderFiles listed = RegularFilesIn(ArgumentPath(folder));
  if (listed.systemError != 0) {
    targets.push_back(Refusal(folder, Unreadable(listed.systemError)));
    return;
  }
  std::erase_if(listed.names,
                [](const std::string& name) { return !EndsInTxt(name); });
  if (listed.names.empty()) {
    targets.push_back(Refusal(folder, "nenhum arquivo .txt encontrado"));
    return;
  }
  SortAsListed(listed.names);
  for (const std::string& name : listed.names) {
    targets.push_back(
        {PathText(ArgumentPath(folder) / ArgumentPath(name)), ""});
  }
}

}  // namespace

std::vector<CheckTarget> CheckTargets(
    const std::vector<std::string>& arguments) {
  std::vector<CheckTarget> targets;
  for (const std::string& argument : arguments) {
    if (IsFolder(ArgumentPath(argument))) {
      AddFolder(argument, targets);
    } else {
      targets.push_back({argument, ""});
    }
  }
  return targets;
}

}  // namespace calvetor::cli
