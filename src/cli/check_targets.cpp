/*
 * Turns the command's arguments into a list of files to check, in the order given, with each
 * folder replaced by its .txt files. A folder that yields none becomes a target with a refusal
 * text, so the other arguments still go ahead.
 */
#include "cli/check_targets.hpp"

#include "cli/argument_path.hpp"
#include "jobs/folder_files.hpp"
#include "records/failure.hpp"

namespace calvetor::cli {
namespace {

CheckTarget Refusal(const std::string& folder, const std::string& reason) {
  return {folder, "Erro na pasta \"" + folder + "\": " + reason + "."};
}

void AddFolder(const std::string& folder, std::vector<CheckTarget>& targets) {
  const jobs::FolderFiles listed = jobs::TextFilesIn(ArgumentPath(folder));
  // Asked before the names, so that a folder that could not be listed is not reported as having no
  // .txt files.
  if (listed.systemError != 0) {
    targets.push_back(
        Refusal(folder, jobs::FolderErrorReason(listed.systemError)));
    return;
  }
  if (listed.names.empty()) {
    targets.push_back(Refusal(folder, "nenhum arquivo .txt encontrado"));
    return;
  }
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
    if (jobs::IsFolder(ArgumentPath(argument))) {
      AddFolder(argument, targets);
    } else {
      // Whether the file exists is not looked at here.
      targets.push_back({argument, ""});
    }
  }
  return targets;
}

}  // namespace calvetor::cli
